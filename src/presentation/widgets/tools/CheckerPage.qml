pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The page every banking checker is built on: inside the frame with the tool's title, the input
// area, the Check button (a spinner while a request is in flight, when it sends nothing), and the
// result area, which shows placeholder cards while loading and the tool's results otherwise.
AppScaffold {
    id: root

    property string pageTitle
    property bool isLoading: false
    // Placeholder cards while loading: one for a single result, ten for a list.
    property int placeholderCount: 1
    property real placeholderHeight: AppDimens.ibanPlaceholderHeight
    // When set, a title too long for the app bar shrinks, down to this size at the least.
    property real titleMinimumPixelSize: 0
    // The Check button spans the page instead of half the window (the SWIFT checker's).
    property bool fullWidthCheck: false
    // What the result area shows when not loading.
    property Component results: null
    default property alias inputArea: input.data

    // Check was pressed (button, Enter or Space) while nothing was in flight.
    signal checkRequested()

    title: Component {
        Text {
            // Beside the back button, with room to spare at the far side.
            width: root.titleMinimumPixelSize > 0
                   ? Math.min(implicitWidth, root.width - 4 * AppDimens.controlHeight) : implicitWidth
            fontSizeMode: root.titleMinimumPixelSize > 0 ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.max(1, root.titleMinimumPixelSize)
            text: root.pageTitle
            font.bold: true
            font.family: Theme.fontFamily
            font.pixelSize: AppDimens.fontL
            color: Theme.current.appBarTheme.titleTextStyle.color
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    // On a window wide enough (every desktop window is) the inputs and Check stand at the start
    // and the results fill the rest of the width at full height, so whole result cards show
    // below no fold; a narrow window stacks them as one column.
    readonly property bool sideBySide: width >= 900

    GridLayout {
        anchors.fill: parent
        anchors.margins: AppDimens.spaceXl
        columns: root.sideBySide ? 2 : 1
        columnSpacing: AppDimens.space2xl
        rowSpacing: AppDimens.spaceXl

        ColumnLayout {
            objectName: "checkerForm"
            Layout.fillWidth: !root.sideBySide
            Layout.preferredWidth: root.sideBySide ? Math.min(480, root.width * 0.4) : -1
            Layout.fillHeight: root.sideBySide
            Layout.alignment: Qt.AlignTop
            spacing: AppDimens.spaceXl

            Column {
                id: input
                Layout.fillWidth: true
                spacing: AppDimens.spaceS
            }

            CustomButton {
                objectName: "checkButton"
                text: qsTrId("check")
                showLoading: root.isLoading
                readonly property real halfWidth: root.sideBySide ? parent.width : root.width / 2
                width: root.fullWidthCheck ? implicitWidth : halfWidth
                Layout.fillWidth: root.fullWidthCheck
                Layout.preferredWidth: root.fullWidthCheck ? -1 : halfWidth
                Layout.alignment: Qt.AlignHCenter
                Accessible.name: text
                onClicked: {
                    if (!root.isLoading)
                        root.checkRequested();
                }
            }

            Item {
                visible: root.sideBySide
                Layout.fillHeight: true
            }
        }

        Item {
            objectName: "resultArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // A fixed column that does not scroll; it exists only while loading, so nothing
            // shimmers unseen.
            Column {
                objectName: "placeholders"
                width: parent.width
                spacing: AppDimens.spaceM
                Repeater {
                    model: root.isLoading ? root.placeholderCount : 0
                    ItemShimmer {
                        width: parent ? parent.width : 0
                        barHeight: root.placeholderHeight
                    }
                }
            }

            // A host rather than a Loader: Qt 6.4's Loader refuses the results of a page whose
            // components are bound to it.
            ComponentHost {
                objectName: "results"
                anchors.fill: parent
                active: !root.isLoading
                sourceComponent: root.results
            }
        }
    }
}
