pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The currency board: the last update, the header with the management button, then the tiles in
// a grid with the letter banner after the first row. The grid is a list of rows, so only the rows
// on screen exist however long the board is, and a refresh with the same symbols updates the
// tiles in place. Pull it down (or press F5 / Ctrl+R) to refresh.
FocusScope {
    id: page

    required property CurrencyBoardPageController controller

    readonly property CurrencyBoardListModel records: controller.displayCurrencies
    readonly property int columns: AppDimens.isTablet ? 5 : 2
    readonly property real gap: AppDimens.spaceM
    readonly property real cellSize: Math.max(0, (rows.width - (columns - 1) * gap) / columns)
    readonly property int recordCount: records.count
    readonly property int gridRows: Math.ceil(recordCount / columns)
    // Grows with every change of the shown figures, so the tiles read them again in place.
    property int revision: 0
    // True from a pull until the refresh it started has ended.
    property bool pullRefreshing: false


    Connections {
        target: page.records
        function onDataChanged() { page.revision++; }
        function onModelReset() { page.revision++; }
    }
    Connections {
        target: page.controller
        function onIsLoadingChanged() {
            if (!page.controller.isLoading)
                page.pullRefreshing = false;
        }
    }

    Shortcut {
        // Qt 6.4 describes StandardKey to the QML tools as a value type, whose enumeration they
        // cannot look up.
        sequences: [StandardKey.Refresh, "Ctrl+R"] // qmllint disable unqualified
        enabled: page.visible
        onActivated: page.controller.fetchCurrencies()
    }

    function refreshByPull() {
        page.pullRefreshing = true;
        page.controller.fetchCurrencies();
    }

    function openRecord(row: int, registered: bool) {
        if (registered)
            page.controller.openCurrencyDetailBottomSheet(row);
        else
            page.controller.openCurrencyChartBottomSheet(row);
    }

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: AppDimens.spaceL
        anchors.rightMargin: AppDimens.spaceL
        anchors.topMargin: AppDimens.spaceS
        spacing: AppDimens.spaceS

        // The time of the last refresh; once refreshes keep failing, in the warning colour with a
        // note that the rates shown are not current. (Qt 6.4 describes an array to the QML tools
        // as a QVariantList, without the array methods the engine gives it.)
        TextEdit {
            objectName: "lastUpdateTime"
            readonly property bool stale: page.controller.ratesStale
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: stale ? [page.controller.lastUpdateTime, qsTrId("ratesNotCurrent")].filter(part => part.length > 0).join(" · ") // qmllint disable type
                        : page.controller.lastUpdateTime
            color: stale ? Theme.palette.warning : Theme.palette.secondaryText
            font.pixelSize: AppDimens.fontS
            font.weight: stale ? Font.Medium : Font.Normal
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: text

            TextContextMenu {}
        }

        Rectangle {
            objectName: "boardHeader"
            width: parent.width
            height: AppDimens.controlHeight + AppDimens.spaceS
            radius: AppDimens.spaceM
            color: Theme.palette.card

            Text {
                anchors.left: parent.left
                anchors.leftMargin: AppDimens.spaceL
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("currencyManagement")
                font.bold: true
                font.pixelSize: AppDimens.fontL
                color: Theme.textColor
            }

            ToolButton {
                id: manage
                objectName: "manageCurrencies"
                anchors.right: parent.right
                anchors.rightMargin: AppDimens.spaceS
                anchors.verticalCenter: parent.verticalCenter
                width: AppDimens.controlHeight
                height: AppDimens.controlHeight
                contentItem: Icon {
                    glyph: Glyphs.manageCurrencies
                    size: AppDimens.iconM
                    color: Theme.textColor
                }
                Accessible.name: qsTrId("currencyManagement")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("currencyManagement")
                ToolTip.delay: 600
                background: Rectangle {
                    radius: width / 2
                    color: manage.hovered || manage.down ? (Theme.dark ? "#26FFFFFF" : "#14000000") : "transparent"
                    border.width: manage.visualFocus ? 2 : 0
                    border.color: Theme.palette.accentViolet
                }
                onClicked: page.controller.showCurrencySelectionDialog()
            }
        }
    }

    Item {
        id: scrollArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: AppDimens.spaceS
        anchors.leftMargin: AppDimens.spaceL
        anchors.rightMargin: AppDimens.spaceL
        clip: true

        readonly property real pullThreshold: AppDimens.space6xl

        // The pull indicator above the content.
        LoadingSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            y: AppDimens.spaceS
            width: 22
            height: 22
            color: Theme.palette.secondaryText
            visible: page.pullRefreshing || rows.contentY < rows.originY - AppDimens.spaceL
                     || placeholders.contentY < -AppDimens.spaceL
        }

        // The tiles, the banner after the first row. The rows stay in place under the
        // placeholders while a refresh runs.
        ListView {
            id: rows
            objectName: "boardRows"
            anchors.fill: parent
            // Rates stored by an earlier run stay on screen while this run's first fetch waits.
            visible: !page.controller.isLoading || page.controller.showingStoredRates
            boundsBehavior: Flickable.DragAndOvershootBounds
            flickableDirection: Flickable.VerticalFlick
            spacing: page.gap
            cacheBuffer: page.cellSize * 2
            reuseItems: true
            model: page.gridRows + (page.recordCount > 0 ? 1 : 0)
            topMargin: page.pullRefreshing ? AppDimens.space3xl : 0
            bottomMargin: AppDimens.space2xl
            onDragEnded: {
                if (contentY < originY - scrollArea.pullThreshold)
                    page.refreshByPull();
            }
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                id: rowItem
                required property int index
                readonly property bool isBanner: index === 1
                readonly property int gridRow: index === 0 ? 0 : index - 1
                width: rows.width
                height: isBanner ? banner.implicitHeight : page.cellSize

                LetterBanner {
                    id: banner
                    objectName: "letterBanner"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: rowItem.isBanner && rows.visible
                    enabled: rowItem.isBanner
                    letter: page.controller.letter
                    isDark: Theme.dark
                    bannerHeight: AppDimens.letterBannerHeight
                }

                Row {
                    visible: !rowItem.isBanner
                    spacing: page.gap
                    Repeater {
                        model: page.columns
                        delegate: CurrencyBoardItem {
                            id: tile
                            required property int index
                            readonly property int recordIndex: rowItem.gridRow * page.columns + index
                            // The revision is part of the condition, not a bare read: the QML compiler drops
                            // a statement that has no effect, and with it the binding's only
                            // link to the model's changes.
                            readonly property var record: page.revision >= 0 && !rowItem.isBanner
                                                          && recordIndex < page.recordCount
                                                          ? page.records.get(recordIndex) : null
                            objectName: "boardTile"
                            visible: record !== null
                            width: page.cellSize
                            height: page.cellSize
                            title: record ? record.title : ""
                            symbol: record ? record.symbol : ""
                            image: record ? record.image : ""
                            isRegister: record ? record.isRegister : false
                            priceText: record ? record.priceText : ""
                            buyPriceText: record ? record.buyPriceText : ""
                            sellPriceText: record ? record.sellPriceText : ""
                            onTapped: page.openRecord(tile.recordIndex, tile.isRegister)
                        }
                    }
                }
            }
        }

        // While any fetch runs: five rows of placeholders, pullable like the board.
        Flickable {
            id: placeholders
            objectName: "boardPlaceholders"
            anchors.fill: parent
            visible: !rows.visible
            contentHeight: grid.height + AppDimens.space2xl
            boundsBehavior: Flickable.DragAndOvershootBounds
            onDragEnded: {
                if (contentY < -scrollArea.pullThreshold)
                    page.refreshByPull();
            }

            Grid {
                id: grid
                columns: page.columns
                spacing: page.gap
                Repeater {
                    model: placeholders.visible ? 5 * page.columns : 0
                    delegate: ItemCurrencyBoardShimmer {
                        objectName: "tilePlaceholder"
                        width: page.cellSize
                        height: page.cellSize
                    }
                }
            }
        }
    }
}
