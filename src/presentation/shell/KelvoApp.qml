pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The root view: the one window of the program. It follows the application controller's
// language (text direction) and theme; the pages arrive through the route table.
ApplicationWindow {
    id: window

    // The application-wide controller, handed over by start-up.
    required property var appController

    width: 1024
    height: 700
    minimumWidth: 1024
    minimumHeight: 700
    title: "KELVO"

    LayoutMirroring.enabled: appController !== null && appController.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    StackView {
        id: navigator
        anchors.fill: parent
        initialItem: Page {}
    }
}
