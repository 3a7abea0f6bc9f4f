pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The home page: the frame with its drawer, the selected tab's view, and the bottom bar with the
// calculator, board and tools tabs. Selecting a tab builds its view afresh from the same
// controllers.
AppScaffold {
    id: page

    required property HomePageController home
    required property CurrencyBoardPageController board
    required property CurrencyCalculatorPageController calculator
    required property CurrencyChartBottomSheetController chart
    required property ToolsPageController tools

    isHomePage: true
    showBackButton: false
    offerLanguages: true
    objectName: "homePage"

    title: Component {
        Text {
            text: page.home.appBarTitle
            color: Theme.palette.accentViolet
            font.bold: true
            font.pixelSize: AppDimens.font3xl
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    bottomNavigationBar: Component {
        Rectangle {
            implicitHeight: AppDimens.controlHeight + 2 * AppDimens.spaceM
            color: Theme.current.appBarTheme.backgroundColor

            Row {
                anchors.centerIn: parent
                spacing: AppDimens.space6xl
                Repeater {
                    model: [
                        { glyph: Glyphs.calculator, selectedGlyph: Glyphs.calculatorSelected, name: qsTrId("tabCalculator") },
                        { glyph: Glyphs.board, selectedGlyph: Glyphs.boardSelected, name: qsTrId("tabBoard") },
                        { glyph: Glyphs.tools, selectedGlyph: Glyphs.toolsSelected, name: qsTrId("tabTools") }
                    ]
                    // A tab button, so the platform's accessibility tree reads it as a page tab;
                    // the controller, not a click, decides which one is checked.
                    delegate: TabButton {
                        id: tab
                        required property int index
                        required property var modelData
                        readonly property bool selected: page.home.selectedIndex === index
                        objectName: "tab" + index
                        width: AppDimens.iconM + 2 * AppDimens.spaceM
                        height: width
                        padding: 0
                        checkable: false
                        checked: selected
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: modelData.name
                        Accessible.onPressAction: tab.clicked()
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.name + " (Ctrl+" + (index + 1) + ")"
                        ToolTip.delay: 600
                        onClicked: page.home.selectPage(index)

                        background: Rectangle {
                            radius: width / 2
                            color: tab.selected ? Theme.palette.accentViolet
                                                : (tab.hovered ? Theme.palette.hoverOverlay : "transparent")
                            border.width: tab.visualFocus ? 2 : 0
                            border.color: Theme.textColor
                        }
                        contentItem: Item {
                            Icon {
                                anchors.centerIn: parent
                                glyph: tab.selected ? tab.modelData.selectedGlyph : tab.modelData.glyph
                                size: AppDimens.iconM
                                color: tab.selected ? Theme.palette.onSelectedTab : Theme.palette.tabIcon
                            }
                        }
                    }
                }
            }
        }
    }

    Shortcut { sequence: "Ctrl+1"; enabled: page.navigator.depth === 1; onActivated: page.home.selectPage(0) }
    Shortcut { sequence: "Ctrl+2"; enabled: page.navigator.depth === 1; onActivated: page.home.selectPage(1) }
    Shortcut { sequence: "Ctrl+3"; enabled: page.navigator.depth === 1; onActivated: page.home.selectPage(2) }

    // The selected tab, built afresh on each selection. Hosts rather than Loaders here: Qt 6.4's
    // Loader refuses a component of this file, whose components are bound to it.
    ComponentHost {
        id: tabView
        objectName: "tabView"
        anchors.fill: parent
        sourceComponent: [calculatorTab, boardTab, toolsTab][page.home.selectedIndex]
        Connections {
            target: page.home
            function onSelectedIndexChanged() {
                tabView.active = false;
                tabView.active = true;
            }
        }
    }

    Component {
        id: calculatorTab
        CurrencyCalculatorPage {
            objectName: "calculatorTab"
            controller: page.calculator
            Component.onCompleted: page.home.setAppBarTitle(qsTrId("appTitle"))
        }
    }
    Component {
        id: boardTab
        CurrencyBoardPage {
            objectName: "boardTab"
            controller: page.board
        }
    }
    Component {
        id: toolsTab
        ToolsPage {
            objectName: "toolsTab"
            controller: page.tools
            home: page.home
            navigator: page.navigator
        }
    }

    // What hangs off the board: they open themselves on the board controller's requests.
    CurrencyManagementDialog {
        controller: page.board
    }
    CurrencyDetailBottomSheet {
        controller: page.board
    }
    CurrencyChartSheet {
        board: page.board
        chart: page.chart
        appController: page.appController
    }

    // The title is a text the tabs hand over once; a new language must hand it over again.
    Connections {
        target: page.appController
        function onAppearanceChanged() {
            page.home.setAppBarTitle(qsTrId("appTitle"));
        }
    }

    // The board starts once the page has been drawn. (Qt 6.4's description of the Qt object gives
    // callLater as a QJSValue property, not a method.)
    Component.onCompleted: Qt.callLater(page.board.onReady) // qmllint disable type
}
