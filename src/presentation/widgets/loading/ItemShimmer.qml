import QtQuick
import Kelvo.Theme

// A placeholder bar of the given height inside the given margin, shown while a look-up runs.
Item {
    id: root

    property real barHeight: AppDimens.ibanPlaceholderHeight
    property real margin: 0

    implicitHeight: barHeight + 2 * margin
    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("check")

    Rectangle {
        id: bar
        anchors.fill: parent
        anchors.margins: root.margin
        radius: AppDimens.spaceS
        color: sweep.baseColor

        ShimmerSweep {
            id: sweep
            anchors.fill: parent
        }
    }
}
