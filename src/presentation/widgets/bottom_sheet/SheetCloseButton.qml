import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// The cross in the header of a sheet or a dialog. The caller decides what `clicked` closes.
ToolButton {
    id: root

    // The table's "Close", in the language shown.
    readonly property string label: qsTrId("shareClose")

    implicitWidth: AppDimens.controlHeight
    implicitHeight: AppDimens.controlHeight
    padding: AppDimens.spaceS
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.label
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: root.label
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.onPressAction: root.clicked()

    contentItem: Item {
        LineIcon {
            anchors.centerIn: parent
            name: "close"
            size: AppDimens.iconM
            color: Theme.textColor
        }
    }
    background: Rectangle {
        radius: width / 2
        color: root.hovered || root.visualFocus ? Theme.palette.fieldBorder : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.palette.accentViolet
    }
}
