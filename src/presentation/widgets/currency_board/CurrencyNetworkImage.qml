import QtQuick
import Kelvo.Theme
import Kelvo.Controls

// A currency's picture from the service, through the engine's disk-cached loader and decoded at
// the size shown. Only web addresses load; anything else, like any load error, shows the yellow
// money circle. A small spinner turns while the picture loads.
Item {
    id: root

    // The picture's address; empty or missing shows the money circle.
    property string address: ""
    readonly property bool failed: !picture.usable || picture.status === Image.Error
    readonly property bool loading: picture.usable && picture.status === Image.Loading

    implicitWidth: AppDimens.space3xl
    implicitHeight: AppDimens.space3xl
    Accessible.role: Accessible.Graphic
    Accessible.ignored: true

    Image {
        id: picture
        objectName: "tileImage"
        readonly property string trimmed: root.address.trim()
        readonly property bool usable: /^https?:\/\/[^\/\s]/i.test(trimmed)
        // The decoded picture's proportions.
        readonly property real aspect: implicitWidth > 0 && implicitHeight > 0 ? implicitWidth / implicitHeight : 1
        // Drawn to fit the box, its proportions kept.
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * aspect)
        height: width / aspect
        // Only once the box has a size: without one the picture would be decoded whole.
        source: usable && root.width > 0 && root.height > 0 ? trimmed : ""
        // Decoded within the box, never beyond the picture's own size: with a fill mode that keeps
        // proportions the engine scales a thin picture up to the box's longer side (1 x 100,000
        // pixels became 40 x 4,000,000), so the item draws the proportions itself.
        sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.height * Screen.devicePixelRatio)
        fillMode: Image.Stretch
        smooth: true
        asynchronous: true
        cache: true
        visible: status === Image.Ready
    }

    LoadingSpinner {
        anchors.centerIn: parent
        width: 20
        height: 20
        color: Theme.palette.secondaryText
        visible: root.loading
    }

    Rectangle {
        objectName: "moneyCircle"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height, AppDimens.controlHeight)
        height: width
        radius: width / 2
        color: Theme.palette.moneyCircle
        visible: root.failed

        Text {
            anchors.centerIn: parent
            text: "$"
            color: Theme.palette.onMoneyCircle
            font.bold: true
            font.family: Theme.latinFamily
            font.pixelSize: Math.max(1, Math.round(parent.width * 0.55))
        }
    }
}
