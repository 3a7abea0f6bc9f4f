import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// The styled single-line field under every text-field control: filled, outlined, with no focus
// highlight. Its input formatters rewrite every edit, typed or pasted alike, and a paste longer
// than the field takes is cut to fit. The mouse selects as on any desktop (drag, double click for
// a word, triple click for the line, Shift+click to extend), and a right-click or the Menu key
// opens the edit menu.
TextField {
    id: field

    // TextInputFormatter objects, applied in order on every edit.
    property list<QtObject> inputFormatters
    // The placeholder; an empty text shows none.
    property string hint
    property bool hasError: false
    // A plain click (no drag, no double click, no Shift) puts the caret after the text instead of
    // at the click: the number fields, whose grouping commas shift under the caret as it types.
    property bool caretToEndOnClick: false
    readonly property alias contextMenu: contextMenu

    property string _previousText: ""
    property string _currentText: ""

    placeholderText: ""
    color: Theme.textColor
    selectionColor: Theme.palette.accentViolet
    selectedTextColor: Theme.palette.onAccent
    selectByMouse: true
    font.family: Theme.latinFamily
    font.pixelSize: Theme.textTheme.bodyLarge.size
    leftPadding: AppDimens.spaceXl
    rightPadding: AppDimens.spaceXl
    topPadding: AppDimens.spaceL
    bottomPadding: AppDimens.spaceL

    background: Rectangle {
        radius: AppDimens.spaceXl
        color: Theme.palette.fieldFill
        border.width: AppDimens.borderThin
        border.color: Theme.palette.fieldBorder
    }

    Text {
        objectName: "hint"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.hint.length > 0 && field.length === 0 && field.preeditText.length === 0
        text: field.hint
        color: Theme.palette.secondaryText
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontXs
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: field.effectiveHorizontalAlignment
    }

    // textChanged comes before textEdited, so the text before an edit is the one kept here.
    onTextChanged: {
        _previousText = _currentText;
        _currentText = text;
    }

    onTextEdited: {
        const formatters = [];
        for (let i = 0; i < inputFormatters.length; ++i)
            formatters.push(inputFormatters[i]);
        const result = TextFormatting.apply(formatters, _previousText, text, cursorPosition, maximumLength);
        if (result.text !== text)
            text = result.text;
        cursorPosition = Math.min(result.caret, length);
    }

    // The text input takes the press only when the button is released (Qt 6.4 holds a press
    // back in case it becomes a press-and-hold), so the click is judged once that is done: a
    // drag, a double or triple click and a Shift+click have selected something by then, and keep
    // it. (Qt 6.4 describes callLater to the QML tools as a property, not a method.)
    onReleased: event => {
        if (field.caretToEndOnClick && event.button === Qt.LeftButton && !(event.modifiers & Qt.ShiftModifier))
            Qt.callLater(field.caretToEndUnlessSelected); // qmllint disable type
    }

    function caretToEndUnlessSelected() {
        if (selectionStart === selectionEnd)
            cursorPosition = length;
    }

    TextContextMenu {
        id: contextMenu
    }
}
