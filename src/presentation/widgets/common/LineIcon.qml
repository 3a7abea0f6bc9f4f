import QtQuick
import QtQuick.Shapes
import Kelvo.Theme

// A small outline icon drawn as strokes on a 24 x 24 grid, for the few actions the icon font
// does not cover: "copy", "mail" and "close".
Item {
    id: root

    property string name
    property real size: 24
    property color color: Theme.textColor

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: 24
        height: 24
        scale: root.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg {
                path: root.name === "copy"
                      ? "M8 8 H19 V20 H8 Z M5 16 V4 H15"
                      : root.name === "mail"
                        ? "M3 6 H21 V18 H3 Z M3 6 L12 13 L21 6"
                        : "M6 6 L18 18 M18 6 L6 18"
            }
        }
    }
}
