import QtQuick
import QtQuick.Controls.Basic
import Kelvo.Theme
import Kelvo.Controls

// A shown figure: bold Latin digits that can be selected and copied (Ctrl+C, or Copy in its
// menu, which takes the whole figure when nothing is selected; a double click selects it whole),
// read out with its caption.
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
    // The figure's width when drawn whole at full size, whatever it is drawn at now.
    readonly property real fullWidth: fullSizeProbe.implicitWidth

    // The room for the glyphs: fitWidth less what the edit adds to them (its cursor's pixel and
    // the rounding), as measured on the figure at full size. A row laid out at its implicit width
    // hands the figure exactly its own width; measured any looser, the figure would shrink there
    // for a moment, and a layout keeps the size its items had during its own pass.
    readonly property real _room: fitWidth - (fullSizeProbe.implicitWidth - atFullSize.advanceWidth)
    // A fraction of a pixel: the widths handed down through a layout are sums and differences.
    readonly property real _slack: 0.5

    TextEdit {
        id: fullSizeProbe
        visible: false
        textFormat: TextEdit.PlainText
        text: root.value
        font.family: root.font.family
        font.weight: root.font.weight
        font.pixelSize: root.fullPixelSize
    }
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
    text: root.fitWidth > 0 && asDrawn.advanceWidth > root._room + root._slack ? asDrawn.elidedText : root.value
    font.family: Theme.latinFamily
    font.weight: Font.Bold
    // The glyphs narrow in step with the size, so the size that fits is found in one step.
    font.pixelSize: root.fitWidth <= 0 || atFullSize.advanceWidth <= root._room + root._slack ? root.fullPixelSize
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
    // A double click takes the whole figure, not the digits between its separators: it is
    // copied to be pasted whole.
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onDoubleTapped: root.selectAll()
    }

    TextContextMenu {
        wholeText: function() { return root.value; }
    }
}
