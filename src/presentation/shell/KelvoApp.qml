import QtQuick
import QtQuick.Controls

// The root view: the one window. Pages arrive through the route table.
ApplicationWindow {
    id: window

    width: 1024
    height: 700
    minimumWidth: 1024
    minimumHeight: 700
    title: "KELVO"
    visible: false
}
