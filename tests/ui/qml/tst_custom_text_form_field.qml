import QtQuick
import QtTest
import Kelvo.Controls

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: formComponent
        Form {
            property alias first: first
            property alias second: second
            Column {
                width: 300
                CustomTextFormField {
                    id: first
                    width: 300
                    validator: text => text.length === 0 ? "Required" : undefined
                }
                CustomTextFormField {
                    id: second
                    width: 300
                    validator: text => text.length > 3 ? "Too long" : ""
                }
            }
        }
    }

    Component {
        id: bareField
        CustomTextFormField {}
    }

    TestCase {
        name: "CustomTextFormField"
        when: windowShown

        function errorOf(field) {
            return findChild(field, "error");
        }

        function test_messagesShowOnlyAfterValidation() {
            const form = createTemporaryObject(formComponent, root);
            verify(!errorOf(form.first).visible);
            verify(!form.validate());
            verify(errorOf(form.first).visible);
            compare(errorOf(form.first).text, "Required");
            verify(!errorOf(form.second).visible);

            // Typing does not re-validate by itself.
            form.first.text = "x";
            verify(errorOf(form.first).visible);

            form.second.text = "toolong";
            verify(!form.validate());
            verify(!errorOf(form.first).visible);
            compare(errorOf(form.second).text, "Too long");

            form.second.text = "ok";
            verify(form.validate());
            verify(!errorOf(form.second).visible);
        }

        function test_withoutValidatorAlwaysValid() {
            const field = createTemporaryObject(bareField, root);
            verify(field.validate());
            compare(field.errorText, "");
        }
    }
}
