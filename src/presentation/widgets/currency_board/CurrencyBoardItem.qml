import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

// One tile of the board: title and symbol with the currency's picture, the High and Low lines
// for registered records, and the price in the largest type that fits. The figures arrive
// formatted for the currency they were quoted in.
Rectangle {
    id: root

    property string title: ""
    property string symbol: ""
    property string image: ""
    property bool isRegister: false
    property string priceText: "0"
    property string buyPriceText: "0"
    property string sellPriceText: "0"
    // What Ctrl+C, or Copy in the tile's menu, puts on the clipboard: the symbol and the price
    // as shown.
    readonly property string copyText: root.symbol + " " + root.priceText

    signal tapped()

    radius: AppDimens.spaceM
    color: Theme.palette.card
    border.width: activeFocus ? 2 : 0
    border.color: Theme.palette.accentViolet
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.isRegister
        ? root.title + " " + root.symbol + ", " + root.priceText + ", " + qsTrId("high") + " " + root.buyPriceText
          + ", " + qsTrId("low") + " " + root.sellPriceText
        : root.title + " " + root.symbol + ", " + root.priceText
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()
    // Qt 6.4 describes StandardKey to the QML tools as a value type, whose enumeration they
    // cannot look up.
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Copy)) { // qmllint disable unqualified
            Clipboard.setText(root.copyText);
            event.accepted = true;
        }
    }

    // The soft shadow below the card.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: AppDimens.shadowOffset
        anchors.bottomMargin: -AppDimens.shadowOffset
        radius: root.radius
        color: Theme.palette.tileShadow
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: hover.hovered ? Theme.palette.subtleHoverOverlay : "transparent"
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    // A name too long for the tile is cut there; the whole of it shows on hover.
    ToolTip.visible: hover.hovered && (titleLine.truncated || symbolLine.truncated)
    ToolTip.text: root.title + " " + root.symbol
    ToolTip.delay: 600

    TapHandler {
        onTapped: root.tapped()
    }

    TextContextMenu {
        wholeText: () => root.copyText
    }

    Item {
        anchors.fill: parent
        anchors.margins: AppDimens.spaceM

        Row {
            id: heading
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: AppDimens.spaceS

            Column {
                width: heading.width - picture.width - heading.spacing
                Text {
                    id: titleLine
                    objectName: "titleText"
                    width: parent.width
                    text: TextCut.cut(root.title, 200)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: AppDimens.fontM
                    font.weight: Font.Medium
                    color: Theme.textColor
                }
                Text {
                    id: symbolLine
                    width: parent.width
                    text: TextCut.cut(root.symbol, 60)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: AppDimens.fontM
                    font.weight: Font.Medium
                    color: Theme.palette.secondaryText
                }
            }

            CurrencyNetworkImage {
                id: picture
                width: AppDimens.space3xl
                height: AppDimens.space3xl
                address: root.image
            }
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: price.top
            anchors.bottomMargin: AppDimens.space2xs
            visible: root.isRegister
            // Figures read left to right in every language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            // The marks make the line a left-to-right paragraph whose label is one run: without
            // them a right-to-left label turns the whole line round, figures and all. The line
            // shrinks to fit rather than lose a digit.
            Text {
                objectName: "highLine"
                width: parent.width
                height: AppDimens.fontS * 1.4
                text: "\u200E" + qsTrId("high") + "\u200E : " + root.buyPriceText
                color: Theme.palette.high
                font.family: Theme.latinFamily
                font.pixelSize: AppDimens.fontS
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "lowLine"
                width: parent.width
                height: AppDimens.fontS * 1.4
                text: "\u200E" + qsTrId("low") + "\u200E : " + root.sellPriceText
                color: Theme.palette.low
                font.family: Theme.latinFamily
                font.pixelSize: AppDimens.fontS
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }

        Text {
            id: price
            objectName: "priceText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: AppDimens.font4xl * 1.3
            text: root.priceText
            color: Theme.textColor
            font.family: Theme.latinFamily
            font.bold: true
            font.pixelSize: AppDimens.font4xl
            fontSizeMode: Text.HorizontalFit
            // Smaller than any price needs at the narrowest tile: a figure is never cut.
            minimumPixelSize: 6
            verticalAlignment: Text.AlignBottom
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
        }
    }
}
