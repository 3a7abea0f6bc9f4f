pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The root view: the one window of the program. It follows the application controller's
// language (text direction) and theme, and shows the navigator's stack of pages.
//
// A change of language or theme re-reads every page in place instead of rebuilding it. The page
// operations a rebuild would have run again listen to KelvoAppController.appearanceChanged:
// the calculator page's init and the open chart sheet's init.
ApplicationWindow {
    id: window

    // The application-wide controller and the navigation stack, handed over by start-up.
    required property KelvoAppController appController
    required property Navigator navigator

    width: 1024
    height: 700
    minimumWidth: 1024
    minimumHeight: 700
    title: "KELVO"
    color: Theme.current.scaffoldBackgroundColor
    font.family: Theme.fontFamily

    LayoutMirroring.enabled: appController.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // The first frame is laid out with the default metrics; they are scaled for the window once
    // it has been drawn. Resizing later keeps them.
    Component.onCompleted: AppDimens.initAppDimenAfterNextFrame(window)

    StackView {
        id: stack
        objectName: "navigator"
        anchors.fill: parent
        // Pages change at once: a desktop window does not slide its content around.
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        replaceEnter: null
        replaceExit: null

        Connections {
            target: window.navigator
            function onPushRequested(page: url, properties: var) { stack.push(page, properties); }
            function onPopRequested() { stack.pop(); }
            function onReplaceAllRequested(page: url, properties: var) {
                stack.clear();
                stack.push(page, properties);
            }
        }
    }

    // Back from a pushed page; the home page is never left for the splash.
    Shortcut {
        sequences: [StandardKey.Back, "Esc", "Alt+Left"]
        enabled: window.navigator.depth > 1
        onActivated: window.navigator.back()
    }
    Shortcut {
        sequence: StandardKey.Quit
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        enabled: window.navigator.depth > 1
        onClicked: window.navigator.back()
    }

    SnackBar {
        anchors.fill: parent
        blurSource: stack
    }

    ShareSheet {}
}
