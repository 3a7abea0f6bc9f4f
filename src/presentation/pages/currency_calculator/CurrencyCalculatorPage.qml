import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The calculator tab: the mode tabs, the source and amount, the display currency (buy and sell)
// or the swap and target (exchange), the rate card and the profit panel. Everything shown is a
// controller field; every build, and every change of language or theme, runs the controller's
// init again.
FocusScope {
    id: page

    required property CurrencyCalculatorPageController controller

    property var tabLabels: []
    readonly property bool exchangeMode: controller.tabType === CalculatorCurrencyTabType.Exchange
    // A desktop window is wide enough for the profit panel beside the inputs and rate, so the
    // received amounts, with and without the margin, show without scrolling; a narrow one stacks
    // them.
    readonly property bool sideBySide: width >= 900

    function rebuild() {
        page.controller.init();
        page.tabLabels = page.controller.buildReportTabs();
    }

    Component.onCompleted: page.rebuild()

    Connections {
        target: page.controller.appController
        function onAppearanceChanged() { page.rebuild(); }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroller.width

            Item { width: 1; height: AppDimens.space2xl }

            CalculatorModeTabs {
                x: AppDimens.spaceXl
                width: parent.width - 2 * AppDimens.spaceXl
                controller: page.controller
                labels: page.tabLabels
            }

            Item {
                id: body
                width: parent.width
                height: page.sideBySide ? Math.max(inputs.height, profitSide.y + profitSide.height)
                                        : inputs.height + profitSide.height

                Column {
                    id: inputs
                    objectName: "calculatorInputs"
                    anchors.left: parent.left
                    anchors.leftMargin: AppDimens.space3xl
                    width: page.sideBySide ? (parent.width - 2 * AppDimens.space3xl - AppDimens.space2xl) / 2
                                           : parent.width - 2 * AppDimens.space3xl

                    Item { width: 1; height: AppDimens.space2xl }

                    Row {
                        width: parent.width
                        spacing: AppDimens.spaceM

                        CurrencyDropDown {
                            objectName: "sourceCurrency"
                            width: (parent.width - parent.spacing) / 2
                            items: page.controller.currencySymbols
                            value: page.controller.fromCurrency
                            label: qsTrId("currencyType") + " :"
                            accessibleName: qsTrId("currencyType")
                            isLoading: page.controller.isLoading
                            onChosen: symbol => page.controller.onFromCurrencyChanged(symbol)
                        }
                        CustomNumberTextField {
                            objectName: "amountField"
                            width: (parent.width - parent.spacing) / 2
                            label: qsTrId("amount") + " :"
                            accessibleName: qsTrId("amount")
                            text: page.controller.amountText
                            onEdited: text => page.controller.amountText = text
                        }
                    }

                    // Buy and sell: the display currency.
                    Column {
                        width: parent.width
                        visible: !page.exchangeMode

                        Item { width: 1; height: AppDimens.spaceL }
                        Text {
                            width: parent.width
                            text: qsTrId("showCurrenciesBy") + " :"
                            color: Theme.palette.secondaryText
                            font.family: Theme.fontFamily
                            font.pixelSize: AppDimens.fontS
                            horizontalAlignment: Text.AlignLeft
                        }
                        Item { width: 1; height: AppDimens.spaceS }
                        CurrencySelectorDropdown {
                            id: displayCurrency
                            objectName: "displayCurrency"
                            width: parent.width
                            selected: page.controller.appController.selectedCurrency
                            onChosen: type => page.controller.onCurrencyChanged(type)
                            indicator: DropDownIndicator {
                                x: displayCurrency.mirrored ? AppDimens.spaceL : parent.width - width - AppDimens.spaceL
                                y: (parent.height - height) / 2
                            }
                        }
                    }

                    // Exchange: the swap and the target; beside the target when the profit panel
                    // stands beside the inputs, so the received amount stays above the fold.
                    Item {
                        width: parent.width
                        visible: page.exchangeMode
                        height: target.y + target.height

                        ToolButton {
                            id: swap
                            objectName: "swapButton"
                            // Placed by hand, so mirrored by hand: at the reading start.
                            x: !page.sideBySide ? (parent.width - width) / 2 : swap.mirrored ? parent.width - width : 0
                            // (Neither position reads the other's, so switching layouts makes no loop.)
                            y: AppDimens.spaceL + (page.sideBySide ? target.height - target.comboBox.height / 2 - height / 2 : 0)
                            focusPolicy: Qt.StrongFocus
                            contentItem: Icon {
                                glyph: Glyphs.swap
                                size: AppDimens.iconL
                                color: Theme.textColor
                            }
                            Accessible.name: page.controller.fromCurrency + " ⇄ " + page.controller.toCurrency
                            ToolTip.visible: hovered
                            ToolTip.text: Accessible.name
                            ToolTip.delay: 600
                            // The style's button face would sit grey behind the glyph at rest.
                            background: Rectangle {
                                radius: width / 2
                                color: swap.hovered || swap.down ? Theme.palette.pressOverlay : "transparent"
                                border.width: swap.visualFocus ? 2 : 0
                                border.color: Theme.palette.accentViolet
                            }
                            onClicked: page.controller.onSwapCurrency()
                        }
                        CurrencyDropDown {
                            id: target
                            objectName: "targetCurrency"
                            x: page.sideBySide && !swap.mirrored ? swap.width + AppDimens.spaceM : 0
                            y: AppDimens.spaceL + (page.sideBySide ? 0 : swap.height + AppDimens.spaceL)
                            width: parent.width - (page.sideBySide ? swap.width + AppDimens.spaceM : 0)
                            items: page.controller.currencySymbols
                            value: page.controller.toCurrency
                            label: qsTrId("counterCurrency") + " :"
                            accessibleName: qsTrId("counterCurrency")
                            isLoading: page.controller.isLoading
                            onChosen: symbol => page.controller.onToCurrencyChanged(symbol)
                        }
                    }

                    Item { width: 1; height: AppDimens.spaceXl }

                    RateCard {
                        width: parent.width
                        controller: page.controller
                    }

                    // The rates of an earlier run are in use until this run's arrive: their time,
                    // in the warning colour, as the board shows it.
                    TextEdit {
                        objectName: "calculatorStoredRatesTime"
                        width: parent.width
                        topPadding: AppDimens.spaceS
                        visible: page.controller.storedRatesTime !== ""
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        text: page.controller.storedRatesTime + " · " + qsTrId("ratesNotCurrent")
                        color: Theme.palette.warning
                        font.pixelSize: AppDimens.fontS
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignLeft
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Item { width: 1; height: AppDimens.space2xl }
                }

                Item {
                    id: profitSide
                    anchors.right: parent.right
                    anchors.rightMargin: page.sideBySide ? AppDimens.space3xl : 0
                    anchors.top: parent.top
                    anchors.topMargin: page.sideBySide ? AppDimens.space2xl : inputs.height
                    width: page.sideBySide ? inputs.width : parent.width
                    height: profit.height + (page.sideBySide ? AppDimens.space2xl : 0)

                    ProfitPanel {
                        id: profit
                        width: parent.width
                        radius: page.sideBySide ? AppDimens.spaceM : 0
                        controller: page.controller
                    }
                }
            }
        }
    }

    FocusFollower {
        flickable: scroller
    }
}
