pragma ComponentBehavior: Bound
import QtQuick
import Kelvo
import Kelvo.Theme

// The candlestick chart of the chart sheet: the candles, the hour labels in the strip under the
// axis (every step-th candle, two digits, 6 pixels below the axis) and the tooltip of the candle
// being pointed at (its time, open, high, low and close). It reads time from left to right in
// every language.
CandlestickChart {
    id: chart

    // A text summary for screen readers: the first and last hour, the low and the high.
    property string summary: ""

    // One candle as a sentence: its time, then open, high, low and close.
    function reading(candle: var): string {
        if (!candle)
            return "";
        return candle.time + ", " + qsTrId("candleOpen") + " " + candle.openText + ", " + qsTrId("high") + " "
            + candle.highText + ", " + qsTrId("low") + " " + candle.lowText + ", " + qsTrId("candleClose") + " "
            + candle.closeText;
    }

    wickWidth: AppDimens.space3xs
    bodyWidth: AppDimens.spaceM
    axisWidth: AppDimens.borderThin
    axisColor: Theme.palette.secondaryText
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.Chart
    Accessible.name: chart.summary

    Repeater {
        model: chart.axisLabels

        Text {
            required property var modelData

            objectName: "chartHourLabel"
            x: modelData.x - width / 2
            y: chart.plotHeight + 6
            text: modelData.text
            color: Theme.palette.secondaryText
            font.family: Theme.latinFamily
            font.pixelSize: 10
            Accessible.ignored: true
        }
    }

    // The rows of the spoken entries, grown and cut in place: a Repeater over a changed count
    // would make every entry again, so each batch would cost more than the one before.
    ListModel {
        id: spokenRows
    }
    onItemCountChanged: {
        if (spokenRows.count > chart.itemCount)
            spokenRows.remove(chart.itemCount, spokenRows.count - chart.itemCount);
        const added = [];
        for (let i = spokenRows.count; i < chart.itemCount; ++i)
            added.push({ "slot": i });
        if (added.length > 0)
            spokenRows.append(added);
    }

    // One entry per candle for screen readers, standing over its wick and read like its tooltip,
    // so that the candles can be counted and walked one by one. A long series gets them a batch
    // per turn (itemCount); a refresh of as many candles keeps them and only reads them anew.
    Repeater {
        model: spokenRows

        Item {
            required property int index
            // Read again when the groups change.
            readonly property var modelData: chart.groupCount >= 0 ? chart.group(index) : null
            // Read again when the chart is laid out anew.
            readonly property rect bar: chart.width > 0 && chart.plotHeight > 0 ? chart.barRect(index, 0)
                                                                                : Qt.rect(0, 0, 0, 0)

            objectName: "chartCandle"
            x: bar.x
            y: bar.y
            width: Math.max(1, bar.width)
            height: Math.max(1, bar.height)
            Accessible.role: Accessible.ListItem
            Accessible.name: chart.reading(modelData)
        }
    }

    Rectangle {
        id: tip

        // The candle pointed at, as the controller describes it (time and the four prices,
        // formatted like the figures).
        readonly property var candle: chart.touchedIndex >= 0 && chart.touchedIndex < chart.groupCount
                                      ? chart.group(chart.touchedIndex) : null
        // Label and price of each line, in the order a clerk reads a candle.
        readonly property var cells: candle ? [qsTrId("candleOpen"), candle.openText, qsTrId("high"), candle.highText,
                                               qsTrId("low"), candle.lowText, qsTrId("candleClose"), candle.closeText]
                                            : []

        objectName: "chartTooltip"
        visible: candle !== null
        width: tipBody.implicitWidth + 2 * AppDimens.spaceS
        height: tipBody.implicitHeight + 2 * AppDimens.spaceXs
        // Beside the candle, so the candle itself stays in view: after it when there is room,
        // before it otherwise; level with its high, inside the chart's height.
        x: {
            const reach = chart.bodyWidth / 2 + AppDimens.spaceXs;
            const after = chart.touchedPoint.x + reach;
            return after + width <= chart.width ? after : Math.max(0, chart.touchedPoint.x - reach - width);
        }
        y: Math.max(0, Math.min(chart.height - height, chart.touchedPoint.y))
        radius: AppDimens.space2xs
        color: Theme.palette.chartTooltip
        Accessible.role: Accessible.ToolTip
        Accessible.name: chart.reading(tip.candle)

        Column {
            id: tipBody
            x: AppDimens.spaceS
            y: AppDimens.spaceXs
            spacing: AppDimens.space3xs

            Text {
                objectName: "chartTooltipTime"
                text: tip.candle ? tip.candle.time : ""
                textFormat: Text.PlainText
                color: Theme.palette.onChartTooltip
                font.family: Theme.latinFamily
                font.pixelSize: AppDimens.fontXs
                font.bold: true
            }
            Grid {
                columns: 2
                columnSpacing: AppDimens.spaceS
                Repeater {
                    model: tip.cells
                    delegate: Text {
                        required property int index
                        required property string modelData
                        readonly property bool isPrice: index % 2 === 1
                        objectName: isPrice ? "chartTooltipPrice" : "chartTooltipLabel"
                        text: modelData
                        textFormat: Text.PlainText
                        color: Theme.palette.onChartTooltip
                        opacity: isPrice ? 1 : 0.8
                        font.family: isPrice ? Theme.latinFamily : Theme.fontFamily
                        font.pixelSize: AppDimens.fontXs
                        font.bold: isPrice
                    }
                }
            }
        }
    }
}
