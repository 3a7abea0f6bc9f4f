import QtQuick
import Kelvo.Theme

// A shown figure: bold Latin digits that can be selected and copied, read out with its caption.
TextEdit {
    id: root

    property string caption

    readOnly: true
    selectByMouse: true
    activeFocusOnPress: false
    textFormat: TextEdit.PlainText
    font.family: Theme.latinFamily
    font.weight: Font.Bold
    selectionColor: Theme.palette.accentViolet
    selectedTextColor: "white"
    horizontalAlignment: Text.AlignRight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.caption + " " + root.text
}
