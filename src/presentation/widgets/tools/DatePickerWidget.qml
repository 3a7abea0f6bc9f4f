import QtQuick
import QtQuick.Controls
import Kelvo.Theme
import Kelvo.Controls

// A date field: the grey caption over a read-only field that shows the chosen date as
// "yyyy-MM-dd" (nothing before the first choice) with the calendar glyph at its end. A click,
// Space or Alt+Down asks for the picker (`pickRequested`); the owner opens it and hands the
// confirmed date back through `setDate`, which also reports it through `dateChanged`.
Column {
    id: root

    property string label
    // A text field is no Control and has no `mirrored`; the inherited mirroring says the direction.
    readonly property bool rightToLeft: root.LayoutMirroring.enabled
    readonly property alias text: field.text
    readonly property alias field: field

    signal pickRequested()
    signal dateChanged(string date)
    // Enter in the field.
    signal accepted()

    function setDate(date: string) {
        field.text = date;
        root.dateChanged(date);
    }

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

    FormattedTextField {
        id: field
        width: root.width
        readOnly: true
        // Room for the glyph at the end side, which is the left in right-to-left languages.
        readonly property real glyphRoom: AppDimens.spaceXl + calendar.width + AppDimens.spaceS
        leftPadding: root.rightToLeft ? field.glyphRoom : AppDimens.spaceXl
        rightPadding: root.rightToLeft ? AppDimens.spaceXl : field.glyphRoom
        Accessible.role: Accessible.EditableText
        Accessible.name: root.label
        Accessible.description: text
        ToolTip.visible: hovered && root.label.length > 0
        ToolTip.text: root.label
        ToolTip.delay: 600
        hoverEnabled: true
        Keys.onSpacePressed: root.pickRequested()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)) {
                root.pickRequested();
                event.accepted = true;
            }
        }
        onAccepted: root.accepted()

        Icon {
            id: calendar
            objectName: "calendarGlyph"
            // Placed by x: the icon keeps its own drawing unmirrored, so its anchors would not mirror.
            x: root.rightToLeft ? AppDimens.spaceXl : field.width - width - AppDimens.spaceXl
            anchors.verticalCenter: parent.verticalCenter
            glyph: Glyphs.calendar
            size: AppDimens.iconS
            color: Theme.palette.secondaryText
        }

        // The whole field answers a click, not only its text.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                field.forceActiveFocus(Qt.MouseFocusReason);
                root.pickRequested();
            }
        }
    }
}
