import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelvo.Theme

// The standard raised green button. Without a width it takes the full width it is offered. While
// `showLoading` is true a spinner replaces the label; the button still answers presses.
Button {
    id: root

    property bool showLoading: false

    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    topPadding: AppDimens.spaceL
    bottomPadding: AppDimens.spaceL
    leftPadding: 0
    rightPadding: 0
    font.family: Theme.fontFamily
    font.pixelSize: AppDimens.fontM
    font.weight: Font.Bold
    Accessible.onPressAction: root.clicked()
    // On a desktop Enter presses the focused button as Space does (Qt's buttons answer only Space).
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Face {
        text: root.text
        font: root.font
        loading: root.showLoading
    }

    background: Rectangle {
        implicitHeight: AppDimens.controlHeight
        radius: AppDimens.space2xl
        color: Theme.palette.buttonGreen
        opacity: root.down ? 0.85 : 1
    }

    // The label, or the spinner in its place. A type of its own because ids inside the deferred
    // contentItem would make Qt build it at once instead of in place of the style's own.
    component Face: Item {
        id: face

        property string text
        property font font
        property bool loading: false

        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Text {
            id: label
            anchors.fill: parent
            visible: !face.loading
            text: face.text
            font: face.font
            color: Theme.palette.onAccent
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        LoadingSpinner {
            objectName: "spinner"
            anchors.centerIn: parent
            width: label.implicitHeight
            height: width
            visible: face.loading
            color: Theme.palette.onAccent
        }
    }
}
