import QtQuick
import QtQuick.Controls

// A drop-down that shows the entry at `chosenIndex`, which its owner works out from the choice it
// holds. A ComboBox handed a new list (the texts of another language, a refreshed list) jumps to
// its first entry after its bindings have run, and an index bound to it is not asked again while
// the chosen entry keeps its place in the new list: here it is asked again.
ComboBox {
    id: root

    property int chosenIndex: -1

    currentIndex: chosenIndex
    onModelChanged: currentIndex = Qt.binding(() => root.chosenIndex)
}
