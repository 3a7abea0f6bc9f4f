pragma ComponentBehavior: Bound
import QtQuick
import Kelvo
import Kelvo.Theme

// The candlestick chart of the chart sheet: the candles, the hour labels in the strip under the
// axis (every step-th candle, two digits, 6 pixels below the axis) and the tooltip of the bar
// being pointed at. It reads time from left to right in every language.
CandlestickChart {
    id: chart

    // A text summary for screen readers: the first and last hour, the low and the high.
    property string summary: ""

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

    // One entry per candle for screen readers, standing over its wick and named by its hour, so
    // that the hours can be counted and walked one by one.
    Repeater {
        model: chart.groups

        Item {
            required property int index
            required property var modelData
            // Read again when the chart is laid out anew.
            readonly property rect bar: chart.width > 0 && chart.plotHeight > 0 ? chart.barRect(index, 0)
                                                                                : Qt.rect(0, 0, 0, 0)

            objectName: "chartCandle"
            x: bar.x
            y: bar.y
            width: Math.max(1, bar.width)
            height: Math.max(1, bar.height)
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.label
        }
    }

    Rectangle {
        id: tip
        objectName: "chartTooltip"
        visible: chart.touchedIndex >= 0
        width: tipText.implicitWidth + 2 * AppDimens.spaceS
        height: tipText.implicitHeight + 2 * AppDimens.space2xs
        // Above the bar, inside the chart's width.
        x: Math.max(0, Math.min(chart.width - width, chart.touchedPoint.x - width / 2))
        y: Math.max(0, chart.touchedPoint.y - height - AppDimens.space2xs)
        radius: AppDimens.space2xs
        color: Theme.dark ? "#E6F0F0F2" : "#E6263238"

        Text {
            id: tipText
            anchors.centerIn: parent
            text: chart.touchedText
            textFormat: Text.PlainText
            color: Theme.dark ? "black" : "white"
            font.family: Theme.latinFamily
            font.pixelSize: AppDimens.fontXs
            font.bold: true
        }
    }
}
