import QtQuick
import Kelvo.Theme

// The shimmering highlight that sweeps over a placeholder's grey shapes. It runs only while it
// is shown, so a hidden placeholder costs no frames.
Item {
    id: root

    readonly property color baseColor: Theme.palette.shimmerBase

    clip: true

    Rectangle {
        id: band
        width: root.width * 0.6
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.palette.shimmerSheen }
            GradientStop { position: 1.0; color: "transparent" }
        }

        NumberAnimation on x {
            from: -band.width
            to: root.width
            duration: 1500
            loops: Animation.Infinite
            running: root.visible && root.width > 0
        }
    }
}
