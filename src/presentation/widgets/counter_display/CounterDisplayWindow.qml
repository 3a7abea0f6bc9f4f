pragma ComponentBehavior: Bound
import QtQuick
import Kelvo
import Kelvo.Theme

// The customers' window: the office's name and the time, then the board's chosen records in type
// large enough to read across the office, a page at a time. It speaks its own language and wears
// its own theme, whatever the clerk's window does; the controller places and shows it.
Window {
    id: root

    required property CounterDisplayController display

    // Its own words, by key (untyped: the keys are the controller's).
    readonly property var texts: root.display.texts
    // Its own look: the same theme, built for its own brightness and language.
    readonly property appTheme look: Theme.build(root.display.dark, root.display.language)
    // Everything scales with the window's height, so the same records read from as far on any
    // screen: about a ninth of the height a row, two thirds of a row a figure.
    readonly property int rowHeight: Math.max(72, Math.round(root.height * 0.11))
    readonly property int figureSize: Math.round(root.rowHeight * 0.66)
    readonly property int headingSize: Math.round(root.rowHeight * 0.5)
    readonly property int captionSize: Math.round(root.rowHeight * 0.32)
    readonly property int margin: Math.round(root.rowHeight * 0.3)

    objectName: "counterDisplayWindow"
    title: root.texts.counterDisplay
    color: root.look.scaffoldBackgroundColor
    // Its own window, not one that follows the clerk's around or hides with it.
    transientParent: null
    width: 1280
    height: 720
    // Shown once made, full screen or not as placed; the controller has put it on its screen by
    // then.
    visible: true
    visibility: root.display.fullScreen ? Window.FullScreen : Window.Windowed

    Component.onCompleted: root.display.attachWindow(root)

    Shortcut {
        sequence: "Esc"
        onActivated: root.display.close()
    }

    component FigureText: Text {
        // Figures read left to right in every language, in the Latin digits the board shows.
        font.family: Theme.latinFamily
        font.pixelSize: root.figureSize
        font.weight: Font.DemiBold
        color: root.look.textColor
        opacity: root.display.ratesStale ? 0.45 : 1
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.captionSize
        LayoutMirroring.enabled: false
    }

    Item {
        id: face
        objectName: "counterDisplayFace"
        anchors.fill: parent
        LayoutMirroring.enabled: root.display.rightToLeft
        LayoutMirroring.childrenInherit: true

        // The share of the width each column takes, in reading order after the picture.
        readonly property real nameShare: 0.34
        readonly property real symbolShare: 0.14
        readonly property real figureShare: (1 - face.nameShare - face.symbolShare) / 2
        readonly property real columnsWidth: face.width - 2 * root.margin - root.rowHeight

        Item {
            id: heading
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: root.margin
            height: root.rowHeight

            Text {
                objectName: "counterDisplayName"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.texts.title
                font.family: root.look.fontFamily
                font.pixelSize: root.headingSize
                font.weight: Font.Bold
                color: root.look.textColor
            }
            Text {
                objectName: "counterDisplayClock"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.display.clockText
                font.family: root.display.language === "fa" ? root.look.fontFamily : Theme.latinFamily
                font.pixelSize: root.headingSize
                color: root.look.textColor
            }
        }

        Rectangle {
            id: banner
            objectName: "counterDisplayStaleBanner"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: heading.bottom
            height: visible ? Math.round(root.rowHeight * 0.7) : 0
            visible: root.display.ratesStale
            color: root.look.palette.card
            Text {
                anchors.centerIn: parent
                text: root.texts.ratesNotCurrent
                font.family: root.look.fontFamily
                font.pixelSize: root.captionSize
                font.weight: Font.Bold
                color: root.look.palette.warning
            }
        }

        Row {
            id: columnHeads
            objectName: "counterDisplayColumnHeads"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: banner.bottom
            anchors.leftMargin: root.margin + root.rowHeight
            anchors.rightMargin: root.margin
            height: Math.round(root.rowHeight * 0.6)
            visible: root.display.recordCount > 0

            component Head: Text {
                // Right-aligned over the figures, which keep their direction.
                LayoutMirroring.enabled: false
                height: columnHeads.height
                verticalAlignment: Text.AlignVCenter
                font.family: root.look.fontFamily
                font.pixelSize: root.captionSize
                color: root.look.palette.secondaryText
                elide: Text.ElideRight
            }
            Item { width: face.columnsWidth * (face.nameShare + face.symbolShare); height: 1 }
            Head {
                width: face.columnsWidth * face.figureShare
                horizontalAlignment: Text.AlignRight
                text: root.texts.weBuy
            }
            Head {
                width: face.columnsWidth * face.figureShare
                horizontalAlignment: Text.AlignRight
                text: root.texts.weSell
            }
        }

        ListView {
            id: table
            objectName: "counterDisplayTable"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: columnHeads.bottom
            anchors.bottom: indicator.top
            anchors.leftMargin: root.margin
            anchors.rightMargin: root.margin
            interactive: false
            clip: true
            visible: root.display.recordCount > 0
            model: root.display.pageRows
            // The view says how many rows fit; the controller pages by it.
            onHeightChanged: root.display.rowsPerPage = Math.max(1, Math.floor(table.height / root.rowHeight))
            Component.onCompleted: root.display.rowsPerPage = Math.max(1, Math.floor(table.height / root.rowHeight))

            delegate: Item {
                id: row
                required property string title
                required property string symbol
                required property string image
                required property bool isRegister
                required property string priceText
                required property string buyPriceText
                required property string sellPriceText
                objectName: "counterDisplayRow"
                width: table.width
                height: root.rowHeight

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: root.look.palette.cardOutline
                }
                CurrencyNetworkImage {
                    id: picture
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(root.rowHeight * 0.6)
                    height: width
                    address: row.image
                }
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: root.rowHeight
                    anchors.right: parent.right
                    height: parent.height

                    Text {
                        width: face.columnsWidth * face.nameShare
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        text: row.title
                        elide: Text.ElideRight
                        font.family: root.look.fontFamily
                        font.pixelSize: root.headingSize
                        color: root.look.textColor
                    }
                    Text {
                        width: face.columnsWidth * face.symbolShare
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        text: row.symbol
                        elide: Text.ElideRight
                        font.family: Theme.latinFamily
                        font.pixelSize: root.captionSize
                        color: root.look.palette.secondaryText
                    }
                    // A registered record has a buy and a sell figure; any other its one price,
                    // across both columns.
                    FigureText {
                        objectName: "counterDisplayBuy"
                        visible: row.isRegister
                        width: face.columnsWidth * face.figureShare
                        height: parent.height
                        text: row.buyPriceText
                    }
                    FigureText {
                        objectName: "counterDisplaySell"
                        visible: row.isRegister
                        width: face.columnsWidth * face.figureShare
                        height: parent.height
                        text: row.sellPriceText
                    }
                    FigureText {
                        objectName: "counterDisplayPrice"
                        visible: !row.isRegister
                        width: 2 * face.columnsWidth * face.figureShare
                        height: parent.height
                        text: row.priceText
                    }
                }
            }
        }

        Row {
            id: indicator
            objectName: "counterDisplayPages"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            // Its place is kept while hidden: the rows that fit decide whether it shows.
            anchors.bottomMargin: root.margin
            height: Math.round(root.captionSize * 0.6)
            spacing: Math.round(root.captionSize * 0.5)
            visible: root.display.pageCount > 1
            Accessible.role: Accessible.Indicator
            Accessible.name: root.texts.page.arg(root.display.pageIndex + 1).arg(root.display.pageCount)
            Repeater {
                model: root.display.pageCount
                delegate: Rectangle {
                    required property int index
                    width: indicator.height
                    height: indicator.height
                    radius: width / 2
                    color: index === root.display.pageIndex ? root.look.palette.accentViolet : root.look.palette.cardOutline
                }
            }
        }
    }
}
