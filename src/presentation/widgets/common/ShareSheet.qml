pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kelvo.Theme
import Kelvo.Controls

// The desktop share sheet: shows the report handed to `Utils.shareContent` with two actions,
// copy to the clipboard and e-mail. Place one in the root view; it opens by itself.
Popup {
    id: root

    readonly property var service: ShareSheetService
    // Nothing beneath the sheet reacts to the pointer while it is open.
    readonly property OverlayInputGuard _inputGuard: OverlayInputGuard { popup: root }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 2 * AppDimens.space2xl, 560) : 560
    height: parent ? Math.min(parent.height - 2 * AppDimens.space2xl, implicitHeight) : implicitHeight
    modal: true
    focus: true
    padding: AppDimens.spaceL
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Connections {
        target: root.service
        function onOpenChanged() {
            if (root.service.open)
                root.open();
            else
                root.close();
        }
    }

    Component.onCompleted: service.attachSheet()
    Component.onDestruction: service.detachSheet()
    onClosed: service.close()

    background: Rectangle {
        radius: AppDimens.spaceL
        color: Theme.current.bottomSheetBackgroundColor
    }

    contentItem: Column {
        spacing: AppDimens.spaceM

        Row {
            anchors.right: parent.right
            spacing: AppDimens.spaceS

            Repeater {
                model: [
                    { name: "copy", tip: qsTrId("shareCopy") },
                    { name: "mail", tip: qsTrId("shareEmail") },
                    { name: "close", tip: qsTrId("shareClose") }
                ]
                delegate: ShareAction {
                    onClicked: {
                        if (modelData.name === "copy")
                            root.service.copyText();
                        else if (modelData.name === "mail")
                            root.service.emailText();
                        else
                            root.close();
                    }
                }
            }
        }

        ScrollView {
            width: parent.width
            // The report's own height, up to 400: a single child's implicit size is the content
            // size. (No id on the report: an id inside the deferred contentItem would build it at once.)
            height: Math.min(contentHeight, 400)
            clip: true

            Text {
                objectName: "sharePreview"
                width: root.availableWidth
                // The report as laid out; copy and e-mail take it whole.
                text: root.service.preview
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textColor
                font.family: Theme.latinFamily
                font.pixelSize: AppDimens.fontS
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // One action of the row: the icon named by the entry, its tooltip and accessible name. A type
    // of its own so that no id sits inside the deferred contentItem.
    component ShareAction: ToolButton {
        id: action
        required property var modelData
        objectName: "share_" + action.modelData.name
        Accessible.name: action.modelData.tip
        Accessible.onPressAction: action.clicked()
        padding: AppDimens.spaceS
        ToolTip.visible: action.hovered
        ToolTip.delay: 500
        ToolTip.text: action.modelData.tip
        contentItem: LineIcon {
            name: action.modelData.name
            size: AppDimens.iconM
            color: Theme.textColor
        }
        background: Rectangle {
            radius: AppDimens.spaceS
            color: action.hovered ? Theme.palette.fieldBorder : "transparent"
        }
    }
}
