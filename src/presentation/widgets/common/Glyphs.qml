pragma Singleton
import QtQml

// The code points of the icon font "KELVO-Icons", by meaning.
QtObject {
    readonly property string iban: "\ue900"
    readonly property string bin: "\ue901"
    readonly property string vat: "\ue902"
    readonly property string swift: "\ue903"
    readonly property string calendar: "\ue904"
    readonly property string brandMark: "\ue905"
    readonly property string toolsSelected: "\ue906"
    readonly property string tools: "\ue907"
    readonly property string calculator: "\ue908"
    readonly property string swap: "\ue908"
    readonly property string calculatorSelected: "\ue909"
    readonly property string board: "\ue90a"
    readonly property string boardSelected: "\ue90b"
    readonly property string manageCurrencies: "\ue90c"
    readonly property string menu: "\ue90d"

    // Every glyph of the font in code-point order.
    readonly property var all: ["\ue900", "\ue901", "\ue902", "\ue903", "\ue904", "\ue905", "\ue906",
        "\ue907", "\ue908", "\ue909", "\ue90a", "\ue90b", "\ue90c", "\ue90d"]
}
