import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The display-currency drop-down: the five currencies in menu order, each by its localized name.
// It shows `selected` and hands every choice to `changed`; the caller decides what it does.
BoundComboBox {
    id: root

    property int selected: CurrencyConvertorType.Dollar
    signal chosen(int type)

    readonly property var choices: [
        { value: CurrencyConvertorType.Kelvo, name: qsTrId("currencyKelvo") },
        { value: CurrencyConvertorType.Euro, name: qsTrId("currencyEuro") },
        { value: CurrencyConvertorType.Aed, name: qsTrId("currencyAed") },
        { value: CurrencyConvertorType.Tether, name: qsTrId("currencyTether") },
        { value: CurrencyConvertorType.Dollar, name: qsTrId("currencyDollar") }
    ]

    model: choices
    textRole: "name"
    valueRole: "value"
    // Found in the list itself: indexOfValue() is asked before the box has read its model, and
    // the binding would not run again while the stored value stays the same, leaving it blank.
    chosenIndex: choices.findIndex(choice => choice.value === selected)
    implicitHeight: AppDimens.controlHeight
    font.pixelSize: AppDimens.fontM
    Accessible.name: qsTrId("currencyType")
    ToolTip.visible: hovered && !popup.visible
    ToolTip.text: qsTrId("currencyType")
    ToolTip.delay: 600

    onActivated: index => root.chosen(choices[index].value)

    // Drawn here rather than by the style: the style's arrow picture is never released.
    indicator: Text {
        x: root.mirrored ? root.leftPadding : root.width - width - root.rightPadding
        y: (root.height - height) / 2
        text: "\u25BE"
        color: Theme.textColor
        font.pixelSize: AppDimens.fontL
    }

    background: Rectangle {
        radius: AppDimens.spaceS
        color: Theme.palette.fieldFill
        border.width: AppDimens.borderThin
        border.color: Theme.palette.fieldBorder
    }
}
