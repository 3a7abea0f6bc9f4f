import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

// The common switch made reachable from the keyboard: Tab focuses it, Space or Enter taps it.
// Like the switch, it hands over the state shown before the tap and leaves the decision to the
// owner.
Item {
    id: root

    property alias value: control.value
    property alias trackHeight: control.trackHeight
    property alias leftMargin: control.leftMargin
    property alias topMargin: control.topMargin
    property alias rightMargin: control.rightMargin
    property alias bottomMargin: control.bottomMargin
    property string accessibleName

    signal toggled(bool value)

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.accessibleName
    Accessible.checkable: true
    Accessible.checked: root.value
    Accessible.onPressAction: root.toggled(root.value)
    Accessible.onToggleAction: root.toggled(root.value)
    Keys.onSpacePressed: root.toggled(root.value)
    Keys.onReturnPressed: root.toggled(root.value)
    Keys.onEnterPressed: root.toggled(root.value)

    CustomSwitch {
        id: control
        anchors.fill: parent
        activeColor: Theme.palette.deepPurpleAccent
        onChanged: current => root.toggled(current)
    }

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        radius: 30
        border.width: 2 * AppDimens.borderThin
        border.color: Theme.palette.accentViolet
    }

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && root.accessibleName.length > 0
    ToolTip.text: root.accessibleName
    ToolTip.delay: 600
}
