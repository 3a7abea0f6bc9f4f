import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// The window a snapshot is taken of: the view under test, laid out in the application's direction
// (its language's), with the notification overlay and the share sheet the root view also hosts.
ApplicationWindow {
    id: window

    required property url viewSource
    required property string languageCode
    required property string snackBarMessage
    required property string shareText
    readonly property alias view: page.item
    readonly property int viewStatus: page.status

    visible: true
    color: Theme.current.scaffoldBackgroundColor
    // Popups (sheets, dialogs) follow the window's direction, as in the program's own window.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    font.family: Theme.fontFamily

    Item {
        id: root
        anchors.fill: parent
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Loader {
            id: page
            anchors.fill: parent
            source: window.viewSource
            onLoaded: {
                if (item.hasOwnProperty("languageCode"))
                    item.languageCode = window.languageCode;
            }
        }

        SnackBar {
            anchors.fill: parent
            blurSource: page
        }
    }

    ShareSheet {}

    Component.onCompleted: {
        if (snackBarMessage.length > 0)
            SnackBarService.show(snackBarMessage);
        // Later, once the share sheet has registered itself.
        if (shareText.length > 0)
            // (Qt 6.4 describes callLater to the QML tools as a property, not a method.)
            Qt.callLater(() => Utils.shareContent(shareText)); // qmllint disable type
    }
}
