import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

// The board's banner: the letter's picture when it carries a usable web address and is not
// switched off, otherwise its name and description. A letter with a link opens it on a click,
// through the program's guarded opener.
Item {
    id: root

    // name, description, link, image, isActive; each may be missing.
    property var letter: ({})
    property real bannerHeight: AppDimens.letterBannerHeight

    readonly property string trimmedImage: String(letter.image ?? "").trim()
    readonly property string trimmedLink: String(letter.link ?? "").trim()
    // An absolute address with a scheme; only web pictures load, anything else reads as text.
    readonly property bool _hasValidImage: /^[a-z][a-z0-9+.\-]*:\/\/[^\/\s]/i.test(trimmedImage)
                                           && /^https?:/i.test(trimmedImage)
    readonly property bool _isClickable: trimmedLink.length > 0
    readonly property bool pictureMode: _hasValidImage && letter.isActive !== false && !pictureImage.failed
    readonly property string shownName: {
        const name = String(letter.name ?? "").trim();
        return name.length > 0 ? TextCut.cut(name, 300) : "Letter";
    }
    readonly property string shownDescription: TextCut.cut(String(letter.description ?? "").trim(), 600)

    implicitHeight: bannerHeight + 2 * AppDimens.spaceS

    Rectangle {
        id: box
        objectName: "letterBox"
        anchors.fill: parent
        anchors.topMargin: AppDimens.spaceS
        anchors.bottomMargin: AppDimens.spaceS
        radius: AppDimens.spaceM
        color: Theme.palette.card
        clip: true
        border.width: area.activeFocus ? 2 : 0
        border.color: Theme.palette.accentViolet

        Accessible.role: root._isClickable ? Accessible.Link : Accessible.StaticText
        Accessible.name: root.shownDescription.length > 0 ? root.shownName + ". " + root.shownDescription : root.shownName

        Image {
            id: pictureImage
            objectName: "letterPicture"
            property bool failed: status === Image.Error
            // Scaled to cover the whole box, its proportions kept; the box crops what is beyond.
            readonly property real coverScale: implicitWidth > 0 && implicitHeight > 0
                                               ? Math.max(box.width / implicitWidth, box.height / implicitHeight) : 1
            anchors.centerIn: parent
            width: implicitWidth * coverScale
            height: implicitHeight * coverScale
            visible: root.pictureMode && status === Image.Ready
            // Only once the box has a width: without one the picture would be decoded whole.
            source: root._hasValidImage && root.letter.isActive !== false && box.width > 0 ? root.trimmedImage : ""
            // Decoded within a square as wide as the box, never beyond the picture's own size: the
            // engine's cropping fill mode scales a picture to cover its source size, and a thin
            // one (1 x 200 pixels) became 1,000 x 200,000. The item scales it for the screen.
            sourceSize.width: Math.ceil(box.width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(box.width * Screen.devicePixelRatio)
            fillMode: Image.Stretch
            smooth: true
            asynchronous: true
        }

        // While the picture loads: a flat box, no animation.
        Rectangle {
            anchors.fill: parent
            visible: root.pictureMode && pictureImage.status === Image.Loading
            color: Theme.palette.pictureLoading
        }

        Item {
            objectName: "letterText"
            anchors.fill: parent
            anchors.margins: AppDimens.spaceL
            visible: !root.pictureMode

            Column {
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.rightMargin: AppDimens.spaceS
                anchors.verticalCenter: parent.verticalCenter
                spacing: AppDimens.space2xs

                Text {
                    objectName: "letterName"
                    width: parent.width
                    text: root.shownName
                    font.pixelSize: AppDimens.fontL
                    font.weight: Font.DemiBold
                    color: Theme.textColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    objectName: "letterDescription"
                    width: parent.width
                    visible: root.shownDescription.length > 0
                    text: root.shownDescription
                    font.pixelSize: AppDimens.fontS
                    color: Theme.palette.bannerDescription
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    horizontalAlignment: Text.AlignLeft
                }
            }

            Text {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                // Points toward the end of the line in either direction.
                text: root.LayoutMirroring.enabled ? "\u2039" : "\u203A"
                font.pixelSize: AppDimens.font3xl
                color: Theme.textColor
            }
        }

        Rectangle {
            anchors.fill: parent
            color: root._isClickable && (hover.hovered || area.pressed) ? Theme.palette.bannerHoverOverlay : "transparent"
        }

        HoverHandler {
            id: hover
            enabled: root._isClickable
            cursorShape: Qt.PointingHandCursor
        }

        MouseArea {
            id: area
            objectName: "letterArea"
            anchors.fill: parent
            enabled: root._isClickable
            activeFocusOnTab: root._isClickable
            onClicked: Utils.openUrl(root.trimmedLink)
            Keys.onReturnPressed: Utils.openUrl(root.trimmedLink)
            Keys.onSpacePressed: Utils.openUrl(root.trimmedLink)
            ToolTip.visible: root._isClickable && hover.hovered
            ToolTip.text: TextCut.cut(root.trimmedLink, 200)
            ToolTip.delay: 700
        }
    }
}
