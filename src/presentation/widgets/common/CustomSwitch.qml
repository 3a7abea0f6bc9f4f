import QtQuick
import Kelvo.Theme

// A two-state switch showing `value`. It does not change `value` itself: a tap emits
// `changed(value)` with the state before the tap and the owner decides the new state. The knob
// sits at the left of the track when on, in every language: the switch is never mirrored.
Item {
    id: root

    property bool value: false
    property real trackHeight: AppDimens.space2xl
    property color activeColor: Theme.palette.deepPurpleAccent
    // Outer spacing: none at the left, `space2xs` elsewhere.
    property real leftMargin: 0
    property real topMargin: AppDimens.space2xs
    property real rightMargin: AppDimens.space2xs
    property real bottomMargin: AppDimens.space2xs

    readonly property alias knob: knob

    signal changed(bool value)

    implicitWidth: leftMargin + AppDimens.space5xl + rightMargin
    implicitHeight: topMargin + trackHeight + bottomMargin
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Rectangle {
        id: track
        x: root.leftMargin
        y: root.topMargin
        width: AppDimens.space5xl
        height: root.trackHeight
        radius: height / 2
        color: root.value ? root.activeColor : Theme.palette.switchTrackOff

        Rectangle {
            id: knob
            readonly property real inset: AppDimens.space2xs
            width: AppDimens.spaceL
            height: Math.max(0, track.height - 2 * inset)
            y: inset
            x: root.value ? inset : track.width - width - inset
            radius: Math.min(width, height) / 2
            color: Theme.palette.onAccent

            Behavior on x {
                NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.changed(root.value)
    }
}
