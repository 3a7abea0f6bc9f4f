import QtQuick
import QtQuick.Shapes
import Kelvo.Theme

// The stored prices of a currency drawn as one line over time, scaled to fill the box between
// the lowest and the highest: the chart sheet shows it when the service has no candles for it.
Item {
    id: root

    // Maps of time (ms since the epoch) and price, oldest first.
    property var points: []
    property color lineColor: Theme.current.primaryColor

    readonly property real firstTime: points.length > 0 ? points[0].time : 0
    readonly property real lastTime: points.length > 0 ? points[points.length - 1].time : 0
    readonly property real lowest: points.reduce((low, p) => Math.min(low, p.price), Infinity)
    readonly property real highest: points.reduce((high, p) => Math.max(high, p.price), -Infinity)

    // A flat history sits in the middle rather than on the floor.
    function yOf(price: real): real {
        const span = highest - lowest;
        return span > 0 ? height - (price - lowest) / span * height : height / 2;
    }
    function xOf(time: real): real {
        const span = lastTime - firstTime;
        return span > 0 ? (time - firstTime) / span * width : 0;
    }

    // The line reads left to right (oldest first) in every language.
    LayoutMirroring.enabled: false

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.lineColor
            strokeWidth: 2
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: root.points.map(p => Qt.point(root.xOf(p.time), root.yOf(p.price)))
            }
        }
    }
}
