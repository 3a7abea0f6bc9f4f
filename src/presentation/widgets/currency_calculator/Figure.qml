import QtQuick
import Kelvo.Theme
import Kelvo.Controls

// A shown figure: bold Latin digits that can be selected and copied (Ctrl+C, or Copy in its
// menu, which takes the whole figure when nothing is selected), read out with its caption.
TextEdit {
    id: root

    property string caption

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    font.family: Theme.latinFamily
    font.weight: Font.Bold
    selectionColor: Theme.palette.accentViolet
    selectedTextColor: Theme.palette.onAccent
    horizontalAlignment: Text.AlignRight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.caption + " " + root.text

    TextContextMenu {}
}
