pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// A grey caption over a drop-down across the width. `entries` are [{text, value}] in the order
// they are offered; the field shows the entry whose value equals `value`, or `hint` when none
// does. Choosing an entry reports its value; the choice itself stays with the owner of `value`.
Column {
    id: root

    property string label
    property string hint
    property var entries: []
    property var value
    readonly property alias comboBox: combo
    readonly property int chosenIndex: {
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].value === value)
                return i;
        }
        return -1;
    }

    signal chosen(var value)
    // Enter or Return while the list is closed (while it is open, they choose an entry).
    signal accepted()

    spacing: AppDimens.space2xs

    Text {
        width: root.width
        text: root.label
        color: Theme.palette.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: AppDimens.fontS
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }

    BoundComboBox {
        id: combo
        objectName: "comboBox"
        width: root.width
        model: root.entries
        textRole: "text"
        chosenIndex: root.chosenIndex
        displayText: currentIndex >= 0 ? currentText : root.hint
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontM
        leftPadding: AppDimens.spaceXl
        rightPadding: AppDimens.spaceXl + (indicator ? indicator.width : 0)
        topPadding: AppDimens.spaceL
        bottomPadding: AppDimens.spaceL
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        contentItem: Text {
            objectName: "shown"
            text: combo.displayText
            font.family: combo.currentIndex >= 0 ? Theme.latinFamily : Theme.fontFamily
            font.pixelSize: combo.currentIndex >= 0 ? AppDimens.fontM : AppDimens.fontS
            color: combo.currentIndex >= 0 ? Theme.textColor : Theme.palette.secondaryText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        Accessible.name: root.label
        Accessible.description: combo.displayText
        ToolTip.visible: hovered && !popup.visible
        ToolTip.text: root.label
        ToolTip.delay: 600

        Keys.onReturnPressed: event => combo.enterPressed(event)
        Keys.onEnterPressed: event => combo.enterPressed(event)
        function enterPressed(event) {
            event.accepted = !popup.visible;
            if (event.accepted)
                root.accepted();
        }

        // The chosen index follows `value`; a choice is reported, and the binding put back.
        onActivated: index => {
            root.chosen(root.entries[index].value);
            currentIndex = Qt.binding(() => root.chosenIndex);
        }

        delegate: ItemDelegate {
            id: entry
            required property int index
            required property var modelData
            objectName: "entry" + index
            width: ListView.view ? ListView.view.width : combo.width
            highlighted: combo.highlightedIndex === index
            font: combo.font
            text: modelData.text
            Accessible.name: text
            contentItem: Text {
                text: entry.text
                font: entry.font
                color: Theme.textColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
            }
            // The entry under the keys or the pointer on the panel colour, not the accent: the
            // text colour reads on the violet at under 3:1 in the dark theme and 4:1 in the light.
            background: Rectangle {
                color: entry.highlighted || entry.hovered ? Theme.palette.panel : "transparent"
            }
        }

        indicator: DropDownIndicator {
            x: combo.mirrored ? AppDimens.spaceL : combo.width - width - AppDimens.spaceL
            y: (combo.height - height) / 2
        }

        background: Rectangle {
            radius: AppDimens.spaceXl
            color: Theme.palette.fieldFill
            border.width: combo.visualFocus ? 2 * AppDimens.borderThin : AppDimens.borderThin
            border.color: combo.visualFocus ? Theme.palette.accentViolet : Theme.palette.fieldBorder
        }
    }
}
