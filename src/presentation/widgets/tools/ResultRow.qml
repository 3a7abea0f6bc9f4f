import QtQuick
import QtQuick.Layouts
import Kelvo.Theme
import Kelvo.Controls

// One label/value row of a result card: the bold label in a third of the width, the value in the
// other two thirds at the row's end; both wrap and align to their tops. The value can be
// selected and copied. A server's text is laid out only up to 500 characters.
RowLayout {
    id: root

    required property string label
    required property string value

    spacing: AppDimens.spaceS
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Text {
        objectName: "label"
        Layout.preferredWidth: (root.width - root.spacing) / 3
        Layout.alignment: Qt.AlignTop
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.bold: true
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontS
        color: Theme.textColor
    }

    TextEdit {
        objectName: "value"
        Layout.preferredWidth: (root.width - root.spacing) * 2 / 3
        Layout.alignment: Qt.AlignTop
        text: TextCut.cut(root.value, 500)
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        persistentSelection: false
        activeFocusOnPress: true
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignRight
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontS
        color: Theme.textColor
        selectionColor: Theme.palette.accentViolet
        selectedTextColor: Theme.palette.onAccent
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label + " " + text

        TextContextMenu {}
    }
}
