import QtQuick
import Kelvo.Theme
import Kelvo.Controls

// One heading or paragraph of a legal page: selectable, wrapping, aligned to the reading start.
TextEdit {
    property bool heading: false

    width: parent ? parent.width : implicitWidth
    readOnly: true
    selectByMouse: true
    wrapMode: Text.Wrap
    textFormat: TextEdit.PlainText
    horizontalAlignment: Text.AlignLeft
    color: Theme.textColor
    font.pixelSize: heading ? Theme.textTheme.headlineSmall.size : Theme.textTheme.bodyLarge.size
    font.weight: heading ? Theme.textTheme.headlineSmall.weight : Theme.textTheme.bodyLarge.weight
    Accessible.role: heading ? Accessible.Heading : Accessible.Paragraph
    Accessible.name: text

    TextContextMenu {}
}
