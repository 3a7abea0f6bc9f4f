pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kelvo
import Kelvo.Theme

// The frame of every full page: the app bar with a menu or back button, the body, an optional
// bottom bar, and on pages without a back button the drawer. A click that no control takes
// removes the keyboard focus from the field that holds it.
FocusScope {
    id: root

    required property KelvoAppController appController
    required property Navigator navigator
    // The drawer's display-currency entry reports to it; null on pages without a drawer.
    property CurrencyBoardPageController board: null
    property Component title: null
    property Component bottomNavigationBar: null
    property bool isHomePage: false
    // Whether the drawer offers the language choice.
    property bool offerLanguages: false
    property bool showBackButton: true
    default property alias content: body.data
    readonly property alias drawer: drawerMaker.object

    function goBack() {
        root.navigator.back();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.current.scaffoldBackgroundColor
    }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            root.forceActiveFocus();
            mouse.accepted = false;
        }
    }

    CustomAppBar {
        id: appBar
        objectName: "appBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        showBackButton: root.showBackButton
        isHomePage: root.isHomePage
        title: root.title
        onBackRequested: root.goBack()
    }

    Item {
        id: body
        objectName: "scaffoldBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: bottomBar.top
    }

    // A host, and for the drawer (a popup, not an item) an instantiator, rather than Loaders:
    // Qt 6.4's Loader refuses a component of a file whose components are bound to it.
    ComponentHost {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: bottomBar.item ? bottomBar.item.implicitHeight : 0
        sourceComponent: root.bottomNavigationBar
    }

    // The drawer is made by the first request for it, not with the page: its language and
    // currency lists cost megabytes and start-up time that a day at the board may never need.
    // Once made it stays for the page's life.
    property bool _drawerWanted: false
    Connections {
        target: appBar
        function onMenuRequested() {
            const drawer = drawerMaker.object as T.Popup;
            if (drawer)
                drawer.open();
            else
                root._drawerWanted = true;
        }
    }
    Instantiator {
        id: drawerMaker
        active: !root.showBackButton && root._drawerWanted
        delegate: AppDrawer {
            objectName: "drawer"
            // The frame's overlay: the drawer, made by the instantiator, has no item of its own
            // to find the window by.
            parent: root.Overlay.overlay
            height: parent ? parent.height : 0
            appController: root.appController
            navigator: root.navigator
            board: root.board
            offerLanguages: root.offerLanguages
            // Made by a request to open it.
            Component.onCompleted: open()
        }
    }
}
