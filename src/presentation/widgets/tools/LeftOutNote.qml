import QtQuick
import Kelvo.Theme

// The line under a checker's list that says how many records of the answer it does not show;
// nothing at all when it shows them all.
Text {
    // How many records were left out.
    property int count: 0

    visible: count > 0
    height: visible ? implicitHeight + 2 * AppDimens.spaceM : 0
    topPadding: AppDimens.spaceM
    bottomPadding: AppDimens.spaceM
    // Latin digits with comma grouping, in every language; no text to fill while nothing is left
    // out.
    text: count > 0 ? qsTrId("resultsNotShown").arg(Number(count).toLocaleString(Qt.locale("en_US"), "f", 0)) : ""
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: AppDimens.fontS
    color: Theme.palette.secondaryText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
