pragma ComponentBehavior: Bound
import QtQuick
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The tools tab: two rows of two tiles (BIN and IBAN, then VAT and SWIFT), the first of a row at
// the start side; each pushes its checker's route.
Item {
    id: page

    required property ToolsPageController controller
    required property HomePageController home
    required property Navigator navigator

    Grid {
        id: grid
        objectName: "toolsGrid"
        anchors.fill: parent
        anchors.margins: AppDimens.spaceXl
        columns: 2
        spacing: AppDimens.spaceXl

        Repeater {
            model: [
                { name: "binTile", title: qsTrId("bin"), glyph: Glyphs.bin, route: "/bin_checker_page" },
                { name: "ibanTile", title: qsTrId("iban"), glyph: Glyphs.iban, route: "/iban_checker_page" },
                { name: "vatTile", title: qsTrId("vat"), glyph: Glyphs.vat, route: "/vat_checker_page" },
                { name: "swiftTile", title: qsTrId("swift"), glyph: Glyphs.swift, route: "/swift_checker_page" }
            ]
            ToolTile {
                required property var modelData
                objectName: modelData.name
                width: (grid.width - grid.spacing) / 2
                height: AppDimens.iconL * 2 + AppDimens.fontL * 3 + 3 * AppDimens.spaceL
                text: modelData.title
                glyph: modelData.glyph
                onClicked: page.navigator.push(modelData.route)
            }
        }
    }

    // The app bar reads the application's name while this tab shows; set after the frame, so
    // the tab that was shown before has let go of the title.
    // (Qt 6.4's description of the Qt object gives callLater as a QJSValue property, not a method.)
    Component.onCompleted: Qt.callLater(page.home.setAppBarTitle, qsTrId("appTitle")) // qmllint disable type
}
