import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// One tile of the tools page: a rounded card holding the white glyph on the accent circle and the
// bold title, which shrinks to fit the tile.
AbstractButton {
    id: root

    property string glyph

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text.replace(/\n/g, " ")
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 600
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        radius: AppDimens.spaceXl
        color: root.hovered ? Theme.palette.cardHover : Theme.palette.card
        border.width: root.visualFocus ? 2 : AppDimens.borderThin
        border.color: root.visualFocus ? Theme.palette.accentViolet : Theme.palette.cardOutline
    }

    contentItem: Column {
        spacing: AppDimens.spaceM
        topPadding: AppDimens.spaceL

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: AppDimens.iconL * 2
            height: width
            radius: width / 2
            color: Theme.palette.accentViolet
            Icon {
                anchors.centerIn: parent
                glyph: root.glyph
                size: AppDimens.iconL
                color: Theme.palette.onAccent
            }
        }

        Text {
            objectName: "title"
            width: parent.width
            height: AppDimens.fontL * 3
            leftPadding: AppDimens.spaceS
            rightPadding: AppDimens.spaceS
            text: root.text
            textFormat: Text.PlainText
            font.bold: true
            font.family: Theme.fontFamily
            font.pixelSize: AppDimens.fontL
            fontSizeMode: Text.Fit
            minimumPixelSize: AppDimens.fontXs
            maximumLineCount: 2
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.textColor
        }
    }
}
