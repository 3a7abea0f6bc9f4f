pragma ComponentBehavior: Bound
import QtQuick
import Kelvo.Theme
import Kelvo.Controls

// A result card: the accent stripe along the left edge, then the content (a banner, if any), the
// rows given as [{label, value}] and the share button. Always laid out left to right, whatever
// the language: the labels and values are fixed English texts and service data. A click on the
// card (or Tab) gives it the keys; Ctrl+C, or Copy in its menu, then copies its whole report.
Rectangle {
    id: root

    property var rows: []
    // A function answering the card's report, as it is shared; made when it is copied, so its
    // time is the copy's.
    property var report: null
    default property alias header: headerSlot.data
    // What follows the rows, above the share button (the VAT card's category block).
    property alias footer: footerSlot.data

    signal shareRequested()

    implicitHeight: content.implicitHeight + 2 * AppDimens.spaceL
    radius: AppDimens.spaceL
    color: Theme.palette.card
    border.width: activeFocus ? 2 * AppDimens.borderThin : AppDimens.borderThin
    border.color: activeFocus ? Theme.palette.accentViolet : Theme.palette.cardOutline
    clip: true
    activeFocusOnTab: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Qt 6.4 describes StandardKey to the QML tools as a value type, whose enumeration they
    // cannot look up.
    Keys.onPressed: event => {
        const report = root.report;
        if (typeof report === "function" && event.matches(StandardKey.Copy)) { // qmllint disable unqualified
            Clipboard.setText(String(report()));
            event.accepted = true;
        }
    }

    TapHandler {
        onTapped: root.forceActiveFocus(Qt.MouseFocusReason)
    }

    // Below the content: a value's own menu opens over the value.
    TextContextMenu {
        z: -1
        wholeText: root.report
    }

    Rectangle {
        objectName: "stripe"
        width: AppDimens.spaceS
        height: parent.height
        color: Theme.palette.accentViolet
    }

    Column {
        id: content
        x: AppDimens.spaceS + AppDimens.spaceL
        y: AppDimens.spaceL
        width: root.width - x - AppDimens.spaceL
        spacing: AppDimens.spaceS

        Column {
            id: headerSlot
            width: parent.width
        }

        Repeater {
            model: root.rows
            ResultRow {
                required property var modelData
                width: content.width
                label: modelData.label
                value: modelData.value
            }
        }

        Column {
            id: footerSlot
            width: parent.width
        }

        ShareButton {
            objectName: "shareButton"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.shareRequested()
        }
    }
}
