pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kelvo.Theme
import Kelvo.Controls

// The frame every bottom sheet shares: it slides up from the window's bottom edge over the dimmed
// page and is `sheetHeight` tall (never taller than the window). Children go into the sheet.
// A click on the dimmed page, Esc and a downward drag close it like the content's own close
// button (`close()`); `closed` follows once it has slid away, and keyboard focus is back where it
// was before the sheet opened.
T.Popup {
    id: sheet

    property real sheetHeight: parent ? parent.height / 2 : 0
    property real cornerRadius: AppDimens.spaceXl
    property color color: Theme.current.bottomSheetBackgroundColor

    // 0 closed, 1 fully up: the slide and the dimming both follow it.
    property real shown: 0
    // How far a drag has pulled the sheet below its place.
    property real dragOffset: 0
    property Item _focusBefore: null
    // Nothing beneath the sheet reacts to the pointer while it is open.
    readonly property OverlayInputGuard _inputGuard: OverlayInputGuard { popup: sheet }
    // Whether its focus ring showed: the keyboard opened the sheet.
    property bool _ringBefore: false

    // A drag further than this, or a downward fling, closes the sheet; a shorter one springs back.
    readonly property real _closeDistance: height / 4
    readonly property real _flingVelocity: 700

    parent: T.Overlay.overlay
    x: 0
    y: parent ? parent.height - height * shown + dragOffset : 0
    width: parent ? parent.width : 0
    height: parent ? Math.min(sheetHeight, parent.height) : sheetHeight
    padding: 0
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    // The window's focus item is read before the sheet takes focus, so it can be handed back.
    onAboutToShow: {
        settle.stop();
        dragOffset = 0;
        _focusBefore = sheet.background.Window.activeFocusItem;
        // A plain item (a board tile) draws its ring whenever it has the focus.
        const control = _focusBefore as T.Control;
        _ringBefore = control ? control.visualFocus : !!(_focusBefore && _focusBefore.activeFocus);
    }
    // Opened from the keyboard, the ring moves into the sheet with the keys.
    onOpened: {
        const inside = sheet.background.Window.activeFocusItem;
        if (_ringBefore && inside && inside !== _focusBefore) {
            inside.focus = false;
            inside.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    onClosed: {
        dragOffset = 0;
        const before = _focusBefore;
        _focusBefore = null;
        // A ring that showed before the sheet opened shows again: the keys are back there.
        if (before && before.visible) {
            // It may hold the focus again already, without its ring: given anew.
            if (before.activeFocus)
                before.focus = false;
            before.forceActiveFocus(_ringBefore ? Qt.TabFocusReason : Qt.PopupFocusReason);
        }
    }

    enter: Transition {
        NumberAnimation { property: "shown"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "shown"; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    T.Overlay.modal: Rectangle {
        objectName: "sheetDimmer"
        color: Theme.palette.scrim
        opacity: sheet.shown
    }

    NumberAnimation {
        id: settle
        target: sheet
        property: "dragOffset"
        to: 0
        duration: 150
        easing.type: Easing.OutCubic
    }

    background: Item {
        clip: true

        // Only the top corners are round: the rectangle reaches below the sheet's bottom edge.
        Rectangle {
            width: parent.width
            height: parent.height + sheet.cornerRadius
            radius: sheet.cornerRadius
            color: sheet.color
        }

        // Drags on the sheet itself; controls and scrolling areas in the content keep theirs.
        DragHandler {
            objectName: "sheetDrag"
            target: null
            xAxis.enabled: false
            onTranslationChanged: {
                if (active)
                    sheet.dragOffset = Math.max(0, translation.y);
            }
            onActiveChanged: {
                if (active) {
                    settle.stop();
                    return;
                }
                if (sheet.dragOffset > sheet._closeDistance || centroid.velocity.y > sheet._flingVelocity)
                    sheet.close();
                else
                    settle.start();
            }
        }
    }
}
