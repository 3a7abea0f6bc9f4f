import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// The styled single-line field under both text-field controls: filled, outlined, with no focus
// highlight; its input formatters rewrite every edit, and a tap puts the caret after the text.
TextField {
    id: field

    // TextInputFormatter objects, applied in order on every edit.
    property list<QtObject> inputFormatters
    // The placeholder; an empty text shows none.
    property string hint
    property bool hasError: false

    property string _previousText: ""
    property string _currentText: ""

    placeholderText: ""
    color: Theme.textColor
    selectionColor: Theme.palette.accentViolet
    selectedTextColor: "white"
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
        if (inputFormatters.length === 0)
            return;
        const formatters = [];
        for (let i = 0; i < inputFormatters.length; ++i)
            formatters.push(inputFormatters[i]);
        const result = TextFormatting.apply(formatters, _previousText, text, cursorPosition);
        if (result.text !== text)
            text = result.text;
        cursorPosition = Math.min(result.caret, length);
    }

    // The text input places the caret at the press point only after `released` (Qt 6.4 hands it
    // the held-back press on release), so the caret moves to the end once the release is done.
    // Qt 6.4's description of the Qt object gives callLater as a QJSValue property, not a method.
    onReleased: Qt.callLater(field.moveCaretToEnd) // qmllint disable type

    function moveCaretToEnd() {
        deselect();
        cursorPosition = length;
    }
}
