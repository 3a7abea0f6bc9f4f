pragma ComponentBehavior: Bound
import QtQuick
import Kelvo.Theme

// A result card: the accent stripe along the left edge, then the content (a banner, if any), the
// rows given as [{label, value}] and the share button. Always laid out left to right, whatever
// the language: the labels and values are fixed English texts and service data.
Rectangle {
    id: root

    property var rows: []
    default property alias header: headerSlot.data
    // What follows the rows, above the share button (the VAT card's category block).
    property alias footer: footerSlot.data

    signal shareRequested()

    implicitHeight: content.implicitHeight + 2 * AppDimens.spaceL
    radius: AppDimens.spaceL
    color: Theme.dark ? "#1C1C1E" : "white"
    border.width: AppDimens.borderThin
    border.color: Theme.palette.cardOutline
    clip: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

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
