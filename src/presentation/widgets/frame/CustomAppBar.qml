import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The app bar: the menu or back button at the far side and the title (with the brand mark on the
// home page) at the side where reading starts. Its row runs against the application's direction
// (left to right for a right-to-left language), whatever the layout mirroring says.
Rectangle {
    id: root

    property bool showBackButton: true
    property bool isHomePage: false
    // The title view.
    property Component title: null

    signal menuRequested()
    signal backRequested()

    readonly property bool rowLeftToRight: Application.layoutDirection === Qt.RightToLeft

    implicitHeight: 56
    color: Theme.current.appBarTheme.backgroundColor
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: AppDimens.space3xl
        anchors.rightMargin: AppDimens.space3xl
        anchors.topMargin: AppDimens.spaceS
        anchors.bottomMargin: AppDimens.spaceS
        layoutDirection: root.rowLeftToRight ? Qt.LeftToRight : Qt.RightToLeft
        spacing: AppDimens.spaceM

        ToolButton {
            id: button
            objectName: root.showBackButton ? "backButton" : "menuButton"
            anchors.verticalCenter: parent.verticalCenter
            width: AppDimens.controlHeight
            height: AppDimens.controlHeight
            focusPolicy: Qt.StrongFocus
            Accessible.name: root.showBackButton ? qsTrId("navBack") : qsTrId("language") + ", " + qsTrId("showCurrenciesBy")
            Accessible.onPressAction: button.clicked()
            Keys.onReturnPressed: button.clicked()
            Keys.onEnterPressed: button.clicked()
            ToolTip.visible: hovered
            ToolTip.text: root.showBackButton ? qsTrId("navBack") : qsTrId("navMenu")
            ToolTip.delay: 600
            background: Rectangle {
                radius: width / 2
                color: button.hovered || button.down ? Theme.palette.pressOverlay : "transparent"
                border.width: button.visualFocus ? 2 : 0
                border.color: Theme.palette.accentViolet
            }
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    visible: !root.showBackButton
                    glyph: Glyphs.menu
                    size: AppDimens.iconS
                    color: Theme.current.appBarTheme.iconColor
                }
                Text {
                    anchors.centerIn: parent
                    visible: root.showBackButton
                    // The arrow points away from the title, as the row's direction goes.
                    text: root.rowLeftToRight ? "\u2192" : "\u2190"
                    font.pixelSize: AppDimens.iconM
                    color: Theme.current.appBarTheme.iconColor
                }
            }
            onClicked: root.showBackButton ? root.backRequested() : root.menuRequested()
        }

        Item {
            id: titleArea
            width: row.width - button.width - row.spacing
            height: row.height

            Row {
                anchors.verticalCenter: parent.verticalCenter
                // Packed at the row's end: the left for right-to-left rows, the right otherwise. By
                // position, not by swapping anchors: a switch of language live would set the new
                // anchor before the old one is cleared, stretch the row and leave it stretched.
                x: root.rowLeftToRight ? parent.width - width : 0
                layoutDirection: row.layoutDirection
                spacing: AppDimens.spaceM

                // Sized as the title is; a host rather than a Loader, which in Qt 6.4 refuses the
                // title of a page whose components are bound to it.
                ComponentHost {
                    id: titleHost
                    objectName: "titleLoader"
                    anchors.verticalCenter: parent.verticalCenter
                    width: titleHost.item ? titleHost.item.width : 0
                    height: titleHost.item ? titleHost.item.height : 0
                    fill: false
                    sourceComponent: root.title
                }
                Icon {
                    objectName: "brandMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.isHomePage
                    glyph: Glyphs.brandMark
                    size: AppDimens.space3xl
                    color: Theme.palette.accentViolet
                }
            }
        }
    }
}
