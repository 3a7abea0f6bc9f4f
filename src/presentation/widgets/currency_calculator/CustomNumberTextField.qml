import QtQuick
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// A labelled number field: whatever digits are typed or pasted (Latin, Persian, Arabic) show as
// Latin digits grouped with commas, and a plain click puts the caret after the text. `text` is
// the owner's value; every change of the field's own text is handed back through `edited`.
Column {
    id: root

    property string label
    property string text
    // What a screen reader calls the field; the label without its colon by default.
    property string accessibleName: label
    property real borderRadius: AppDimens.spaceXl
    // The field's height; its natural height when not above 0.
    property real fieldHeight: 0
    readonly property alias field: field

    signal edited(string text)

    spacing: AppDimens.space2xs

    Text {
        width: root.width
        visible: root.label.length > 0
        text: root.label
        color: Theme.palette.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: AppDimens.fontS
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    FormattedTextField {
        id: field
        width: root.width
        height: root.fieldHeight > 0 ? root.fieldHeight : implicitHeight
        inputFormatters: [EnThousandsFormatter {}]
        caretToEndOnClick: true
        // Room for any figure the calculator writes here (a rate with eight decimals in the
        // trillions) and for more digits than a double keeps; a longer paste is cut to it.
        maximumLength: 40
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontM
        Accessible.name: root.accessibleName

        background: Rectangle {
            radius: root.borderRadius
            color: field.enabled ? Theme.palette.numberFieldFill : Theme.palette.numberFieldFillDisabled
            border.width: AppDimens.borderThin
            border.color: Theme.palette.fieldBorder
        }

        // Typed, formatted and pasted text alike; the owner's own writes come back equal.
        onTextChanged: {
            if (text !== root.text)
                root.edited(text);
        }
    }

    // The owner's value wins whenever it changes, also after the formatter has written the field.
    Binding {
        target: field
        property: "text"
        value: root.text
    }
}
