import QtQuick
import Kelvo.Theme

// A caption above a formatted text field. `text` is the field's text; bind it both ways to the
// page controller's value.
Column {
    id: root

    property string label
    property alias hint: field.hint
    property alias text: field.text
    property alias inputFormatters: field.inputFormatters
    // The most characters the field takes; no counter is shown. Unset means no limit.
    property alias maxLength: field.maximumLength
    readonly property alias field: field

    signal accepted()

    spacing: AppDimens.space2xs

    Text {
        width: root.width
        visible: root.label.length > 0
        text: root.label
        color: Theme.palette.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: AppDimens.fontS
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }

    FormattedTextField {
        id: field
        width: root.width
        inputMethodHints: Qt.ImhNone
        onAccepted: root.accepted()
    }
}
