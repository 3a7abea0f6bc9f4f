pragma ComponentBehavior: Bound
import QtQuick
import Kelvo.Theme

// The stored day so far of one board currency: for its price, buy ("High") and sell ("Low")
// figures, the first, highest, lowest and latest value received today with the time of each. The
// figures are in Kelvo as the service sent them, whatever the display currency.
Rectangle {
    id: root

    // The board controller's todayHistory: one map per figure.
    required property var rows

    implicitHeight: column.implicitHeight + 2 * AppDimens.spaceM
    radius: AppDimens.spaceM
    color: Theme.palette.panel
    border.width: AppDimens.borderThin
    border.color: Theme.palette.cardOutline

    function captionOf(key: string): string {
        return key === "high" ? qsTrId("high") : key === "low" ? qsTrId("low") : qsTrId("historyPrice");
    }
    function point(label: string, value: var): string {
        return label + " " + value.value + " (" + value.time + ")";
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: AppDimens.spaceM
        spacing: AppDimens.space2xs

        Text {
            objectName: "todayTitle"
            width: parent.width
            // The stored figures are the service's own, in Kelvo, whatever the sheet quotes in.
            text: qsTrId("todayHistory") + " (KELVO)"
            horizontalAlignment: Text.AlignLeft
            font.bold: true
            font.pixelSize: AppDimens.fontM
            color: Theme.textColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.rows
            delegate: TextEdit {
                required property var modelData
                objectName: "todayRow"
                width: column.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                horizontalAlignment: Text.AlignLeft
                text: root.captionOf(modelData.caption) + " : "
                      + [root.point(qsTrId("historyFirst"), modelData.first),
                         root.point(qsTrId("historyHighest"), modelData.high),
                         root.point(qsTrId("historyLowest"), modelData.low),
                         root.point(qsTrId("historyLatest"), modelData.latest)].join(" · ")
                color: Theme.textColor
                font.pixelSize: AppDimens.fontXs
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
