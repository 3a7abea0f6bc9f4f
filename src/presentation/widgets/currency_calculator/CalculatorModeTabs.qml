pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme

// The three modes (buy, exchange, sell) in a rounded box; the chosen one sits in a violet box.
// The controller's mode decides which tab is chosen; a tap hands the index to it.
Rectangle {
    id: root

    required property CurrencyCalculatorPageController controller
    property var labels: []

    radius: AppDimens.spaceL
    color: Theme.palette.card
    implicitHeight: bar.implicitHeight + 2 * AppDimens.spaceXs

    TabBar {
        id: bar
        objectName: "modeTabs"
        anchors.fill: parent
        anchors.margins: AppDimens.spaceXs
        spacing: 0
        background: null

        Repeater {
            model: root.labels
            delegate: TabButton {
                id: tab
                required property int index
                required property string modelData
                // The controller's mode decides; the bar's own current index can lag behind it
                // when the labels arrive after the bar.
                readonly property bool selected: tab.index === root.controller.tabType
                objectName: "modeTab" + index
                text: modelData
                focusPolicy: Qt.StrongFocus
                topPadding: AppDimens.isTablet ? AppDimens.spaceXs : 0
                bottomPadding: topPadding
                implicitHeight: Math.max(AppDimens.controlHeight, implicitContentHeight + topPadding + bottomPadding)
                Accessible.name: tab.text
                onClicked: root.controller.handleTabChanged(tab.index)

                contentItem: Text {
                    text: tab.text
                    color: tab.selected ? Theme.palette.onAccent : Theme.palette.secondaryText
                    font.family: Theme.persianFamily
                    font.pixelSize: AppDimens.fontM
                    font.weight: tab.selected ? Font.Bold : Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                background: Rectangle {
                    radius: AppDimens.spaceL
                    color: tab.selected ? Theme.palette.accentViolet
                                       : (tab.hovered ? Theme.palette.subtleHoverOverlay : "transparent")
                    border.width: tab.visualFocus ? 2 * AppDimens.borderThin : 0
                    border.color: tab.selected ? Theme.palette.onAccent : Theme.palette.accentViolet
                }
            }
        }
    }

    Binding {
        target: bar
        property: "currentIndex"
        value: root.controller.tabType
    }
}
