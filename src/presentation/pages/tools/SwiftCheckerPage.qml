pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The SWIFT directory search: code, bank, then city and country side by side (the country
// upper-cased, two letters at most), Check across the page, and one card per bank or branch of
// the answer. Any one field is enough; Enter in any of them checks.
CheckerPage {
    id: page

    required property SwiftCheckerPageController controller

    objectName: "swiftCheckerPage"
    pageTitle: qsTrId("swiftPlain")
    isLoading: page.controller.isLoading
    fullWidthCheck: true
    placeholderCount: 10
    placeholderHeight: AppDimens.binPlaceholderHeight
    onCheckRequested: page.controller.validForm()

    CustomTextField {
        objectName: "swiftField"
        width: parent.width
        label: qsTrId("swiftShort")
        hint: qsTrId("swiftHint")
        field.Accessible.name: qsTrId("swiftShort")
        field.Accessible.description: qsTrId("swiftHint")
        onTextChanged: page.controller.swiftText = text
        onAccepted: page.checkRequested()
    }

    CustomTextField {
        objectName: "bankField"
        width: parent.width
        label: qsTrId("bank")
        hint: qsTrId("enterBankName")
        field.Accessible.name: qsTrId("bank")
        field.Accessible.description: qsTrId("enterBankName")
        onTextChanged: page.controller.bankText = text
        onAccepted: page.checkRequested()
    }

    Row {
        id: place
        width: parent.width
        spacing: AppDimens.spaceL

        CustomTextField {
            objectName: "cityField"
            width: (place.width - place.spacing) / 2
            label: qsTrId("city")
            hint: qsTrId("enterCityName")
            field.Accessible.name: qsTrId("city")
            field.Accessible.description: qsTrId("enterCityName")
            onTextChanged: page.controller.cityText = text
            onAccepted: page.checkRequested()
        }

        CustomTextField {
            objectName: "countryField"
            width: (place.width - place.spacing) / 2
            label: qsTrId("country")
            hint: qsTrId("countryHint")
            inputFormatters: [UpperCaseTextFormatter {}]
            maxLength: 2
            field.Accessible.name: qsTrId("country")
            field.Accessible.description: qsTrId("countryHint")
            onTextChanged: page.controller.countryText = text
            onAccepted: page.checkRequested()
        }
    }

    results: Component {
        // The list, and under it the line that says how many records it leaves out.
        Item {
            FocusFollower {
                flickable: resultList
            }
            ListView {
                id: resultList
                objectName: "swiftList"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: leftOut.top
                clip: true
                spacing: AppDimens.spaceM
                boundsBehavior: Flickable.StopAtBounds
                model: page.controller.swiftList
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                delegate: ResultCard {
                    required property var modelData
                    required property int index
                    objectName: "swiftCard" + index
                    width: ListView.view.width
                    height: implicitHeight
                    rows: modelData
                    report: () => page.controller.reportText(index)
                    onShareRequested: Utils.shareContent(page.controller.reportText(index))
                }
            }
            LeftOutNote {
                id: leftOut
                objectName: "leftOutNote"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                count: page.controller.leftOutCount
            }
        }
    }
}
