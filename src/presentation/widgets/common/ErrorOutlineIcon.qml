import QtQuick
import Kelvo.Theme

// A ring with an exclamation mark: the notification's error-outline icon.
Item {
    id: root

    property real size: 24
    property color color: Theme.palette.error

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.centerIn: parent
        width: root.size * 20 / 24
        height: width
        radius: width / 2
        color: "transparent"
        border.color: root.color
        border.width: Math.max(1, root.size / 12)
    }
    Rectangle {
        x: (root.size - width) / 2
        y: root.size * 7 / 24
        width: Math.max(1, root.size / 12)
        height: root.size * 6 / 24
        color: root.color
    }
    Rectangle {
        x: (root.size - width) / 2
        y: root.size * 15 / 24
        width: Math.max(1, root.size / 12)
        height: width
        color: root.color
    }
}
