pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelvo
import Kelvo.Theme

// Year, month and day wheels in a 300-pixel sheet, between 1 January 2000 and the moment the
// sheet opened. `openFor(text)` starts at that "yyyy-MM-dd" date (now when empty); turning the
// wheels only changes the pending date, and `confirmed(date)` gives it as "yyyy-MM-dd" in ASCII
// digits when Confirm is pressed. Cancel, Esc or a click beside the sheet change nothing.
// Keys: Up/Down (and Page Up/Down, Home/End) turn the focused wheel, Tab moves between the
// wheels and the buttons, Enter confirms and Esc cancels.
BottomSheet {
    id: sheet

    signal confirmed(string date)

    readonly property alias dateModel: pending

    function openFor(text) {
        pending.start(text ?? "");
        open();
    }

    function confirm() {
        const date = pending.text;
        close();
        confirmed(date);
    }

    sheetHeight: 300

    DatePickerModel {
        id: pending
        language: Qt.uiLanguage
        onDateChanged: sheet._showPending()
    }

    // The wheels show the model's indices. A wheel's own change (a flick, a key, the mouse wheel)
    // goes to the model, which clamps it and answers with the indices every wheel must show; the
    // wheels' own reactions to their lists growing or shrinking are overruled the same way.
    property bool _showing: false
    function _showPending() {
        _showing = true;
        yearWheel.currentIndex = pending.yearIndex;
        monthWheel.currentIndex = pending.monthIndex;
        dayWheel.currentIndex = pending.dayIndex;
        _showing = false;
    }
    // A wheel set before it had its size is not centred on its entry.
    function _centreWheels() {
        _showPending();
        for (const wheel of [yearWheel, monthWheel, dayWheel])
            wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center);
    }
    onOpened: _centreWheels()
    onAboutToShow: {
        _showPending();
        // As from the keyboard: the ring shows where the keys act.
        yearWheel.forceActiveFocus(Qt.TabFocusReason);
    }

    component TextAction: AbstractButton {
        id: action

        implicitWidth: Math.max(AppDimens.controlHeight, implicitContentWidth + 2 * AppDimens.spaceL)
        implicitHeight: AppDimens.controlHeight
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: action.clicked()
        // Enter presses the focused button, not the sheet's default.
        Keys.onReturnPressed: action.clicked()
        Keys.onEnterPressed: action.clicked()

        contentItem: Text {
            text: action.text
            font.family: Theme.fontFamily
            font.pixelSize: AppDimens.fontM
            font.weight: action.font.weight
            color: Theme.palette.accentText
            opacity: action.down ? 0.6 : 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: AppDimens.spaceS
            color: action.hovered ? Theme.palette.fieldBorder : "transparent"
            opacity: action.hovered ? 0.5 : 1
            border.width: action.visualFocus ? 2 : 0
            border.color: Theme.palette.accentViolet
        }
    }

    // One wheel over `labels`; `index` writes its choice to the model.
    component DateWheel: Tumbler {
        id: wheel

        required property var labels
        // The wheel's part of the row's width.
        property real share: 1
        property var choose: function (index) {}

        function step(delta) {
            if (count === 0)
                return;
            let next = currentIndex + delta;
            next = wrap ? (next % count + count) % count : Math.max(0, Math.min(count - 1, next));
            const chooseIndex = wheel.choose;
            chooseIndex(next);
            sheet._showPending();
        }

        width: (wheels.width - 2 * wheels.spacing) * share / 4
        height: wheels.height
        model: labels
        visibleItemCount: 5
        focusPolicy: Qt.StrongFocus
        activeFocusOnTab: true
        Accessible.role: Accessible.SpinBox
        Accessible.description: labels[currentIndex] ?? ""

        onCurrentIndexChanged: {
            if (!sheet._showing && count > 0 && currentIndex >= 0) {
                const chooseIndex = wheel.choose;
                chooseIndex(currentIndex);
                // The model may have clamped the choice or another wheel's index.
                Qt.callLater(sheet._showPending);
            }
        }

        Keys.onUpPressed: (event) => { step(-1); event.accepted = true; }
        Keys.onDownPressed: (event) => { step(1); event.accepted = true; }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_PageUp)
                step(-Math.floor(visibleItemCount / 2));
            else if (event.key === Qt.Key_PageDown)
                step(Math.floor(visibleItemCount / 2));
            else if (event.key === Qt.Key_Home)
                step(-currentIndex);
            else if (event.key === Qt.Key_End)
                step(count - 1 - currentIndex);
            else
                return;
            event.accepted = true;
        }

        // The toolkit's wheel turns only by dragging: each notch of a mouse wheel (or the same
        // distance on a touchpad) moves one entry, down or towards the user being the next one.
        // The handler sits on a layer above the wheel's view: a view that does not go round is a
        // list, which would scroll by itself and keep the event from a handler below it.
        Item {
            parent: wheel
            anchors.fill: parent
            z: 1

            WheelHandler {
                property real turned: 0
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: (event) => {
                    turned += event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x;
                    const notches = turned > 0 ? Math.floor(turned / 120) : Math.ceil(turned / 120);
                    if (notches !== 0) {
                        turned -= notches * 120;
                        wheel.step(-notches);
                    }
                }
            }
        }

        delegate: Text {
            required property var modelData
            required property int index
            text: modelData
            font.family: Theme.fontFamily
            font.pixelSize: AppDimens.fontL
            color: Theme.textColor
            // The neighbours fade, but no further than still reads (4.5:1 on the sheet).
            opacity: Math.max(0.65, 1.0 - 0.35 * Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: "transparent"
            radius: AppDimens.spaceS
            border.width: wheel.visualFocus ? 2 : 0
            border.color: Theme.palette.accentViolet
        }
    }

    Item {
        id: content
        anchors.fill: parent

        Keys.onReturnPressed: sheet.confirm()
        Keys.onEnterPressed: sheet.confirm()

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: AppDimens.spaceM
            anchors.rightMargin: AppDimens.spaceM
            anchors.topMargin: AppDimens.spaceS
            anchors.bottomMargin: AppDimens.spaceM
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                TextAction {
                    objectName: "datePickerCancel"
                    text: qsTrId("cancel")
                    onClicked: sheet.close()
                }
                Item { Layout.fillWidth: true }
                TextAction {
                    objectName: "datePickerConfirm"
                    text: qsTrId("confirm")
                    font.weight: Font.DemiBold
                    onClicked: sheet.confirm()
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The band across the three wheels that marks the entries chosen.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: yearWheel.availableHeight / yearWheel.visibleItemCount
                    radius: AppDimens.spaceS
                    color: Theme.palette.fieldBorder
                    opacity: 0.35
                }

                Row {
                    id: wheels
                    anchors.fill: parent
                    spacing: AppDimens.spaceS

                    DateWheel {
                        id: yearWheel
                        objectName: "yearWheel"
                        labels: pending.years
                        wrap: false
                        choose: (index) => { pending.yearIndex = index; }
                        Accessible.name: qsTrId("dateYear")
                    }
                    DateWheel {
                        id: monthWheel
                        objectName: "monthWheel"
                        share: 2
                        labels: pending.months
                        choose: (index) => { pending.monthIndex = index; }
                        Accessible.name: qsTrId("dateMonth")
                    }
                    DateWheel {
                        id: dayWheel
                        objectName: "dayWheel"
                        labels: pending.days
                        choose: (index) => { pending.dayIndex = index; }
                        Accessible.name: qsTrId("dateDay")
                    }
                }
            }
        }
    }
}
