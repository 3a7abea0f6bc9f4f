pragma ComponentBehavior: Bound
import QtQuick
import Kelvo.Theme
import Kelvo.Controls

// The overlay that draws the program's notification (the `SnackBarService` singleton) at the top
// of the window, over everything. Place it last in the root view, filling the window, and give
// it the page to blur behind the card. The card's content is laid out right to left in every
// language; a horizontal swipe dismisses it.
Item {
    id: root

    // The page drawn blurred while a notification shows.
    property Item blurSource: null
    // Whether the renderer runs shaders; the software renderer cannot blur.
    property bool canBlur: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool showing: SnackBarService.visible
    readonly property alias card: card

    // The most of a message the card lays out. A server's message can be megabytes of unbroken
    // text, and laying that out holds the UI thread for seconds; the service keeps it whole.
    readonly property int maxMessageLength: 300
    readonly property int maxMessageLines: 4
    // The card's inner spacing is a fixed 16 on every side, not a token: it does not grow with
    // the window as the margins around the card do.
    readonly property int cardPadding: 16
    readonly property string shownMessage: TextCut.cut(SnackBarService.message, maxMessageLength)

    z: 1000

    // Where shaders run, the blur is drawn once as soon as the overlay is made, too faintly to
    // be seen, so that its shaders are made then rather than at the first notification, which
    // they held for up to a second.
    property bool warmingBlur: canBlur && blurSource !== null
    Connections {
        target: root.Window.window
        enabled: root.warmingBlur && blur.opacity > 0
        function onFrameSwapped() {
            root.warmingBlur = false;
        }
    }

    // The blur's layers give their textures back in the frame after the one that drops them. A
    // window with nothing more to draw would hold those megabytes until it next changed, so that
    // frame is asked for; one more is counted, as the first frame reported may be one that was
    // already on its way when the blur went.
    property int framesToRelease: 0
    Connections {
        target: root.Window.window
        enabled: root.framesToRelease > 0
        function onFrameSwapped() {
            if (--root.framesToRelease > 0)
                root.Window.window.update();
        }
    }

    Item {
        id: blur
        anchors.fill: parent
        opacity: root.showing ? 1 : (root.warmingBlur ? 0.004 : 0)
        // Made with its page, which the blur requires from the start. A repeater of one rather
        // than a Loader: Qt 6.4's Loader cannot build a component of a file whose components are
        // bound to it.
        Repeater {
            model: root.blurSource !== null && root.canBlur && (root.showing || blur.opacity > 0) ? 1 : 0
            onItemRemoved: root.framesToRelease = 3
            SnackBarBlur {
                objectName: "snackBarBlur"
                width: blur.width
                height: blur.height
                page: root.blurSource
            }
        }
        // The blur fades in over the first 35 % of the one-second entrance.
        Behavior on opacity {
            NumberAnimation { duration: root.showing ? 350 : 250 }
        }
    }

    Item {
        id: slot
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: AppDimens.space4xl
        anchors.leftMargin: AppDimens.spaceL
        anchors.rightMargin: AppDimens.spaceL
        height: card.height

        // A soft shadow of black at 12 %, offset downwards, spread over a few layers since the
        // software renderer has no blur.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                x: card.x - index * 2
                y: card.y + AppDimens.shadowOffset - index * 2
                width: card.width + index * 4
                height: card.height + index * 4
                radius: card.radius + index * 2
                color: Theme.palette.shadow
                opacity: card.opacity * 0.12 / 4
            }
        }

        Rectangle {
            id: card
            objectName: "snackBarCard"
            width: slot.width
            height: content.implicitHeight + 2 * root.cardPadding
            radius: AppDimens.spaceS
            color: Theme.palette.notificationCard
            visible: opacity > 0
            opacity: 0
            y: -height

            Column {
                id: content
                x: root.cardPadding
                y: root.cardPadding
                width: card.width - 2 * root.cardPadding
                spacing: AppDimens.spaceM
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true

                ErrorOutlineIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: AppDimens.iconM
                    color: Theme.palette.error
                }
                Text {
                    objectName: "snackBarMessage"
                    width: parent.width
                    // A right-to-left mark makes the paragraph right to left whatever its script.
                    text: "\u200f" + root.shownMessage
                    textFormat: Text.PlainText
                    maximumLineCount: root.maxMessageLines
                    elide: Text.ElideRight
                    color: Theme.palette.notificationText
                    font.family: Theme.fontFamily
                    font.pixelSize: AppDimens.fontS
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }

            DragHandler {
                id: swipe
                yAxis.enabled: false
                onActiveChanged: {
                    if (!active && Math.abs(card.x) > card.width / 4)
                        SnackBarService.dismiss();
                    if (!active)
                        card.x = 0;
                }
            }
        }

        states: State {
            name: "shown"
            when: root.showing
            PropertyChanges { target: card; opacity: 1; y: 0 }
        }
        transitions: [
            Transition {
                to: "shown"
                NumberAnimation { properties: "y,opacity"; duration: 1000; easing.type: Easing.OutExpo }
            },
            Transition {
                from: "shown"
                NumberAnimation { properties: "y,opacity"; duration: 250; easing.type: Easing.InCubic }
            }
        ]
    }
}
