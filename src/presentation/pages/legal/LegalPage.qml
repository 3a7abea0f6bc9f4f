pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvo
import Kelvo.Theme

// The frame of the three legal pages: a back button, the page's name as the title, and a
// scrolling column with 16 pixels of spacing on every side.
AppScaffold {
    id: page

    property string pageTitle: ""
    default property alias sections: column.data

    showBackButton: true
    title: Component {
        Text {
            text: page.pageTitle
            font.bold: true
            font.pixelSize: AppDimens.fontL
            color: Theme.current.appBarTheme.titleTextStyle.color
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        id: flick
        objectName: "legalScroll"
        anchors.fill: parent
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
        }
    }

    FocusFollower {
        flickable: flick
    }
}
