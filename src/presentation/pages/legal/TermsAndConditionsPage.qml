import QtQuick

// The terms of use.
LegalPage {
    objectName: "termsPage"
    pageTitle: qsTrId("termsAndConditions")

    LegalText { heading: true; text: qsTrId("termsTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("termsDescription") }
    Item { width: 1; height: 24 }
    LegalText { heading: true; text: qsTrId("noFinancialAdviceTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("noFinancialAdviceText") }
    Item { width: 1; height: 24 }
    LegalText { heading: true; text: qsTrId("informationalPurposeTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("informationalPurposeText") }
}
