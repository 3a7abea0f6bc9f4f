pragma ComponentBehavior: Bound
import QtQuick
import Kelvo

// The chart sheet of one currency of the board: it opens by itself when the board asks, with the
// currency's symbol and the series to fetch, and builds its content afresh at each opening, which
// starts the fetch. Header, request, figures and refresh all name the currency of `symbol`; the
// sheet closes when that currency leaves the board.
BoardRecordSheet {
    id: sheet

    required property CurrencyBoardPageController board
    required property CurrencyChartBottomSheetController chart
    required property KelvoAppController appController
    // The series of the currency shown, "<symbol>/USD" as the board asks for it.
    property string timeSeriesSymbol: ""

    objectName: "chartSheet"
    records: board.displayCurrencies
    sheetHeight: content.item ? content.item.implicitHeight : 0

    ComponentHost {
        id: content
        anchors.fill: parent
        active: sheet.visible
        sourceComponent: CurrencyChartBottomSheet {
            controller: sheet.chart
            appController: sheet.appController
            timeSeriesSymbol: sheet.timeSeriesSymbol
            title: sheet.record.title ?? ""
            symbol: sheet.record.symbol ?? ""
            image: sheet.record.image ?? ""
            onCloseRequested: sheet.close()
        }
    }

    Connections {
        target: sheet.board
        function onCurrencyChartSheetRequested(symbol: string, timeSeriesSymbol: string) {
            sheet.timeSeriesSymbol = timeSeriesSymbol;
            sheet.openFor(symbol);
        }
    }
}
