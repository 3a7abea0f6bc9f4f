pragma ComponentBehavior: Bound
import QtQuick
import Kelvo
import Kelvo.Theme

// The opening page: "KELVO" with a colour sweep moving across its letters, for as long as the
// page exists; its controller replaces the stack by the home page after the delay.
Rectangle {
    id: page

    required property SplashPageController controller
    readonly property string title: "KELVO"

    color: Theme.current.scaffoldBackgroundColor
    Accessible.role: Accessible.StaticText
    Accessible.name: title

    Text {
        id: word
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: AppDimens.font7xl
        font.weight: Font.Black
        font.family: Theme.latinFamily
        color: Theme.palette.accentViolet
        visible: false
    }

    // The sweep: the word's letters filled through a moving gradient.
    ShaderLikeSweep {
        anchors.fill: word
    }

    component ShaderLikeSweep: Item {
        id: sweep
        // Starts at 0, the default.
        property real phase
        clip: true

        Text {
            id: base
            anchors.fill: parent
            text: page.title
            font: word.font
            color: Theme.palette.accentViolet
        }
        Item {
            id: window
            height: parent.height
            width: parent.width * 0.35
            x: -width + sweep.phase * (parent.width + width)
            clip: true
            Text {
                x: -window.x
                width: sweep.width
                height: sweep.height
                text: page.title
                font: word.font
                color: Theme.palette.splashSheen
            }
        }

        SequentialAnimation on phase {
            running: page.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 800 * page.title.length }
            PauseAnimation { duration: 1000 }
        }
    }
}
