pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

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
    color: Theme.current.scaffoldBackgroundColor
    font.family: Theme.fontFamily

    LayoutMirroring.enabled: appController !== null && appController.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // The one theme of the program: every view reads it through the Theme singleton, so a
    // change of theme or language recolours and re-fonts all pages at once.
    Binding {
        target: Theme
        property: "current"
        value: window.appController.currentTheme
        when: window.appController !== null
    }

    // The first frame is laid out with the default metrics; they are scaled for the window once
    // it has been drawn. Resizing later keeps them.
    Component.onCompleted: AppDimens.initAppDimenAfterNextFrame(window)

    StackView {
        id: navigator
        anchors.fill: parent
        initialItem: Page {}
    }

    SnackBar {
        anchors.fill: parent
        blurSource: navigator
    }

    ShareSheet {}
}
