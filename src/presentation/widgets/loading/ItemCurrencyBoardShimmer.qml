import QtQuick
import Kelvo.Theme

// A board tile's placeholder: a grey circle and two bars on top, one bar at the bottom, under a
// shimmering highlight.
Rectangle {
    id: root

    radius: AppDimens.spaceM
    color: Theme.palette.card
    clip: true
    Accessible.role: Accessible.Animation
    Accessible.ignored: true

    readonly property color shapeColor: sweep.baseColor

    Item {
        anchors.fill: parent
        anchors.margins: AppDimens.spaceM

        Column {
            anchors.left: parent.left
            anchors.top: parent.top
            spacing: AppDimens.spaceS
            Rectangle { width: root.width * 0.35; height: AppDimens.fontM; radius: 4; color: root.shapeColor }
            Rectangle { width: root.width * 0.22; height: AppDimens.fontM; radius: 4; color: root.shapeColor }
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            width: AppDimens.space5xl
            height: width
            radius: width / 2
            color: root.shapeColor
        }
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: root.width * 0.6
            height: AppDimens.font2xl
            radius: 4
            color: root.shapeColor
        }
    }

    ShimmerSweep {
        id: sweep
        anchors.fill: parent
    }
}
