pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelvo.Theme
import Kelvo.Controls

// The edit menu of the item it is placed in, opened by a right-click, or by the Menu key or
// Shift+F10 while that item has the keys. On a text field: Cut, Copy, Paste and Select All, each
// enabled only when it can act. On a read-only text: Copy alone, which takes the selection, or
// the whole text when nothing is selected. On any other item (a board tile, a result card):
// Copy alone, with the text that `wholeText` gives. The menu reads in the language's direction
// wherever it is placed, also inside a card that keeps its figures left to right.
Item {
    id: root

    // A function answering what Copy takes when nothing is selected; the item's text when unset.
    property var wholeText: null

    // The served item: a TextField, TextInput or TextEdit, or any other item.
    readonly property var target: parent
    readonly property bool isText: !!target && target.selectedText !== undefined
    readonly property bool editable: isText && target.readOnly === false
    readonly property bool hasSelection: isText && target.selectedText.length > 0
    // Qt 6.4 describes the application object to the QML tools without its layout direction.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
    // The menu, made the first time it opens: a window holds far more values than menus opened.
    property Menu menu: null
    property bool _targetHadKeys: false

    anchors.fill: parent

    // Opens the menu with its corner at (x, y) of the served item, on the reading side of it.
    // From the keyboard, the first item that can act is highlighted, so Enter takes it.
    function openAt(x: real, y: real, byKeyboard: bool) {
        if (!root.menu)
            root.menu = menuComponent.createObject(root) as Menu;
        // The keys go to the item the menu serves, as a click would give them, so its keys
        // (Ctrl+C on a tile) and its focus ring follow the menu.
        if (!root.target.activeFocus && (root.isText || root.target.activeFocusOnTab))
            root.target.forceActiveFocus(Qt.MouseFocusReason);
        root._targetHadKeys = root.target.activeFocus;
        const menu = root.menu;
        menu.popup(root, root.rightToLeft ? x - menu.width : x, y);
        if (byKeyboard) {
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i);
                if (entry && entry.enabled && entry.visible) {
                    menu.currentIndex = i;
                    break;
                }
            }
        }
    }

    function openAtCaret() {
        if (root.isText) {
            const caret = root.target.cursorRectangle;
            root.openAt(caret.x, caret.y + caret.height, true);
        } else {
            root.openAt(root.width / 2, root.height / 2, true);
        }
    }

    function copy() {
        const whole = root.wholeText;
        if (root.hasSelection)
            root.target.copy();
        else if (typeof whole === "function")
            Clipboard.setText(String(whole()));
        else
            Clipboard.setText(String(root.target.text));
    }

    // Taking the press for itself, so that the item below (a card around a value) opens no menu
    // of its own as well.
    TapHandler {
        acceptedButtons: Qt.RightButton
        gesturePolicy: TapHandler.WithinBounds
        onTapped: eventPoint => root.openAt(eventPoint.position.x, eventPoint.position.y, false)
    }

    Shortcut {
        // The key that opens a context menu on every desktop, and its stand-in on keyboards
        // without one.
        sequences: ["Menu", "Shift+F10"]
        enabled: !!root.target && root.target.activeFocus && root.target.enabled
        onActivated: root.openAtCaret()
    }

    Component {
        id: menuComponent

        Menu {
            objectName: "textContextMenu"
            topPadding: AppDimens.space2xs
            bottomPadding: AppDimens.space2xs
            font.family: Theme.fontFamily
            font.pixelSize: AppDimens.fontS
            // A desktop menu is there at once, and takes the click that follows at once.
            enter: null
            exit: null
            // The keys go back to the served item (the toolkit hands them to the window's
            // content, which loses them inside a sheet); a click elsewhere that closed the menu
            // moves them on after this.
            onClosed: {
                if (root._targetHadKeys && root.target.visible && root.target.enabled)
                    root.target.forceActiveFocus(Qt.PopupFocusReason);
            }

            background: Rectangle {
                implicitWidth: 4 * AppDimens.controlHeight
                radius: AppDimens.spaceS
                color: Theme.palette.card
                border.width: AppDimens.borderThin
                border.color: Theme.palette.fieldBorder
            }

            EditMenuItem {
                objectName: "menuCut"
                text: qsTrId("editCut")
                keys: "Ctrl+X"
                rightToLeft: root.rightToLeft
                visible: root.editable
                enabled: root.editable && root.hasSelection
                onTriggered: root.target.cut()
            }
            EditMenuItem {
                objectName: "menuCopy"
                text: qsTrId("editCopy")
                keys: "Ctrl+C"
                rightToLeft: root.rightToLeft
                enabled: root.editable ? root.hasSelection
                                       : root.hasSelection || typeof root.wholeText === "function"
                                         || (root.isText && root.target.length > 0)
                onTriggered: root.copy()
            }
            EditMenuItem {
                objectName: "menuPaste"
                text: qsTrId("editPaste")
                keys: "Ctrl+V"
                rightToLeft: root.rightToLeft
                visible: root.editable
                enabled: root.editable && root.target.canPaste
                onTriggered: root.target.paste()
            }
            EditMenuItem {
                objectName: "menuSelectAll"
                text: qsTrId("editSelectAll")
                keys: "Ctrl+A"
                rightToLeft: root.rightToLeft
                visible: root.editable
                enabled: root.editable && root.target.length > 0
                         && root.target.selectedText.length < root.target.length
                onTriggered: root.target.selectAll()
            }
        }
    }

    // One entry: its name at the reading start, its keys at the far side; a hidden entry takes
    // no room. (No ids inside: the content is a deferred property.)
    component EditMenuItem: MenuItem {
        id: entry

        // The entry's keys in portable form ("Ctrl+X"); shown as the desktop writes them, in its
        // language ("Strg+X" in German).
        property string keys
        property bool rightToLeft: false
        readonly property string keysText: keySequence.nativeText

        // Only a reader of the keys' native text: the field itself acts on them.
        Shortcut {
            id: keySequence
            sequence: entry.keys
            enabled: false
        }

        height: visible ? implicitHeight : 0
        leftPadding: AppDimens.spaceL
        rightPadding: AppDimens.spaceL
        topPadding: AppDimens.spaceS
        bottomPadding: AppDimens.spaceS
        LayoutMirroring.enabled: entry.rightToLeft
        LayoutMirroring.childrenInherit: true
        Accessible.name: entry.text

        contentItem: RowLayout {
            spacing: AppDimens.space2xl

            Text {
                Layout.fillWidth: true
                text: entry.text
                font: entry.font
                color: entry.highlighted ? Theme.palette.onAccent : Theme.textColor
                opacity: entry.enabled ? 1 : 0.4
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                text: entry.keysText
                font.family: Theme.fontFamily
                font.pixelSize: AppDimens.fontXs
                color: entry.highlighted ? Theme.palette.onAccent : Theme.palette.secondaryText
                opacity: entry.enabled ? 1 : 0.4
            }
        }

        background: Rectangle {
            color: entry.highlighted ? Theme.palette.accentViolet : "transparent"
        }
    }
}
