import QtQuick
import QtTest
import Kelvo.Theme
import Kelvo.Controls

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: switchHost
        Item {
            property alias control: control
            property bool rtl: false
            anchors.fill: parent
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            Row {
                CustomSwitch { id: control }
            }
        }
    }

    TestCase {
        name: "CustomSwitch"
        when: windowShown

        function test_knobSide_data() {
            return [
                { tag: "on, left to right", value: true, rtl: false },
                { tag: "on, Persian", value: true, rtl: true },
                { tag: "off, left to right", value: false, rtl: false },
                { tag: "off, Persian", value: false, rtl: true }
            ];
        }
        function test_knobSide(data) {
            const host = createTemporaryObject(switchHost, root, { rtl: data.rtl });
            const control = host.control;
            control.value = data.value;
            const inset = AppDimens.space2xs;
            const track = control.knob.parent;
            tryCompare(control.knob, "x", data.value ? inset : track.width - control.knob.width - inset);
            const onScreen = control.knob.mapToItem(track, 0, 0).x;
            if (data.value)
                compare(onScreen, inset);
            else
                compare(onScreen, track.width - control.knob.width - inset);
        }

        function test_tapReportsTheStateBeforeAndChangesNothing() {
            const host = createTemporaryObject(switchHost, root);
            const control = host.control;
            control.value = true;
            const spy = createTemporaryObject(signalSpyComponent, root, { target: control, signalName: "changed" });
            mouseClick(control);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], true);
            compare(control.value, true);
        }

        function test_trackColourFollowsTheValue() {
            const host = createTemporaryObject(switchHost, root);
            const control = host.control;
            const track = control.knob.parent;
            control.value = false;
            compare(track.color, Theme.palette.switchTrackOff);
            control.value = true;
            compare(track.color, Theme.palette.deepPurpleAccent);
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }
    }
}
