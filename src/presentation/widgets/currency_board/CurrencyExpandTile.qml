pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme

// The drawer's display-currency entry: a money icon and a title that expand to one check box per
// currency. Ticking a row reports its value; unticking does nothing, so one row is always ticked.
Column {
    id: root

    property string title: ""
    property int selected: CurrencyConvertorType.Dollar
    property bool expanded: false
    signal chosen(int type)

    readonly property var choices: [
        { value: CurrencyConvertorType.Kelvo, name: qsTrId("currencyKelvo") },
        { value: CurrencyConvertorType.Euro, name: qsTrId("currencyEuro") },
        { value: CurrencyConvertorType.Aed, name: qsTrId("currencyAed") },
        { value: CurrencyConvertorType.Tether, name: qsTrId("currencyTether") },
        { value: CurrencyConvertorType.Dollar, name: qsTrId("currencyDollar") }
    ]

    ItemDelegate {
        id: header
        objectName: "expandHeader"
        width: root.width
        height: AppDimens.controlHeight
        Accessible.name: root.title
        Accessible.role: Accessible.ButtonMenu
        Accessible.onPressAction: header.clicked()
        onClicked: root.expanded = !root.expanded

        contentItem: Row {
            spacing: AppDimens.spaceM
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "$"
                font.family: Theme.latinFamily
                font.bold: true
                font.pixelSize: AppDimens.iconS
                color: Theme.textColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.pixelSize: AppDimens.fontM
                font.weight: Font.Medium
                color: Theme.textColor
            }
        }
        background: Rectangle { color: header.hovered || header.visualFocus ? Theme.palette.hoverOverlay : "transparent" }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: AppDimens.spaceM
            anchors.verticalCenter: parent.verticalCenter
            text: root.expanded ? "\u25B4" : "\u25BE"
            color: Theme.textColor
            font.pixelSize: AppDimens.fontM
        }
    }

    Repeater {
        model: root.expanded ? root.choices : []
        delegate: CheckBox {
            id: row
            required property var modelData
            objectName: "currencyRow"
            width: root.width
            height: AppDimens.controlHeight * 0.9
            leftPadding: AppDimens.spaceL
            rightPadding: AppDimens.spaceL
            text: modelData.name
            checked: modelData.value === root.selected
            font.pixelSize: AppDimens.fontS
            Accessible.name: modelData.name
            Accessible.onPressAction: {
                row.toggle();
                row.toggled();
            }
            // Ticking reports the value; unticking is undone at once, as one row stays ticked.
            onToggled: {
                if (checked)
                    root.chosen(modelData.value);
                checked = Qt.binding(() => row.modelData.value === root.selected);
            }
            // Drawn here rather than by the style: the style's check-mark picture is never released.
            // Placed by hand, so mirrored by hand: the box stays at the reading start.
            indicator: Rectangle {
                x: row.mirrored ? row.width - width - row.rightPadding : row.leftPadding
                y: (row.height - height) / 2
                width: AppDimens.iconS
                height: width
                radius: 3
                color: row.checked ? Theme.palette.deepPurpleAccent : "transparent"
                border.width: row.checked ? 0 : 2
                border.color: row.visualFocus ? Theme.palette.accentViolet : Theme.palette.secondaryText
                Text {
                    anchors.centerIn: parent
                    visible: row.checked
                    text: "\u2713"
                    color: Theme.palette.onAccent
                    font.pixelSize: parent.width * 0.8
                    font.bold: true
                }
            }
            contentItem: Text {
                leftPadding: row.mirrored ? 0 : row.indicator.width + row.spacing
                rightPadding: row.mirrored ? row.indicator.width + row.spacing : 0
                text: row.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: row.font
                color: Theme.textColor
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
