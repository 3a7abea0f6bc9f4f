import QtQuick
import QtTest
import Kelvo.Controls
import KelvoTest

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: fieldComponent
        CustomTextField {
            width: 300
            label: "Amount"
        }
    }

    Component {
        id: formattedComponent
        CustomTextField {
            width: 300
            label: "Card"
            inputFormatters: [PairsFormatter {}]
        }
    }

    TestCase {
        name: "CustomTextField"
        when: windowShown

        function hintItem(control) {
            return findChild(control.field, "hint");
        }

        function test_maxLengthTakesTwoCharactersAndShowsNoCounter() {
            const control = createTemporaryObject(fieldComponent, root, { maxLength: 2 });
            control.field.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_C);
            compare(control.text, "ab");
            // No text child of the field shows a count such as "2/2".
            for (let i = 0; i < control.field.children.length; ++i) {
                const child = control.field.children[i];
                if (child.text !== undefined && child.visible)
                    verify(!/\d+\s*\/\s*\d+/.test(child.text), child.text);
            }
        }

        function test_hintShowsOnlyWhenGivenAndEmpty_data() {
            return [
                { tag: "empty hint", hint: "", text: "", shown: false },
                { tag: "hint, empty field", hint: "Enter an amount", text: "", shown: true },
                { tag: "hint, filled field", hint: "Enter an amount", text: "12", shown: false }
            ];
        }
        function test_hintShowsOnlyWhenGivenAndEmpty(data) {
            const control = createTemporaryObject(fieldComponent, root, { hint: data.hint, text: data.text });
            compare(hintItem(control).visible, data.shown);
            compare(control.field.placeholderText, "");
        }

        // A text field, unlike a number field, puts the caret where the click lands.
        function test_clickPutsTheCaretWhereItLands() {
            const control = createTemporaryObject(fieldComponent, root, { text: "1234567890" });
            waitForRendering(control);
            // The caret's rectangle leaves out the padding that a click's position includes.
            const x = control.field.positionToRectangle(4).x + control.field.leftPadding;
            mouseClick(control.field, x, control.field.height / 2);
            compare(control.field.cursorPosition, 4);
            compare(control.field.selectedText, "");
        }

        function test_formattersRewriteEveryEditAndKeepTheCaret() {
            const control = createTemporaryObject(formattedComponent, root);
            control.field.forceActiveFocus();
            for (const key of [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_X, Qt.Key_4, Qt.Key_5])
                keyClick(key);
            compare(control.text, "12-34-5");
            compare(control.field.cursorPosition, 7);

            // An edit in the middle: the caret stays after the typed digit, not at the end.
            control.field.cursorPosition = 2; // after "12"
            keyClick(Qt.Key_9);
            compare(control.text, "12-93-45");
            compare(control.field.cursorPosition, 4);

            keyClick(Qt.Key_Backspace);
            compare(control.text, "12-34-5");
            compare(control.field.cursorPosition, 2);
        }

        function test_programmaticTextIsNotFormatted() {
            const control = createTemporaryObject(formattedComponent, root, { text: "ab" });
            compare(control.text, "ab");
        }
    }
}
