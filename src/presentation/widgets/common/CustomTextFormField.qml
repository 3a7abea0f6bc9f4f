import QtQuick
import Kelvo.Theme

// A formatted text field that takes part in a Form's validation: `validate()` runs `validator`
// (text -> message, or an empty/undefined value when valid) and shows the message under it.
Column {
    id: root

    property alias hint: field.hint
    property alias text: field.text
    property alias inputFormatters: field.inputFormatters
    property alias keyboardType: field.inputMethodHints
    property var validator: null
    readonly property string errorText: _errorText
    readonly property alias field: field
    // Lets a Form find its fields.
    readonly property bool isFormField: true

    property string _errorText: ""

    signal accepted()

    function validate() {
        const check = root.validator;
        const message = typeof check === "function" ? check(field.text) : undefined;
        _errorText = message ? String(message) : "";
        return _errorText.length === 0;
    }

    function reset() {
        _errorText = "";
    }

    spacing: AppDimens.space2xs

    FormattedTextField {
        id: field
        width: root.width
        hasError: root._errorText.length > 0
        EnterKey.type: Qt.EnterKeyDone
        onAccepted: root.accepted()
    }

    Text {
        objectName: "error"
        width: root.width
        visible: root._errorText.length > 0
        leftPadding: AppDimens.spaceXl
        rightPadding: AppDimens.spaceXl
        text: root._errorText
        color: Theme.colorScheme.error
        font.family: Theme.fontFamily
        font.pixelSize: AppDimens.fontXs
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }
}
