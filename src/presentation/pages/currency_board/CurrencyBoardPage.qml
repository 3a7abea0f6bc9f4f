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
    // Tab and Shift+Tab step through the board's records in order, making the row of the next
    // one when it is not yet there: the list only holds the rows near the view.
    component Tile: CurrencyBoardItem {
        id: tile
        required property int index
        property int firstRecord: 0
        readonly property int record: firstRecord + index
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
        Keys.onTabPressed: page.focusRecord(tile.record + 1, true)
        Keys.onBacktabPressed: page.focusRecord(tile.record - 1, false)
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

    // The list's row of a record: the first row, then the banner's, then the others.
    function rowOfRecord(record: int): int {
        return record < page.columns ? 0 : Math.floor(record / page.columns) + 1;
    }

    // Gives the keys to the tile of `record`, scrolled into view; past either end of the board,
    // to what comes after (forward) or before it in the page's Tab order.
    function focusRecord(record: int, forward: bool) {
        if (record < 0) {
            const before = enterFromTop.nextItemInFocusChain(false);
            if (before)
                before.forceActiveFocus(Qt.BacktabFocusReason);
            return;
        }
        if (record >= page.recordCount || !rows.visible) {
            const after = enterFromBottom.nextItemInFocusChain(true);
            if (after)
                after.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        const row = page.rowOfRecord(record);
        rows.positionViewAtIndex(row, ListView.Contain);
        const rowItem = rows.itemAtIndex(row);
        const tile = rowItem ? rowItem.tileAt(record - rowItem.firstRecord) : null;
        if (tile)
            tile.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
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
                    color: manage.hovered || manage.down ? Theme.palette.pressOverlay : "transparent"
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

        // The board's two doors in the Tab order: Tab arrives at the first tile, Shift+Tab from
        // below at the last one, whichever rows the list holds at the time. The tiles' own Tab
        // and Shift+Tab step between records, so the list's order of its rows never counts.
        Item {
            id: enterFromTop
            activeFocusOnTab: true
            // Passed on once the window has finished giving it the focus. (Qt 6.4 describes
            // callLater to the QML tools as a property, not a method.)
            onActiveFocusChanged: {
                if (activeFocus)
                    Qt.callLater(page.focusRecord, 0, true); // qmllint disable type
            }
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

            delegate: BoardRow {}
        }

        FocusFollower {
            flickable: rows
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

        Item {
            id: enterFromBottom
            activeFocusOnTab: true
            onActiveFocusChanged: {
                if (activeFocus)
                    Qt.callLater(page.focusRecord, page.recordCount - 1, false); // qmllint disable type
            }
        }
    }

    // One row of the list: a row of tiles, or the letter banner (the list's second row).
    component BoardRow: Item {
        id: rowItem
        required property int index
        readonly property bool isBanner: index === 1
        readonly property int firstRecord: rowRecords.first
        width: ListView.view ? ListView.view.width : 0
        height: isBanner ? (banner.item ? banner.item.implicitHeight : 0) : page.cellSize

        function tileAt(position: int): Item {
            return tiles.itemAt(position);
        }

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
                id: tiles
                model: rowRecords
                delegate: Tile {
                    firstRecord: rowRecords.first
                }
            }
        }

        ComponentHost {
            id: banner
            width: parent.width
            fill: false
            active: rowItem.isBanner
            sourceComponent: LetterBanner {
                objectName: "letterBanner"
                width: rowItem.width
                letter: page.controller.letter
                bannerHeight: AppDimens.letterBannerHeight
            }
        }
    }
}
