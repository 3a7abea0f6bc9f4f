pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The VAT look-up: the member state (required), the rate category, the two dates picked on
// wheels, Check, and one card per rate of the answer with its category on two lines. Enter in
// any field checks.
CheckerPage {
    id: page

    required property VatCheckerPageController controller

    objectName: "vatCheckerPage"
    pageTitle: qsTrId("vatPlain")
    titleMinimumPixelSize: 12
    isLoading: page.controller.isLoading
    placeholderCount: 10
    placeholderHeight: AppDimens.binPlaceholderHeight
    onCheckRequested: page.controller.check()

    ToolDropDown {
        objectName: "countryDropDown"
        width: parent.width
        label: qsTrId("selectCountry")
        hint: qsTrId("chooseCountry") + "*"
        // (Qt 6.4 describes a QVariantList to the QML tools without the array methods the engine
        // gives it.)
        entries: page.controller.countryEntries.map(entry => ({ text: entry.text, value: entry.code })) // qmllint disable type
        value: page.controller.selectedCountry
        onChosen: code => page.controller.onCountryChange(code)
        onAccepted: page.checkRequested()
    }

    ToolDropDown {
        objectName: "vatTypeDropDown"
        width: parent.width
        label: qsTrId("selectTaxType")
        hint: qsTrId("chooseTaxType")
        entries: page.controller.vatTypeEntries
        value: page.controller.selectedVatType
        onChosen: type => page.controller.onVatTypeChange(type)
        onAccepted: page.checkRequested()
    }

    Row {
        id: dates
        width: parent.width
        spacing: AppDimens.spaceL

        DatePickerWidget {
            id: minDate
            objectName: "minDateField"
            width: (dates.width - dates.spacing) / 2
            label: qsTrId("minDate")
            onPickRequested: page.pick(minDate)
            onDateChanged: date => page.controller.onMinDateChanged(date)
            onAccepted: page.checkRequested()
        }

        DatePickerWidget {
            id: maxDate
            objectName: "maxDateField"
            width: (dates.width - dates.spacing) / 2
            label: qsTrId("maxDate")
            onPickRequested: page.pick(maxDate)
            onDateChanged: date => page.controller.onMaxDateChanged(date)
            onAccepted: page.checkRequested()
        }
    }

    // One sheet serves both date fields: it writes into the field that opened it.
    DatePickerSheet {
        id: picker
        objectName: "datePicker"
        property DatePickerWidget target: null
        onConfirmed: date => {
            if (target)
                target.setDate(date);
        }
    }

    function pick(field: DatePickerWidget) {
        picker.target = field;
        picker.openFor(field.text);
    }

    results: Component {
        // The list, and under it the line that says how many records it leaves out.
        Item {
            FocusFollower {
                flickable: resultList
            }
            ListView {
                id: resultList
                objectName: "vatList"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: leftOut.top
                clip: true
                spacing: AppDimens.spaceM
                boundsBehavior: Flickable.StopAtBounds
                model: page.controller.vatList
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                delegate: ResultCard {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: "vatCard" + index
                    width: ListView.view.width
                    height: implicitHeight
                    rows: modelData.rows
                    report: () => page.controller.reportText(index)
                    onShareRequested: Utils.shareContent(page.controller.reportText(index))

                    footer: Column {
                        objectName: "categoryBlock"
                        width: parent ? parent.width : 0
                        // Six pixels above and below, two between label and value: fixed figures,
                        // not tokens, which scale with the window (spaceXs is 7 on a desktop).
                        topPadding: 6
                        bottomPadding: 6
                        spacing: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Category: " + categoryValue.text

                        Text {
                            objectName: "categoryLabel"
                            width: parent.width
                            text: "Category:"
                            textFormat: Text.PlainText
                            font.bold: true
                            font.family: Theme.latinFamily
                            font.pixelSize: AppDimens.fontS
                            color: Theme.textColor
                        }

                        TextEdit {
                            id: categoryValue
                            objectName: "categoryValue"
                            width: parent.width
                            // Laid out up to 500 characters, like a row's value: a server's text can be
                            // megabytes long.
                            text: TextCut.cut(card.modelData.category, 500)
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            selectByMouse: true
                            selectByKeyboard: true
                            activeFocusOnPress: true
                            wrapMode: TextEdit.Wrap
                            horizontalAlignment: TextEdit.AlignLeft
                            font.family: Theme.latinFamily
                            font.pixelSize: AppDimens.fontS
                            color: Theme.textColor
                            selectionColor: Theme.palette.accentViolet
                            selectedTextColor: Theme.palette.onAccent
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Category: " + text

                            TextContextMenu {}
                        }
                    }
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
