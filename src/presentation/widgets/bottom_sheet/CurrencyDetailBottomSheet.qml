pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// A registered currency's cash rates, then its remittance rates, as the board re-quoted them: the
// figures arrive formatted from the board's list (whole numbers for a Kelvo quote, four decimals
// otherwise) and the sheet adds no arithmetic. It opens by itself when the board asks, and
// follows the board's refreshes while open.
BoardRecordSheet {
    id: sheet

    required property CurrencyBoardPageController controller

    records: controller.displayCurrencies

    readonly property string title: record.title ?? ""
    readonly property var cashs: record.cashs ?? []
    readonly property var remittances: record.remittances ?? []

    Connections {
        target: sheet.controller
        function onCurrencyDetailSheetRequested(symbol: string) { sheet.openFor(symbol); }
    }

    sheetHeight: parent ? parent.height * 0.85 : 0

    // Cash and remittance rows differ only in these inputs.
    component RateRow: Rectangle {
        id: rate

        required property var entry
        required property bool isCash

        readonly property string entryTitle: TextCut.cut(entry.title ?? "", 300)
        readonly property real titleSize: isCash ? AppDimens.fontXl : AppDimens.fontM
        readonly property string badgeText: isCash ? qsTrId("cash") : qsTrId("transfer")

        width: parent ? parent.width : 0
        height: body.implicitHeight + 2 * AppDimens.spaceM
        radius: AppDimens.space4xl
        color: isCash ? Theme.palette.card : Theme.palette.panel
        border.width: AppDimens.borderThin
        border.color: Theme.palette.cardOutline
        // A rate row reads the same in every language: its directions are set here, not mirrored.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Accessible.role: Accessible.ListItem
        Accessible.name: entryTitle + ", " + badgeText + ", " + entry.priceText + ", " + qsTrId("high") + " "
                         + entry.buyPriceText + ", " + qsTrId("low") + " " + entry.sellPriceText

        Column {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: AppDimens.spaceM
            // Clear of the card's wide rounded corners, where the title, the badge and the
            // High/Low line would otherwise touch the curve.
            anchors.leftMargin: AppDimens.spaceXl
            anchors.rightMargin: AppDimens.spaceXl

            // The title at every size from its own down to fontXs, one pixel apart: it is shown at
            // the largest that takes at most two lines, and cut only when even fontXs needs more.
            Repeater {
                id: titleSizes
                model: Math.max(1, Math.floor(rate.titleSize - AppDimens.fontXs) + 1)
                delegate: Text {
                    required property int index
                    visible: false
                    width: titleText.width
                    text: titleText.text
                    wrapMode: Text.Wrap
                    font.pixelSize: rate.titleSize - index
                    font.bold: true
                }
            }
            Text {
                id: titleText
                objectName: "rateTitle"
                width: parent.width
                // The mark makes the paragraph right to left even for a Latin title.
                text: "\u200F" + rate.entryTitle
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: {
                    for (let size = 0; size < titleSizes.count; ++size) {
                        const probe = titleSizes.itemAt(size);
                        if (probe && probe.lineCount <= 2)
                            return probe.font.pixelSize;
                    }
                    return AppDimens.fontXs;
                }
                font.bold: true
                color: Theme.textColor
                Accessible.ignored: true
            }

            Item {
                width: 1
                height: rate.isCash ? 0 : AppDimens.spaceL
            }

            TextEdit {
                objectName: "ratePrice"
                width: parent.width
                text: rate.entry.priceText
                readOnly: true
                selectByMouse: true
                horizontalAlignment: TextEdit.AlignLeft
                font.family: Theme.latinFamily
                font.bold: true
                font.pixelSize: AppDimens.font6xl
                color: Theme.textColor
                selectionColor: Theme.palette.accentViolet
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                TextContextMenu {}
            }

            // From the right edge: the badge, free space, the Low pair, a gap, the High pair; in
            // each pair the label stands to the right of its value.
            RowLayout {
                width: parent.width
                layoutDirection: Qt.RightToLeft
                spacing: 0

                Rectangle {
                    objectName: "rateBadge"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: badgeLabel.implicitWidth + 2 * AppDimens.spaceS
                    implicitHeight: badgeLabel.implicitHeight + AppDimens.space2xs
                    radius: AppDimens.spaceXs
                    color: rate.isCash ? Theme.palette.cashBadge : Theme.palette.transferBadge
                    Accessible.ignored: true

                    Text {
                        id: badgeLabel
                        objectName: "rateBadgeText"
                        anchors.centerIn: parent
                        text: rate.badgeText
                        color: Theme.palette.onAccent
                        font.pixelSize: AppDimens.fontXs
                        font.weight: Font.Medium
                    }
                }

                Item { Layout.fillWidth: true }

                RatePair {
                    objectName: "lowPair"
                    label: qsTrId("low")
                    value: rate.entry.sellPriceText
                }

                Item { implicitWidth: AppDimens.spaceL }

                RatePair {
                    objectName: "highPair"
                    label: qsTrId("high")
                    value: rate.entry.buyPriceText
                }
            }
        }
    }

    // A caption in small grey type to the right of its figure in bold type.
    component RatePair: Row {
        id: pair

        property string label
        property string value

        layoutDirection: Qt.RightToLeft
        spacing: AppDimens.space2xs
        Accessible.role: Accessible.StaticText
        Accessible.name: pair.label + " " + pair.value

        Text {
            objectName: "pairLabel"
            anchors.baseline: pairValue.baseline
            text: pair.label + " : "
            color: Theme.palette.secondaryText
            font.pixelSize: AppDimens.fontXs
        }
        Text {
            id: pairValue
            objectName: "pairValue"
            text: pair.value
            color: Theme.textColor
            font.family: Theme.latinFamily
            font.bold: true
            font.pixelSize: AppDimens.fontS
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: AppDimens.spaceL
        anchors.rightMargin: AppDimens.spaceL
        anchors.topMargin: AppDimens.spaceM
        spacing: AppDimens.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: AppDimens.spaceM

            CurrencyNetworkImage {
                Layout.preferredWidth: AppDimens.space5xl
                Layout.preferredHeight: AppDimens.space5xl
                address: sheet.record.image ?? ""
            }
            Column {
                Layout.fillWidth: true
                Text {
                    objectName: "sheetTitle"
                    width: parent.width
                    text: TextCut.cut(sheet.title, 200)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.bold: true
                    font.pixelSize: AppDimens.fontL
                    color: Theme.textColor
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "sheetSymbol"
                    width: parent.width
                    text: TextCut.cut(sheet.symbol, 60)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.weight: Font.Medium
                    font.pixelSize: AppDimens.fontXs
                    color: Theme.textColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            SheetCloseButton {
                objectName: "sheetClose"
                focus: true
                onClicked: sheet.close()
            }
        }

        TodayHistory {
            objectName: "todayHistory"
            Layout.fillWidth: true
            visible: sheet.controller.todaySymbol === sheet.symbol && sheet.controller.todayHistory.length > 0
            rows: sheet.controller.todayHistory
        }

        // The two lists scroll together.
        Flickable {
            id: rates
            objectName: "sheetRates"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: lists.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: lists
                width: rates.width
                spacing: AppDimens.spaceS
                topPadding: AppDimens.spaceS
                bottomPadding: AppDimens.space2xl

                Repeater {
                    model: sheet.cashs
                    delegate: RateRow {
                        required property var modelData
                        objectName: "cashRow"
                        entry: modelData
                        isCash: true
                    }
                }
                Item {
                    width: 1
                    height: sheet.cashs.length > 0 && sheet.remittances.length > 0 ? AppDimens.spaceS : 0
                }
                Repeater {
                    model: sheet.remittances
                    delegate: RateRow {
                        required property var modelData
                        objectName: "remittanceRow"
                        entry: modelData
                        isCash: false
                    }
                }
            }
        }
    }
}
