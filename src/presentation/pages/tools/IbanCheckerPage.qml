pragma ComponentBehavior: Bound
import QtQuick
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The IBAN checker: the upper-casing account-number field, Check, and the card with the
// service's verdict, its eight rows and the share button.
CheckerPage {
    id: page

    required property IbanCheckerPageController controller

    objectName: "ibanCheckerPage"
    pageTitle: qsTrId("ibanPlain")
    isLoading: page.controller.isLoading
    placeholderCount: 1
    placeholderHeight: AppDimens.ibanPlaceholderHeight
    onCheckRequested: page.controller.validForm()

    Text {
        width: parent.width
        text: qsTrId("enterIban")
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
            objectName: "ibanField"
            width: form.width
            hint: qsTrId("ibanHint")
            inputFormatters: [UpperCaseTextFormatter {}]
            validator: text => page.controller.validateIban(text)
            field.Accessible.name: qsTrId("enterIban")
            onTextChanged: page.controller.ibanText = text
            onAccepted: page.checkRequested()
        }
    }

    Component.onCompleted: page.controller.formKey = form

    results: Component {
        Flickable {
            id: resultView
            contentHeight: card.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ResultCard {
                id: card
                objectName: "ibanCard"
                width: parent.width
                height: implicitHeight
                visible: page.controller.showResult
                rows: page.controller.resultRows
                report: () => page.controller.reportText()
                onShareRequested: Utils.shareContent(page.controller.reportText())

                StatusBanner {
                    objectName: "banner"
                    width: parent.width
                    valid: page.controller.isValid
                }
            }

            FocusFollower {
                flickable: resultView
            }
        }
    }
}
