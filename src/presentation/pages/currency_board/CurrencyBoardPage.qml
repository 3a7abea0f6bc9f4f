pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The currency board: the last update, the header with the management button, then the tiles in
// a grid with the letter banner after the first row. The grid is a list of rows, so only the rows
// on screen exist however long the board is; each row shows its run of the board's list through
// the list's roles, so a refresh with the same symbols updates each tile in place. Pull it down
// (or press F5 / Ctrl+R) to refresh.
FocusScope {
    id: page

    required property CurrencyBoardPageController controller

    readonly property CurrencyBoardListModel records: controller.displayCurrencies
    readonly property int columns: AppDimens.isTablet ? 5 : 2
    readonly property real gap: AppDimens.spaceM
    readonly property real cellSize: Math.max(0, (scrollArea.width - (columns - 1) * gap) / columns)
    readonly property int recordCount: records.count
    readonly property int gridRows: Math.ceil(recordCount / columns)
    // True from a pull until the refresh it started has ended.
    property bool pullRefreshing: false

    // A tile of the grid: the record's roles, and a tap that opens the sheet of its currency.
    component Tile: CurrencyBoardItem {
        id: tile
        required title
        required symbol
        required image
        required isRegister
        required priceText
        required buyPriceText
        required sellPriceText
        objectName: "boardTile"
        width: page.cellSize
        height: page.cellSize
        onTapped: page.openRecord(tile.symbol, tile.isRegister)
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

    function openRecord(symbol: string, registered: bool) {
        if (registered)
            page.controller.openCurrencyDetailBottomSheet(symbol);
        else
            page.controller.openCurrencyChartBottomSheet(symbol);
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

        // The first row of tiles, the banner, then the other rows. They stay in place under the
        // placeholders while a refresh runs.
        ListView {
            id: rows
            objectName: "boardGrid"
            anchors.fill: parent
            // Rates stored by an earlier run stay on screen while this run's first fetch waits.
            visible: !page.controller.isLoading || page.controller.showingStoredRates
            boundsBehavior: Flickable.DragAndOvershootBounds
            flickableDirection: Flickable.VerticalFlick
            spacing: page.gap
            cacheBuffer: page.cellSize * 2
            reuseItems: true
            model: page.recordCount > 0 ? page.gridRows + 1 : 0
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
                width: rows.width
                height: isBanner ? (banner.item ? banner.item.implicitHeight : 0) : page.cellSize

                // This row's records: the first row's, or those of a row under the banner.
                RowRangeModel {
                    id: rowRecords
                    source: page.records
                    first: Math.max(0, rowItem.index - 1) * page.columns
                    limit: rowItem.isBanner ? 0 : page.columns
                }

                Row {
                    width: parent.width
                    spacing: page.gap
                    Repeater {
                        model: rowRecords
                        delegate: Tile {}
                    }
                }

                ComponentHost {
                    id: banner
                    width: parent.width
                    fill: false
                    active: rowItem.isBanner
                    sourceComponent: LetterBanner {
                        objectName: "letterBanner"
                        width: rows.width
                        letter: page.controller.letter
                        isDark: Theme.dark
                        bannerHeight: AppDimens.letterBannerHeight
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
