import QtQuick
import Kelvo.Theme

// One glyph of the icon font, `size` pixels square. Icons never mirror in right-to-left layouts.
Item {
    id: root

    property string glyph
    property real size: AppDimens.iconM
    property color color: Theme.textColor

    implicitWidth: size
    implicitHeight: size
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Text {
        anchors.centerIn: parent
        text: root.glyph
        textFormat: Text.PlainText
        color: root.color
        font.family: Theme.iconFamily
        font.pixelSize: Math.max(1, Math.round(root.size))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
