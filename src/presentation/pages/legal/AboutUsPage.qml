import QtQuick

// About the program, with its disclaimer and purpose.
LegalPage {
    objectName: "aboutUsPage"
    pageTitle: qsTrId("aboutUs")

    Item { width: 1; height: 16 }
    LegalText { heading: true; text: qsTrId("aboutUsTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("aboutUsDescription") }
    Item { width: 1; height: 24 }
    LegalText { heading: true; text: qsTrId("disclaimerTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("disclaimerText") }
    Item { width: 1; height: 24 }
    LegalText { heading: true; text: qsTrId("appPurposeTitle") }
    Item { width: 1; height: 16 }
    LegalText { text: qsTrId("appPurposeText") }
}
