pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The root view: the one window of the program. It mirrors its layout by the application's
// direction (the language's, which the translator sets), follows the theme, and shows the
// navigator's stack of pages.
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
    // The controls' own parts (a drop-down's list, its entries, a tooltip, a menu) draw with the
    // window's palette: the theme's, or they stay light with the dark theme's text on them.
    palette.window: Theme.palette.card
    palette.windowText: Theme.textColor
    palette.base: Theme.palette.fieldFill
    palette.alternateBase: Theme.palette.panel
    palette.text: Theme.textColor
    palette.button: Theme.palette.fieldFill
    palette.buttonText: Theme.textColor
    palette.brightText: Theme.textColor
    palette.light: Theme.palette.panel
    palette.midlight: Theme.palette.fieldBorder
    palette.mid: Theme.palette.cardOutline
    palette.dark: Theme.palette.cardOutline
    palette.shadow: Theme.palette.shadow
    palette.highlight: Theme.palette.accentViolet
    palette.highlightedText: Theme.textColor
    palette.toolTipBase: Theme.palette.card
    palette.toolTipText: Theme.textColor
    palette.placeholderText: Theme.palette.secondaryText

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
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

        // Where the keys were when each page was pushed, with whether its ring showed: going
        // back hands them there again instead of to nothing.
        property var focusBefore: []

        function takeKeys() {
            if (stack.currentItem)
                stack.currentItem.forceActiveFocus(Qt.OtherFocusReason);
        }

        Connections {
            target: window.navigator
            function onPushRequested(page: url, properties: var) {
                const item = window.activeFocusItem;
                // A plain item (a board tile) draws its ring whenever it has the focus.
                const control = item as T.Control;
                const ring = control ? control.visualFocus : !!(item && item.activeFocus);
                stack.focusBefore.push({ item: item, ring: ring });
                stack.push(page, properties);
                stack.takeKeys();
                // Again once the key or click that opened the page is done with. (Qt 6.4
                // describes callLater to the QML tools as a property, not a method.)
                Qt.callLater(stack.takeKeys); // qmllint disable type
            }
            function onPopRequested() {
                stack.pop();
                const before = stack.focusBefore.pop();
                if (before && before.item && before.item.visible) {
                    // It may hold the focus again already, without its ring: given anew.
                    if (before.item.activeFocus)
                        before.item.focus = false;
                    before.item.forceActiveFocus(before.ring ? Qt.TabFocusReason : Qt.OtherFocusReason);
                } else {
                    stack.takeKeys();
                }
            }
            function onReplaceAllRequested(page: url, properties: var) {
                stack.focusBefore = [];
                stack.clear();
                stack.push(page, properties);
                stack.takeKeys();
            }
        }
    }

    // Back from a pushed page; the home page is never left for the splash.
    // A platform's standard key may be one of the spelled-out ones (Back is Alt+Left on Linux),
    // and a sequence held twice only fires as ambiguous: both signals act.
    // (Qt 6.4 describes StandardKey to the QML tools as a value type, whose enumeration they
    // cannot look up.)
    Shortcut {
        sequences: [StandardKey.Back, "Esc", "Alt+Left"] // qmllint disable unqualified
        enabled: window.navigator.depth > 1
        onActivated: window.navigator.back()
        onActivatedAmbiguously: window.navigator.back()
    }
    // The customers' window opens and closes from either window.
    Shortcut {
        sequence: "Ctrl+Shift+D"
        context: Qt.ApplicationShortcut
        enabled: window.appController.counterDisplay !== null
        onActivated: window.appController.counterDisplay.toggle()
    }
    // It goes with the program: left open, it would keep the program running unseen.
    onClosing: {
        if (window.appController.counterDisplay)
            window.appController.counterDisplay.close();
    }
    // Made when it opens and gone when it closes, so a closed display costs nothing. By address,
    // like the overlay below, so the window's own start does not pay for it.
    Loader {
        id: counterDisplay
        objectName: "counterDisplayLoader"
        readonly property CounterDisplayController display: window.appController.counterDisplay

        function follow() {
            if (counterDisplay.display && counterDisplay.display.open) {
                if (counterDisplay.status === Loader.Null)
                    counterDisplay.setSource("qrc:/qt/qml/Kelvo/widgets/counter_display/CounterDisplayWindow.qml",
                                             { display: counterDisplay.display });
            } else {
                counterDisplay.source = "";
            }
        }
        Connections {
            target: counterDisplay.display
            function onOpenChanged() {
                counterDisplay.follow();
            }
        }
        Component.onCompleted: counterDisplay.follow()
    }
    // Ctrl+Q spelled out as well: Windows has no standard key for quitting.
    Shortcut {
        sequences: [StandardKey.Quit, "Ctrl+Q"] // qmllint disable unqualified
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
        onActivatedAmbiguously: Qt.quit()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        enabled: window.navigator.depth > 1
        onClicked: window.navigator.back()
    }

    // The notification overlay and the share sheet are not made with the window: the overlay
    // brings the blur effect's module and its icon's shapes, which would cost the first frame
    // time. Made at the moment of the first notification, though, the overlay and the blur's
    // shaders held the window for up to a second, so the overlay is made a moment after the home
    // page has been drawn, when nothing else is asked of the window; a notification that comes
    // earlier makes it at once. Once made it stays, so every notification opens at once.
    // (Qt 6.4's asynchronous loading of a component, which would spread the making over frames,
    // can crash its type loader thread, so the making is moved, not split.)
    Loader {
        id: snackBar
        objectName: "snackBarLoader"
        anchors.fill: parent
        z: 1000

        // By address, not as a type of this file: a type named here would have its module and
        // imports resolved when the window is. Made showing, the overlay still plays its
        // entrance: its shown state's transition runs when the state first applies.
        function prepare() {
            if (snackBar.status === Loader.Null)
                snackBar.setSource("qrc:/qt/qml/Kelvo/Controls/SnackBar.qml", { blurSource: stack });
        }

        Connections {
            target: SnackBarService
            enabled: snackBar.status === Loader.Null
            function onVisibleChanged() {
                if (SnackBarService.visible)
                    snackBar.prepare();
            }
        }
        // Once the home page's first frame is on screen, and its first answers have had time
        // to be drawn.
        Connections {
            target: window
            enabled: snackBar.status === Loader.Null && !warmUp.running
                     && window.navigator.currentRoute === "/home_page"
            function onFrameSwapped() {
                warmUp.start();
            }
        }
        Timer {
            id: warmUp
            interval: 1000
            onTriggered: snackBar.prepare()
        }
    }

    Loader {
        id: shareSheet
        // The sheet missed the request that made it.
        onLoaded: {
            const sheet = shareSheet.item as T.Popup;
            if (sheet && ShareSheetService.open)
                sheet.open();
        }
        Connections {
            target: ShareSheetService
            enabled: shareSheet.status === Loader.Null
            function onOpenChanged() {
                if (ShareSheetService.open)
                    shareSheet.source = "qrc:/qt/qml/Kelvo/Controls/ShareSheet.qml";
            }
        }
        // The service shares through a sheet only while one is attached: this place holds one
        // before it is made.
        Component.onCompleted: ShareSheetService.attachSheet()
        Component.onDestruction: ShareSheetService.detachSheet()
    }
}
