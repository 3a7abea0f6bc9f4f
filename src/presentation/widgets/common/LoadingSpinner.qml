import QtQuick
import Kelvo.Theme

// A turning three-quarter ring: the button's loading state.
Item {
    id: root

    property color color: Theme.palette.onAccent
    property real strokeWidth: Math.max(2, width / 10)

    implicitWidth: 24
    implicitHeight: 24

    Canvas {
        id: ring
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const radius = Math.min(width, height) / 2 - root.strokeWidth / 2;
            ctx.lineWidth = root.strokeWidth;
            ctx.lineCap = "round";
            ctx.strokeStyle = root.color;
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, Math.max(0, radius), 0, Math.PI * 1.5);
            ctx.stroke();
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }

    onColorChanged: ring.requestPaint()
    onStrokeWidthChanged: ring.requestPaint()
}
