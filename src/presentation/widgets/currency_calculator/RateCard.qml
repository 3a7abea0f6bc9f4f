import QtQuick
import QtQuick.Layouts
import Kelvo
import Kelvo.Theme

// The rate card: the desired-rate switch and field, the net rate, and the received amount.
Rectangle {
    id: root

    required property CurrencyCalculatorPageController controller
    // The accent that reads as text in both themes: the deep purple is too dark on the dark
    // theme's grey band and falls just short on the light page beside the profit panel.
    readonly property color accent: Theme.palette.accentText

    color: Theme.palette.fieldFill
    radius: AppDimens.spaceM
    implicitHeight: content.implicitHeight + 2 * AppDimens.spaceL

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: AppDimens.spaceL
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: AppDimens.spaceS
            Layout.rightMargin: AppDimens.spaceS
            Layout.topMargin: AppDimens.space2xs
            Layout.bottomMargin: AppDimens.space2xs
            spacing: AppDimens.spaceS

            CalculatorSwitch {
                objectName: "desiredRateSwitch"
                value: root.controller.manualRateEnabled
                trackHeight: AppDimens.space2xl
                leftMargin: 0
                topMargin: 0
                rightMargin: 0
                bottomMargin: 0
                accessibleName: qsTrId("desiredRate")
                onToggled: current => root.controller.onManualRateChangeSwitch(current)
            }
            Text {
                text: qsTrId("desiredRate")
                color: Theme.palette.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: AppDimens.fontS
            }
            CustomNumberTextField {
                objectName: "desiredRateField"
                Layout.fillWidth: true
                enabled: root.controller.manualRateEnabled
                borderRadius: AppDimens.space2xl
                fieldHeight: AppDimens.controlHeight
                accessibleName: qsTrId("desiredRate")
                text: root.controller.desiredRateText
                onEdited: text => root.controller.desiredRateText = text
            }
        }

        Item { implicitHeight: AppDimens.spaceM }

        FigureLine {
            Layout.fillWidth: true
            Layout.leftMargin: AppDimens.spaceS
            Layout.rightMargin: AppDimens.spaceS
            Layout.topMargin: AppDimens.space2xs
            Layout.bottomMargin: AppDimens.space2xs
            figureName: "rateText"
            caption: qsTrId("netRate")
            value: root.controller.rateText
            color: Theme.palette.secondaryText
        }

        Item { implicitHeight: AppDimens.space2xs }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: received.implicitHeight + 2 * AppDimens.space2xs
            color: Theme.palette.cardStrip

            FigureLine {
                id: received
                anchors.fill: parent
                anchors.leftMargin: AppDimens.spaceS
                anchors.rightMargin: AppDimens.spaceS
                figureName: "resultText"
                caption: qsTrId("received")
                value: root.controller.resultText
                color: root.accent
                captionPixelSize: AppDimens.fontM
                figurePixelSize: AppDimens.fontXl
            }
        }
    }
}
