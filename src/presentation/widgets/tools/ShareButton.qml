pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Kelvo.Theme

// The round share button of a result card: a white share mark on the accent circle.
AbstractButton {
    id: root

    implicitWidth: AppDimens.iconL + AppDimens.spaceM
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("shareResult")
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("shareResult")
    ToolTip.delay: 600
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        radius: width / 2
        color: Theme.palette.accentViolet
        opacity: root.down ? 0.8 : (root.hovered ? 0.9 : 1)
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.textColor
    }

    // Three nodes joined by two strokes, drawn on a 24 x 24 grid.
    contentItem: Item {
        Item {
            anchors.centerIn: parent
            width: 24
            height: 24
            scale: root.width / 40

            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: Theme.palette.onAccent
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathSvg { path: "M7 12 L17 6 M7 12 L17 18" }
                }
            }
            Repeater {
                model: [Qt.point(7, 12), Qt.point(17, 6), Qt.point(17, 18)]
                Rectangle {
                    required property point modelData
                    x: modelData.x - 3
                    y: modelData.y - 3
                    width: 6
                    height: 6
                    radius: 3
                    color: Theme.palette.onAccent
                }
            }
        }
    }
}
