import QtQuick
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The content of the chart sheet for one currency of the board: the header (tap to fetch again),
// the change, last price, low and high, and the 210-pixel chart box (the chart, "No Data" or the
// progress ring). It starts the controller's fetch when it is made, and again when the language
// or the theme changes, as a rebuild of the sheet would. A new fetch of the same currency keeps
// the figures in view until its answer; another currency starts empty under the progress ring.
// It is as tall as its content; the bottom sheet around it is the caller's.
FocusScope {
    id: root

    required property CurrencyChartBottomSheetController controller
    // Its appearanceChanged (language or theme) fetches again.
    required property KelvoAppController appController
    // The series to fetch, "<symbol>/USD" as the board asks for it.
    required property string timeSeriesSymbol
    // The board record's title, symbol and picture.
    property string title: ""
    property string symbol: ""
    property string image: ""

    // The close button was pressed; the bottom sheet around the content closes.
    signal closeRequested()

    implicitWidth: 480
    implicitHeight: content.implicitHeight + 2 * AppDimens.spaceL

    // Made: from then on another currency in the same sheet fetches its own series, so header and
    // figures never name two currencies.
    property bool _made: false
    Component.onCompleted: {
        root.controller.init(root.timeSeriesSymbol);
        _made = true;
    }
    onTimeSeriesSymbolChanged: {
        if (_made)
            root.controller.init(root.timeSeriesSymbol);
    }

    Connections {
        target: root.appController
        function onAppearanceChanged() { root.controller.init(root.timeSeriesSymbol); }
    }

    // The header and the chart box share this look: focusable, hover tint, Enter or Space or a
    // tap fetches again.
    component RefetchArea: Rectangle {
        id: area

        required property CurrencyChartBottomSheetController target

        activeFocusOnTab: true
        color: "transparent"
        border.width: activeFocus ? 2 : 0
        border.color: Theme.palette.accentViolet
        Accessible.role: Accessible.Button
        Accessible.onPressAction: area.target.fetchCandles()
        Keys.onReturnPressed: area.target.fetchCandles()
        Keys.onEnterPressed: area.target.fetchCandles()
        Keys.onSpacePressed: area.target.fetchCandles()

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: area.target.fetchCandles()
        }
        Rectangle {
            anchors.fill: parent
            radius: area.radius
            color: hover.hovered ? Theme.palette.subtleHoverOverlay : "transparent"
        }
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: AppDimens.spaceL
        spacing: AppDimens.spaceL

        RefetchArea {
            id: header
            objectName: "chartSheetHeader"
            target: root.controller
            width: parent.width
            height: Math.max(AppDimens.space5xl, close.implicitHeight)
            radius: AppDimens.spaceS
            Accessible.name: root.title + " " + root.symbol

            CurrencyNetworkImage {
                id: picture
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: AppDimens.space5xl
                height: AppDimens.space5xl
                address: root.image
            }

            Column {
                anchors.left: picture.right
                anchors.right: close.left
                anchors.leftMargin: AppDimens.spaceS
                anchors.rightMargin: AppDimens.spaceS
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    objectName: "chartSheetTitle"
                    width: parent.width
                    text: TextCut.cut(root.title, 200)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textColor
                    font.bold: true
                    font.pixelSize: AppDimens.fontL
                }
                Text {
                    objectName: "chartSheetSymbol"
                    width: parent.width
                    text: TextCut.cut(root.symbol, 60)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textColor
                    font.weight: Font.Medium
                    font.pixelSize: AppDimens.fontXs
                }
            }

            SheetCloseButton {
                id: close
                objectName: "chartSheetClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.closeRequested()
            }
        }

        // The figures read left to right in every language.
        Column {
            width: parent.width
            spacing: AppDimens.space2xs
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            // Each figure keeps to the sheet's width: a long one is drawn smaller, and cut with
            // "…" only below the least size (whole in its tooltip and Copy).
            Figure {
                id: change
                objectName: "chartChange"
                value: root.controller.changeText
                caption: ""
                fitWidth: parent.width
                horizontalAlignment: Text.AlignLeft
                // The figures' own green and red, which read as text on the sheet; the candles
                // keep the brighter pair.
                color: root.controller.isRising ? Theme.palette.high : Theme.palette.low
                fullPixelSize: AppDimens.fontM
                font.weight: Font.DemiBold
            }

            // Line height 1.1 of the largest type: the box is that tall and the text sits in it.
            Item {
                width: parent.width
                height: AppDimens.font5xl * 1.1

                Figure {
                    objectName: "chartLastPrice"
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.controller.lastPriceText
                    caption: ""
                    fitWidth: parent.width
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textColor
                    fullPixelSize: AppDimens.font5xl
                    font.weight: Font.Black
                }
            }

            // Candles of an earlier run, until this sheet's fetch answers.
            TextEdit {
                objectName: "chartStoredAsOf"
                visible: root.controller.storedAsOf !== ""
                readOnly: true
                selectByMouse: true
                text: root.controller.storedAsOf + " · " + qsTrId("ratesNotCurrent")
                color: Theme.palette.warning
                font.pixelSize: AppDimens.fontXs
                font.weight: Font.Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // Low and high share the width, half each.
            Row {
                id: lowHigh
                spacing: AppDimens.spaceL

                Figure {
                    objectName: "chartLow"
                    value: qsTrId("low") + ": " + root.controller.lowPriceText
                    caption: ""
                    fitWidth: (change.parent.width - lowHigh.spacing) / 2
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textColor
                    fullPixelSize: AppDimens.fontS
                    font.family: Theme.fontFamily
                    font.weight: Font.Normal
                }
                Figure {
                    objectName: "chartHigh"
                    value: qsTrId("high") + ": " + root.controller.highPriceText
                    caption: ""
                    fitWidth: (change.parent.width - lowHigh.spacing) / 2
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textColor
                    fullPixelSize: AppDimens.fontS
                    font.family: Theme.fontFamily
                    font.weight: Font.Normal
                }
            }
        }

        RefetchArea {
            id: box
            objectName: "chartBox"
            target: root.controller
            width: parent.width
            height: 210
            radius: AppDimens.spaceL
            color: Theme.palette.panel
            Accessible.name: chart.summary

            RateChart {
                id: chart
                objectName: "rateChart"
                anchors.fill: parent
                anchors.margins: AppDimens.spaceM
                // Candles stored by an earlier run stay drawn while this sheet's fetch waits.
                visible: root.controller.candleCount > 0
                         && (!root.controller.isLoading || root.controller.storedAsOf !== "")
                groups: root.controller.groups
                lowPrice: root.controller.lowPrice
                highPrice: root.controller.highPrice
                risingColor: Theme.palette.rising
                fallingColor: Theme.palette.falling
                summary: {
                    const labels = root.controller.groups;
                    if (labels.length === 0)
                        return "";
                    return labels[0].label + " – " + labels[labels.length - 1].label + ", "
                        + qsTrId("low") + ": " + root.controller.lowPriceText + ", "
                        + qsTrId("high") + ": " + root.controller.highPriceText;
                }
            }

            Text {
                objectName: "chartError"
                anchors.centerIn: parent
                width: parent.width - 2 * AppDimens.spaceM
                visible: root.controller.errorMessage !== "" && !root.controller.isLoading && !storedLine.visible
                text: root.controller.errorMessage
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Theme.palette.errorText
                font.pixelSize: AppDimens.fontM
            }

            // No candles from the service: the prices this program stored, as a line.
            Column {
                id: storedLine
                anchors.fill: parent
                anchors.margins: AppDimens.spaceM
                spacing: AppDimens.space2xs
                visible: root.controller.candleCount === 0 && root.controller.historyLine.length > 1
                         && !root.controller.isLoading

                Text {
                    id: storedLineCaption
                    objectName: "storedHistoryCaption"
                    width: parent.width
                    text: qsTrId("storedHistory")
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.palette.secondaryText
                    font.pixelSize: AppDimens.fontXs
                }
                HistoryLine {
                    objectName: "storedHistoryLine"
                    width: parent.width
                    height: parent.height - storedLineCaption.height - parent.spacing
                    points: root.controller.historyLine
                    Accessible.role: Accessible.Chart
                    Accessible.name: storedLineCaption.text
                }
            }

            LoadingSpinner {
                objectName: "chartProgress"
                anchors.centerIn: parent
                width: AppDimens.space3xl
                height: AppDimens.space3xl
                strokeWidth: AppDimens.progressStroke
                color: Theme.current.primaryColor
                visible: root.controller.isLoading && !chart.visible
                Accessible.role: Accessible.ProgressBar
            }
        }
    }
}
