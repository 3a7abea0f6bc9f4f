pragma ComponentBehavior: Bound
import QtQuick
import Kelvo.Theme

// The down chevron of the calculator's lists, drawn from two bars in the secondary grey. (The
// style's own arrow is a tinted image that Qt 6.4 never frees, which the leak check reports.)
Item {
    id: root

    property color color: Theme.palette.secondaryText
    readonly property real bar: Math.max(1.5, AppDimens.borderThin * 1.5)

    implicitWidth: AppDimens.iconS
    implicitHeight: AppDimens.iconS

    Repeater {
        model: [45, -45]
        delegate: Rectangle {
            required property int index
            required property real modelData
            width: root.width * 0.45
            height: root.bar
            radius: height / 2
            color: root.color
            antialiasing: true
            rotation: modelData
            x: root.width / 2 - width / 2 + (index === 0 ? -width * 0.33 : width * 0.33)
            y: root.height / 2 - height / 2
        }
    }
}
