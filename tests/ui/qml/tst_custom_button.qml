import QtQuick
import QtTest
import Kelvo.Controls

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: buttonInColumn
        Column {
            property alias button: button
            width: 320
            CustomButton { id: button; text: "Convert" }
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    TestCase {
        name: "CustomButton"
        when: windowShown

        function test_withoutWidthFillsItsRow() {
            const column = createTemporaryObject(buttonInColumn, root);
            compare(column.button.width, 320);
        }

        function test_givenWidthIsKept() {
            const column = createTemporaryObject(buttonInColumn, root);
            column.button.width = 120;
            compare(column.button.width, 120);
        }

        function test_loadingShowsOnlyTheSpinnerAndStillPresses() {
            const column = createTemporaryObject(buttonInColumn, root);
            const button = column.button;
            const spinner = findChild(button, "spinner");
            verify(!spinner.visible);
            const heightBefore = button.height;

            button.showLoading = true;
            verify(spinner.visible);
            for (let i = 0; i < button.contentItem.children.length; ++i) {
                const child = button.contentItem.children[i];
                if (child !== spinner)
                    verify(!child.visible);
            }
            compare(button.height, heightBefore);

            const spy = createTemporaryObject(signalSpyComponent, root, { target: button, signalName: "clicked" });
            mouseClick(button);
            compare(spy.count, 1);
        }

        function test_focusedButtonPressesWithEnterReturnAndSpace() {
            const column = createTemporaryObject(buttonInColumn, root);
            const button = column.button;
            const spy = createTemporaryObject(signalSpyComponent, root, { target: button, signalName: "clicked" });
            button.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_Enter);
            keyClick(Qt.Key_Space);
            compare(spy.count, 3);
        }
    }
}
