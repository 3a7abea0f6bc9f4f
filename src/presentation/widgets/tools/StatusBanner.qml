import QtQuick
import QtQuick.Shapes
import Kelvo.Theme
import Kelvo.Controls

// The IBAN card's verdict across its width: green with "Valid IBAN" and a check mark in a circle,
// or red with "Invalid IBAN" and an error mark.
Rectangle {
    id: root

    property bool valid: false
    readonly property string text: valid ? qsTrId("validIban") : qsTrId("invalidIban")

    implicitHeight: row.implicitHeight + 2 * AppDimens.spaceM
    radius: AppDimens.spaceS
    color: valid ? Theme.palette.validBanner : Theme.palette.invalidBanner
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: AppDimens.spaceS

        Text {
            objectName: "verdict"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.bold: true
            font.family: Theme.fontFamily
            font.pixelSize: AppDimens.fontM
            color: Theme.palette.onStatusBanner
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: AppDimens.iconS
            height: width
            visible: root.valid
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Theme.palette.onStatusBanner
                border.width: Math.max(1, width / 12)
            }
            Shape {
                anchors.centerIn: parent
                width: 24
                height: 24
                scale: parent.width / 24
                ShapePath {
                    strokeColor: Theme.palette.onStatusBanner
                    strokeWidth: 2.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: "M7 12.5 L10.5 16 L17 9" }
                }
            }
        }

        ErrorOutlineIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.valid
            size: AppDimens.iconS
            color: Theme.palette.onStatusBanner
        }
    }
}
