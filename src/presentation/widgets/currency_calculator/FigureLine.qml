import QtQuick
import Kelvo.Theme

// A caption and its figure on one line: the caption at the start side, the figure at the end,
// kept to what the caption leaves it (drawn smaller, then cut, as a Figure is). Placed by anchors,
// which follow a change of direction at once: a row layout inside another layout is not arranged
// again when the language turns from left to right to right to left and nothing else moved.
Item {
    id: root

    property string caption
    property string value
    // The figure's own name, by which it is found.
    property string figureName
    property color color
    property real captionPixelSize: AppDimens.fontS
    property real figurePixelSize: AppDimens.fontS

    // The natural width has the figure at full size: what it is drawn at depends on the width.
    implicitWidth: label.implicitWidth + AppDimens.spaceXs + figure.fullWidth
    implicitHeight: Math.max(label.implicitHeight, figure.implicitHeight)

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: figure.left
        anchors.rightMargin: AppDimens.spaceXs
        anchors.verticalCenter: parent.verticalCenter
        text: root.caption + " :"
        color: root.color
        font.family: Theme.fontFamily
        font.pixelSize: root.captionPixelSize
        horizontalAlignment: Text.AlignLeft
    }
    Figure {
        id: figure
        objectName: root.figureName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: root.value
        caption: root.caption
        color: root.color
        fullPixelSize: root.figurePixelSize
        fitWidth: root.width - label.implicitWidth - AppDimens.spaceXs
    }
}
