pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The BIN checker: the number field that turns Persian and Arabic digits into ASCII as they are
// typed, Check, and one card per record of the service's answer, in its order.
CheckerPage {
    id: page

    required property BinCheckerPageController controller

    objectName: "binCheckerPage"
    pageTitle: qsTrId("binPlain")
    isLoading: page.controller.isLoading
    placeholderCount: 10
    placeholderHeight: AppDimens.binPlaceholderHeight
    onCheckRequested: page.controller.validForm()

    Text {
        width: parent.width
        text: qsTrId("enterBin")
        font.bold: true
        font.family: Theme.fontFamily
        font.pixelSize: AppDimens.fontM
        color: Theme.palette.secondaryText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }

    Form {
        id: form
        objectName: "form"
        width: parent.width

        CustomTextFormField {
            objectName: "binField"
            width: form.width
            hint: qsTrId("binHint")
            keyboardType: Qt.ImhDigitsOnly
            inputFormatters: [DigitEnglishFormatter {}]
            validator: text => page.controller.validateBin(text)
            field.Accessible.name: qsTrId("enterBin")
            onTextChanged: page.controller.binText = text
            onAccepted: page.checkRequested()
        }
    }

    Component.onCompleted: page.controller.formKey = form

    results: Component {
        // The list, and under it the line that says how many records it leaves out.
        Item {
            FocusFollower {
                flickable: resultList
            }
            ListView {
                id: resultList
                objectName: "binList"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: leftOut.top
                clip: true
                spacing: AppDimens.spaceM
                boundsBehavior: Flickable.StopAtBounds
                model: page.controller.binList
                ScrollBar.vertical: ScrollBar {}
                delegate: ResultCard {
                    required property var modelData
                    required property int index
                    objectName: "binCard" + index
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
