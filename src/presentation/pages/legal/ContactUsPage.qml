import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

// How to reach the maker: an e-mail entry and a web entry. The program has no address built in;
// an entry whose address is not configured is shown disabled.
LegalPage {
    id: page

    property string contactEmail: ""
    property string websiteName: ""
    property string websiteUrl: ""

    objectName: "contactUsPage"
    pageTitle: qsTrId("contactUs")

    component ContactEntry: ItemDelegate {
        id: entry
        property string glyphText: ""
        property string title: ""
        property string detail: ""
        width: parent ? parent.width : implicitWidth
        height: AppDimens.controlHeight * 1.4
        Accessible.name: title + ", " + detail
        Accessible.onPressAction: entry.clicked()
        // An item delegate takes no focus of its own; these entries are the page's links.
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: entry.clicked()
        Keys.onEnterPressed: entry.clicked()
        ToolTip.visible: hovered && enabled
        ToolTip.text: detail
        ToolTip.delay: 600
        contentItem: Row {
            spacing: AppDimens.spaceL
            opacity: entry.enabled ? 1 : 0.4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.glyphText
                font.pixelSize: AppDimens.iconM
                color: Theme.textColor
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: entry.title
                    font.pixelSize: AppDimens.fontM
                    color: Theme.textColor
                }
                Text {
                    text: entry.detail
                    font.pixelSize: AppDimens.fontS
                    font.family: Theme.latinFamily
                    color: Theme.palette.secondaryText
                }
            }
        }
        background: Rectangle {
            color: entry.hovered || entry.visualFocus ? Theme.palette.hoverOverlay : "transparent"
            border.width: entry.visualFocus ? 2 : 0
            border.color: Theme.palette.accentViolet
        }
    }

    LegalText { heading: true; text: qsTrId("contactUsTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("contactUsDescription") }
    Item { width: 1; height: 32 }
    ContactEntry {
        objectName: "emailEntry"
        glyphText: "\u2709"
        title: qsTrId("email")
        detail: page.contactEmail
        enabled: page.contactEmail.length > 0
        onClicked: Utils.openUrl("mailto:" + page.contactEmail)
    }
    ContactEntry {
        objectName: "websiteEntry"
        glyphText: "\u2295"
        title: qsTrId("website")
        detail: page.websiteName.length > 0 ? page.websiteName : page.websiteUrl
        enabled: page.websiteUrl.length > 0
        onClicked: Utils.openUrl(page.websiteUrl)
    }
}
