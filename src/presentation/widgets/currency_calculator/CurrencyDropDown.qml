pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

// A labelled list of currency symbols. Each symbol is offered once, at its first place; `value`
// shows as chosen only when it is offered. Typing a symbol's first letters jumps to it.
Column {
    id: root

    property var items: []
    property string value
    property string label
    property bool isLoading: false
    property string accessibleName: label
    readonly property alias comboBox: combo
    readonly property var entries: items.filter((symbol, index) => items.indexOf(symbol) === index)

    signal chosen(string symbol)

    spacing: AppDimens.space2xs

    Text {
        width: root.width
        text: root.label
        color: Theme.palette.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: AppDimens.fontS
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    // A symbol comes from the server: a few dozen characters are shown at most, never the whole
    // of an overlong one.
    function shown(symbol: string): string {
        return TextCut.cut(symbol, 64);
    }

    BoundComboBox {
        id: combo
        width: root.width
        model: root.entries
        chosenIndex: root.entries.indexOf(root.value)
        displayText: currentIndex >= 0 ? root.shown(currentText) : ""
        font.family: Theme.latinFamily
        font.pixelSize: AppDimens.fontM
        leftPadding: AppDimens.spaceXl
        rightPadding: AppDimens.spaceXl + (indicator ? indicator.width : 0)
        topPadding: AppDimens.spaceL
        bottomPadding: AppDimens.spaceL
        focusPolicy: Qt.StrongFocus
        // The shown choice, centred and in the theme's colour (the style's own is dark on dark).
        contentItem: Text {
            text: combo.displayText
            font: combo.font
            color: Theme.textColor
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        Accessible.name: root.accessibleName
        ToolTip.visible: hovered && !popup.visible && root.accessibleName.length > 0
        ToolTip.text: root.accessibleName
        ToolTip.delay: 600

        onActivated: index => root.chosen(root.entries[index])

        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string modelData
            width: ListView.view ? ListView.view.width : combo.width
            highlighted: combo.highlightedIndex === index
            font: combo.font
            text: root.shown(modelData)
            contentItem: Text {
                text: entry.text
                font: entry.font
                color: Theme.textColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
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

        LoadingSpinner {
            objectName: "currencySpinner"
            anchors.centerIn: parent
            width: 20
            height: 20
            color: Theme.palette.secondaryText
            visible: root.isLoading
        }
    }
}
