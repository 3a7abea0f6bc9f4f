pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// Where the office chooses what the board shows: every record of the last board fetch, the shown
// ones chosen. Only "Save Changes" hands the choice to the board, in the order it was made; the
// cross, Esc and a click on the dimmed page forget it. It opens by itself when the board asks.
// Keys: Tab moves between the rows, Space toggles one, Enter saves.
T.Popup {
    id: dialog

    required property CurrencyBoardPageController controller

    // The chosen symbols as an insertion-ordered set: the starting ones in their order, then the
    // newly chosen ones in the order they were tapped. Each row asks it in constant time.
    readonly property OrderedSymbolSet _choice: OrderedSymbolSet {}
    // The same symbols as a list, in that order.
    readonly property var chosen: _choice.symbols
    // True once this opening has saved: a hurried second click while the dialog fades saves nothing.
    property bool _saved: false
    property Item _focusBefore: null
    // Nothing beneath the dialog reacts to the pointer while it is open.
    readonly property OverlayInputGuard _inputGuard: OverlayInputGuard { popup: dialog }

    // Opens with `initialSymbols` chosen (duplicates dropped, order kept).
    function openWith(initialSymbols) {
        _choice.reset(initialSymbols);
        _saved = false;
        open();
    }

    // A record without a symbol adds the empty symbol, which chooses nothing; the board drops it.
    function toggle(symbol) {
        _choice.toggle(symbol);
    }

    function save() {
        if (_saved)
            return;
        _saved = true;
        controller.saveCurrencySelection(_choice.symbols);
        close();
    }

    // The window's focus item is read before the dialog takes focus, so it can be handed back.
    // Whether its focus ring showed: the keyboard opened the dialog.
    property bool _ringBefore: false
    onAboutToShow: {
        _focusBefore = dialog.background.Window.activeFocusItem;
        // A plain item (a board tile) draws its ring whenever it has the focus.
        const control = _focusBefore as T.Control;
        _ringBefore = control ? control.visualFocus : !!(_focusBefore && _focusBefore.activeFocus);
    }
    // Opened from the keyboard, the ring moves into the dialog with the keys.
    onOpened: {
        const inside = dialog.background.Window.activeFocusItem;
        if (_ringBefore && inside && inside !== _focusBefore) {
            inside.focus = false;
            inside.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    onClosed: {
        const before = _focusBefore;
        _focusBefore = null;
        // A ring that showed before the dialog opened shows again: the keys are back there.
        if (before && before.visible) {
            // It may hold the focus again already, without its ring: given anew.
            if (before.activeFocus)
                before.focus = false;
            before.forceActiveFocus(_ringBefore ? Qt.TabFocusReason : Qt.PopupFocusReason);
        }
    }

    Connections {
        target: dialog.controller
        function onCurrencySelectionDialogRequested(initialSymbols) { dialog.openWith(initialSymbols); }
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 2 * AppDimens.space4xl : implicitWidth
    height: parent ? Math.min(implicitHeight, parent.height - 2 * AppDimens.space2xl) : implicitHeight
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: AppDimens.spaceL
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 100 }
    }

    T.Overlay.modal: Rectangle {
        color: Theme.palette.scrim
    }

    background: Rectangle {
        radius: AppDimens.spaceL
        color: Theme.current.dialogBackgroundColor
    }

    contentItem: Content {}

    // The title row, the list and Save. A type of its own so that the ids inside it do not make
    // the deferred contentItem immediate.
    component Content: ColumnLayout {
        id: content
        spacing: AppDimens.spaceM
        // Enter saves from anywhere in the dialog; the cross takes its own Enter.
        focus: true
        Keys.onReturnPressed: dialog.save()
        Keys.onEnterPressed: dialog.save()

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTrId("currencyManagement")
                font.bold: true
                font.pixelSize: AppDimens.fontL
                color: Theme.textColor
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SheetCloseButton {
                id: closeButton
                objectName: "dialogClose"
                // Tab enters the list at its first row, whichever row the keys left it from.
                Keys.onTabPressed: event => {
                    if (list.count > 0)
                        list.focusRow(0);
                    else
                        event.accepted = false;
                }
                onClicked: dialog.close()
            }
        }

        // Only the rows in view (and a few beyond its edges) exist: a board of thousands of
        // records opens the dialog as fast as one of ten. Tab and Shift+Tab walk the rows one by
        // one, scrolling the next into view; Up and Down move too.
        ListView {
            id: list
            objectName: "managementList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Math.min(contentHeight, AppDimens.controlHeight)
            Layout.preferredHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            spacing: AppDimens.spaceS
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            ScrollBar.vertical: ScrollBar {}
            // Rows exist only while the dialog shows: a closed dialog over a long board would
            // otherwise keep rows for records nobody looks at.
            model: dialog.visible ? dialog.controller.currencies : null

            // Moves the keys to row `at`, brought into view first so that it exists.
            function focusRow(at: int) {
                positionViewAtIndex(at, ListView.Contain);
                currentIndex = at;
                const next = itemAtIndex(at);
                if (next)
                    next.forceActiveFocus(Qt.TabFocusReason);
            }

            delegate: Rectangle {
                id: row

                required property int index
                required property string title
                required property string symbol
                required property var orderText
                // A record without a symbol is never chosen, even after a tap.
                // Reads the count too, so that it follows every toggle.
                readonly property bool chosen: symbol !== "" && dialog._choice.count >= 0
                                               && dialog._choice.contains(symbol)
                readonly property bool showsSymbol: symbol !== "" && symbol !== title
                // A missing title or symbol reads as empty, but a record with neither
                // would leave its row blank: it shows its order number, or a dash.
                readonly property string shownTitle: title !== "" || symbol !== "" ? title
                                                     : (orderText ?? "\u2014")
                readonly property color textColor: chosen ? Theme.palette.onAccent : Theme.colorScheme.onSurface

                objectName: "managementRow"
                width: list.width
                height: Math.max(AppDimens.controlHeight, label.implicitHeight + 2 * AppDimens.spaceM)
                radius: AppDimens.spaceM
                color: chosen ? Theme.palette.deepPurpleAccent : Theme.palette.card
                border.width: activeFocus ? 2 : (chosen ? 0 : AppDimens.borderThin)
                border.color: activeFocus ? Theme.palette.accentViolet : Theme.palette.cardOutline
                onActiveFocusChanged: {
                    if (activeFocus)
                        list.positionViewAtIndex(index, ListView.Contain);
                }

                Accessible.role: Accessible.CheckBox
                Accessible.name: showsSymbol ? shownTitle + " " + symbol : shownTitle
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.onToggleAction: dialog.toggle(row.symbol)
                Accessible.onPressAction: dialog.toggle(row.symbol)
                Keys.onSpacePressed: dialog.toggle(row.symbol)
                // From the last row Tab goes on to Save, from the first Shift+Tab back to the cross.
                Keys.onTabPressed: {
                    if (row.index + 1 < list.count)
                        list.focusRow(row.index + 1);
                    else
                        saveButton.forceActiveFocus(Qt.TabFocusReason);
                }
                Keys.onBacktabPressed: {
                    if (row.index > 0)
                        list.focusRow(row.index - 1);
                    else
                        closeButton.forceActiveFocus(Qt.BacktabFocusReason);
                }

                TapHandler {
                    onTapped: dialog.toggle(row.symbol)
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: hover.hovered ? (row.chosen ? Theme.palette.accentHoverOverlay : Theme.palette.hoverOverlay) : "transparent"
                }

                Row {
                    id: label
                    anchors.left: parent.left
                    anchors.right: marker.left
                    anchors.leftMargin: AppDimens.spaceL
                    anchors.rightMargin: AppDimens.spaceM
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: AppDimens.spaceS

                    Text {
                        id: titleText
                        objectName: "rowTitle"
                        width: Math.min(implicitWidth, label.width - (row.showsSymbol ? symbolText.width + label.spacing : 0))
                        text: TextCut.cut(row.shownTitle, 200)
                        elide: Text.ElideRight
                        font.bold: true
                        font.pixelSize: AppDimens.fontM
                        color: row.textColor
                    }
                    Text {
                        id: symbolText
                        objectName: "rowSymbol"
                        anchors.baseline: titleText.baseline
                        visible: row.showsSymbol
                        width: Math.min(implicitWidth, label.width / 2)
                        text: TextCut.cut(row.symbol, 60)
                        elide: Text.ElideRight
                        font.pixelSize: AppDimens.fontS
                        font.weight: Font.Light
                        color: row.textColor
                    }
                }

                // A filled circle with the check cut out when chosen, an empty ring when not.
                Rectangle {
                    id: marker
                    objectName: "rowMarker"
                    anchors.right: parent.right
                    anchors.rightMargin: AppDimens.spaceL
                    anchors.verticalCenter: parent.verticalCenter
                    width: AppDimens.iconM
                    height: width
                    radius: width / 2
                    color: row.chosen ? Theme.palette.onAccent : "transparent"
                    border.width: row.chosen ? 0 : 2
                    border.color: Theme.palette.checkBoxBorder

                    Shape {
                        anchors.fill: parent
                        visible: row.chosen
                        antialiasing: true
                        ShapePath {
                            strokeColor: row.color
                            strokeWidth: Math.max(2, marker.width / 10)
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            joinStyle: ShapePath.RoundJoin
                            startX: marker.width * 0.28
                            startY: marker.width * 0.52
                            PathLine { x: marker.width * 0.44; y: marker.width * 0.68 }
                            PathLine { x: marker.width * 0.74; y: marker.width * 0.36 }
                        }
                    }
                }
            }
        }

        CustomButton {
            id: saveButton
            objectName: "saveChanges"
            // Shift+Tab enters the list at its last row.
            Keys.onBacktabPressed: event => {
                if (list.count > 0)
                    list.focusRow(list.count - 1);
                else
                    event.accepted = false;
            }
            Layout.fillWidth: true
            text: qsTrId("saveChanges")
            Accessible.name: text
            onClicked: dialog.save()
        }
    }
}
