pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The profit panel: the add-profit switch and the typed percentage, then the chips and the rate
// and amount with the margin. The details are dimmed and take no input while profit is off.
Rectangle {
    id: root

    required property CurrencyCalculatorPageController controller
    // The accent that reads as text on the panel in both themes (the deep purple falls short of it).
    readonly property color accent: Theme.palette.accentText

    color: Theme.palette.profitPanel
    implicitHeight: content.implicitHeight + 2 * AppDimens.space2xl

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: AppDimens.space2xl
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: AppDimens.spaceM
            Layout.rightMargin: AppDimens.spaceM
            spacing: AppDimens.spaceL

            CalculatorSwitch {
                objectName: "addProfitSwitch"
                value: root.controller.profitEnabled
                trackHeight: AppDimens.space2xl
                accessibleName: qsTrId("addProfit")
                onToggled: current => root.controller.onChangeSwitch(current)
            }
            Text {
                text: qsTrId("addProfit")
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: AppDimens.fontM
                font.weight: Font.Medium
            }
            FormattedTextField {
                id: percentField
                objectName: "percentField"
                Layout.fillWidth: true
                Layout.preferredHeight: AppDimens.controlHeight
                enabled: root.controller.profitEnabled
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                inputFormatters: [LatinDecimalFormatter {}]
                // Longer than any percentage; a paste is cut to it.
                maximumLength: 16
                hasError: root.controller.profitPercentInvalid
                placeholderText: qsTrId("percent")
                placeholderTextColor: Theme.palette.secondaryText
                color: Theme.textColor
                cursorDelegate: Rectangle {
                    width: 2
                    color: Theme.palette.textCursor
                    visible: percentField.cursorVisible
                }
                font.family: Theme.latinFamily
                font.pixelSize: AppDimens.fontM
                topPadding: 0
                bottomPadding: 0
                leftPadding: AppDimens.spaceXl + suffix.width
                rightPadding: AppDimens.spaceXl + suffix.width
                Accessible.name: qsTrId("percent")
                Accessible.description: hasError ? qsTrId("percentUnreadable") : ""
                ToolTip.visible: hovered && ToolTip.text.length > 0
                ToolTip.text: hasError ? qsTrId("percentUnreadable") : qsTrId("percent")
                ToolTip.delay: 600
                onTextEdited: root.controller.onProfitPercentEdited(text)

                background: Rectangle {
                    radius: AppDimens.space2xl
                    color: percentField.enabled ? Theme.palette.numberFieldFill : Theme.palette.fieldFillDisabled
                    border.width: percentField.hasError ? 2 * AppDimens.borderThin : AppDimens.borderThin
                    border.color: percentField.hasError ? Theme.colorScheme.error : Theme.palette.fieldBorder
                }

                Text {
                    id: suffix
                    anchors.right: parent.right
                    anchors.rightMargin: AppDimens.spaceXl
                    anchors.verticalCenter: parent.verticalCenter
                    text: "%"
                    color: Theme.palette.secondaryText
                    font.family: Theme.latinFamily
                    font.pixelSize: AppDimens.fontM
                }

                Binding {
                    target: percentField
                    property: "text"
                    value: root.controller.profitPercentText
                }
            }
        }

        ColumnLayout {
            id: details
            objectName: "profitDetails"
            Layout.fillWidth: true
            spacing: 0
            enabled: root.controller.profitEnabled
            opacity: enabled ? 1 : 0.4

            Item { implicitHeight: AppDimens.spaceL }

            Row {
                id: chips
                objectName: "profitChips"
                Layout.fillWidth: true
                Layout.leftMargin: AppDimens.spaceM
                Layout.rightMargin: AppDimens.spaceM
                // Every chip takes the size of the widest label's circle, so "0.5%" and "3%" are
                // circles of one size whatever the language's font; a whole number of pixels, so
                // that centring them in their row puts none half a pixel off.
                readonly property real chipSize: {
                    let largest = 0;
                    for (let i = 0; i < chipRepeater.count; ++i) {
                        const chip = chipRepeater.itemAt(i);
                        largest = Math.max(largest, chip ? chip.implicitWidth : 0);
                    }
                    return Math.ceil(largest);
                }
                // Beside the inputs the panel is half the page: the circles hug their labels
                // there, rather than the last one run past the panel.
                readonly property bool compact: {
                    let label = 0;
                    for (let i = 0; i < chipRepeater.count; ++i) {
                        const chip = chipRepeater.itemAt(i) as ProfitChip;
                        label = Math.max(label, chip ? Math.max(chip.implicitContentWidth, chip.implicitContentHeight) : 0);
                    }
                    return chipRepeater.count * (label + 2 * AppDimens.spaceXl)
                           + (chipRepeater.count - 1) * AppDimens.spaceS > width;
                }
                spacing: chipRepeater.count > 1
                         ? Math.max(0, (width - chipRepeater.count * chipSize) / (chipRepeater.count - 1)) : 0

                Repeater {
                    id: chipRepeater
                    model: root.controller.profitPercentages
                    delegate: ProfitChip {
                        required property int index
                        required property real modelData
                        objectName: "profitChip" + index
                        padding: chips.compact ? AppDimens.spaceS : AppDimens.spaceXl
                        width: chips.chipSize
                        height: chips.chipSize
                        // The row by its id: a delegate being taken down has no parent any more.
                        anchors.verticalCenter: chips.verticalCenter
                        text: root.controller.percentLabel(modelData)
                        chosen: root.controller.selectedProfitPercent === modelData
                        onClicked: root.controller.onProfitChipSelected(modelData)
                    }
                }
            }

            Item { implicitHeight: AppDimens.spaceL }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: results.implicitHeight + 2 * AppDimens.spaceM
                color: Theme.palette.numberFieldFill
                radius: AppDimens.spaceM

                ColumnLayout {
                    id: results
                    anchors.fill: parent
                    anchors.leftMargin: AppDimens.spaceL
                    anchors.rightMargin: AppDimens.spaceL
                    anchors.topMargin: AppDimens.spaceM
                    anchors.bottomMargin: AppDimens.spaceM
                    spacing: AppDimens.space2xs

                    FigureLine {
                        Layout.fillWidth: true
                        figureName: "profitRateText"
                        caption: qsTrId("rateWithProfit")
                        value: root.controller.profitRateText
                        color: Theme.palette.secondaryText
                    }
                    FigureLine {
                        Layout.fillWidth: true
                        figureName: "profitResultText"
                        caption: qsTrId("received")
                        value: root.controller.profitResultText
                        color: root.accent
                        captionPixelSize: AppDimens.fontM
                        figurePixelSize: AppDimens.fontXl
                    }
                }
            }
        }
    }
}
