import QtQuick
import QtQuick.Controls
import Kelvo.Theme

// One quick-choice percentage: a circle around its label, violet while its value is in force.
AbstractButton {
    id: chip

    property bool chosen: false

    padding: AppDimens.spaceXl
    implicitWidth: Math.max(implicitContentWidth, implicitContentHeight) + leftPadding + rightPadding
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: chip.text
    Accessible.checkable: true
    Accessible.checked: chip.chosen
    // Qt 6.4's accessibility bridge runs a control's actions only through these handlers.
    Accessible.onPressAction: chip.clicked()
    Accessible.onToggleAction: chip.clicked()
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()
    ToolTip.visible: hovered
    ToolTip.text: chip.text
    ToolTip.delay: 600

    contentItem: Text {
        text: chip.text
        color: chip.chosen ? Theme.palette.onAccent : Theme.palette.secondaryText
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontM
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: width / 2
        color: chip.chosen ? Theme.palette.accentViolet : Theme.palette.numberFieldFill
        border.width: chip.visualFocus ? 2 * AppDimens.borderThin : 0
        border.color: chip.chosen ? Theme.palette.onAccent : Theme.palette.accentViolet

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.palette.subtleHoverOverlay
            visible: chip.hovered && !chip.chosen
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
