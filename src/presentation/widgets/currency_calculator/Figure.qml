import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// A shown figure: bold Latin digits that can be selected and copied (Ctrl+C, or Copy in its
// menu, which takes the whole figure when nothing is selected), read out with its caption.
// Given a width to keep to, a figure too wide for it is drawn smaller, down to a least size, and
// only then cut with "…"; a cut figure stays whole in its tooltip, its spoken name and its Copy.
TextEdit {
    id: root

    property string caption
    // The figure in full; what is drawn is this, shrunk or cut to fitWidth.
    property string value
    // The widest the figure may be drawn; 0 leaves it as wide as it is.
    property real fitWidth: 0
    // The size the figure is drawn at when it fits, and the least it shrinks to before it is cut.
    property real fullPixelSize: AppDimens.fontM
    property real minimumPixelSize: AppDimens.fontXs
    // True while the figure is drawn cut.
    readonly property bool cut: text !== value

    // The edit's own width beyond its text (the cursor's pixel), kept free.
    readonly property real _room: fitWidth - 2

    TextMetrics {
        id: atFullSize
        font.family: root.font.family
        font.weight: root.font.weight
        font.pixelSize: root.fullPixelSize
        text: root.value
    }
    TextMetrics {
        id: asDrawn
        font: root.font
        text: root.value
        elide: Qt.ElideRight
        elideWidth: Math.max(0, root._room)
    }

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    text: root.fitWidth > 0 && asDrawn.advanceWidth > root._room ? asDrawn.elidedText : root.value
    font.family: Theme.latinFamily
    font.weight: Font.Bold
    // The glyphs narrow in step with the size, so the size that fits is found in one step.
    font.pixelSize: root.fitWidth <= 0 || atFullSize.advanceWidth <= root._room ? root.fullPixelSize
        : Math.max(root.minimumPixelSize, Math.floor(root.fullPixelSize * root._room / atFullSize.advanceWidth))
    selectionColor: Theme.palette.accentViolet
    selectedTextColor: Theme.palette.onAccent
    horizontalAlignment: Text.AlignRight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.caption === "" ? root.value : root.caption + " " + root.value

    ToolTip.visible: root.cut && hover.hovered
    ToolTip.text: root.value
    ToolTip.delay: 600

    HoverHandler {
        id: hover
    }

    TextContextMenu {
        wholeText: function() { return root.value; }
    }
}
