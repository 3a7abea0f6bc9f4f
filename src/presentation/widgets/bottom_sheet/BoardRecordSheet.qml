pragma ComponentBehavior: Bound
import QtQuick
import Kelvo

// A bottom sheet about one record of the board, named by its symbol. It reads the record from the
// board's list when it opens and again at every change of the list while it shows, so what it
// shows is always that currency's, and it closes once that currency has left the list. A place in
// the list would not do: the next refresh or choice may give it to another currency.
BottomSheet {
    id: sheet

    required property CurrencyBoardListModel records
    // The currency shown; it names the sheet from one opening to the next.
    property string symbol: ""
    // The record as CurrencyBoardListModel.get gives it.
    property var record: ({})

    // Opens on the record with `symbol`; nothing opens when the list has none.
    function openFor(symbol: string) {
        sheet.symbol = symbol;
        if (reread())
            open();
    }

    // True while the list holds the symbol.
    function reread(): bool {
        const row = sheet.records.rowOf(sheet.symbol);
        if (row < 0) {
            close();
            return false;
        }
        sheet.record = sheet.records.get(row);
        return true;
    }

    Connections {
        target: sheet.records
        enabled: sheet.visible
        function onDataChanged() { sheet.reread(); }
        function onModelReset() { sheet.reread(); }
        function onRowsRemoved() { sheet.reread(); }
        function onRowsMoved() { sheet.reread(); }
        function onLayoutChanged() { sheet.reread(); }
    }
}
