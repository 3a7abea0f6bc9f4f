#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

// The rate chart's candles, drawn by the program itself: Qt Charts' QML types need a widgets
// application and are superseded in later Qt. Each group is a wick from low to high and a wider
// body between open and close at one x position, green when rising or flat and red when falling,
// spread evenly across the width, with a thin line along the bottom edge of the plot and a strip
// of `labelStripHeight` pixels below it for the hour labels (which QML draws from axisLabels).
// Bars and axis are painted into one picture, drawn as one image node: every renderer draws
// that, whereas a geometry node with per-vertex colour draws nothing under the software renderer
// and a node per bar costs that renderer a comparison of every bar with every other per frame.
// Pointing at a bar (hover or press, within 4 pixels) names its candle in touchedIndex, for the
// tooltip that reads that candle; nothing zooms or pans. Bars stay inside the plot: more candles
// than the width holds narrow, and prices beyond the range stop at its edge.
class CandlestickChart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    // The controller's groups: {x, rising, wick: {fromY, toY}, body: {fromY, toY}, label}.
    Q_PROPERTY(QVariantList groups READ groups WRITE setGroups NOTIFY groupsChanged)
    // How many groups there are, without reading them.
    Q_PROPERTY(int groupCount READ groupCount NOTIFY groupsChanged)
    // How many groups a view that makes an item per group should have items for. It follows
    // groupCount, but when the count grows past `itemBatch` it climbs there a batch per turn of
    // the event loop: making a few hundred items at once would hold the window.
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(int itemBatch READ itemBatch WRITE setItemBatch NOTIFY lookChanged)
    // The lowest low and the highest high; the vertical range pads them by 2 % of their distance.
    Q_PROPERTY(double lowPrice READ lowPrice WRITE setLowPrice NOTIFY rangeChanged)
    Q_PROPERTY(double highPrice READ highPrice WRITE setHighPrice NOTIFY rangeChanged)
    Q_PROPERTY(double minY READ minY NOTIFY rangeChanged)
    Q_PROPERTY(double maxY READ maxY NOTIFY rangeChanged)
    Q_PROPERTY(qreal wickWidth READ wickWidth WRITE setWickWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal bodyWidth READ bodyWidth WRITE setBodyWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor risingColor READ risingColor WRITE setRisingColor NOTIFY lookChanged)
    Q_PROPERTY(QColor fallingColor READ fallingColor WRITE setFallingColor NOTIFY lookChanged)
    Q_PROPERTY(QColor axisColor READ axisColor WRITE setAxisColor NOTIFY lookChanged)
    Q_PROPERTY(qreal axisWidth READ axisWidth WRITE setAxisWidth NOTIFY lookChanged)
    // How long a change of the data animates (linear).
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY lookChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
    Q_PROPERTY(qreal labelStripHeight READ labelStripHeight CONSTANT)
    // The height the bars are drawn in: the item's height less the label strip.
    Q_PROPERTY(qreal plotHeight READ plotHeight NOTIFY axisLabelsChanged)
    // The labels to show: {x (the group's centre), text}, for every `step`-th group.
    Q_PROPERTY(QVariantList axisLabels READ axisLabels NOTIFY axisLabelsChanged)
    // The candle being pointed at (-1 for none), and the middle of its top (the top of its wick).
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged)
    Q_PROPERTY(QPointF touchedPoint READ touchedPoint NOTIFY touchedChanged)

public:
    static constexpr qreal labelStrip = 22;
    static constexpr qreal touchExtent = 4;
    static constexpr qreal rangePadRatio = 0.02;

    explicit CandlestickChart(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList groups() const { return _groupsSource; }
    [[nodiscard]] int groupCount() const { return int(_groupsSource.size()); }
    [[nodiscard]] int itemCount() const { return _itemCount; }
    [[nodiscard]] int itemBatch() const { return _itemBatch; }
    void setItemBatch(int batch);
    void setGroups(const QVariantList &groups);
    [[nodiscard]] double lowPrice() const { return _lowPrice; }
    void setLowPrice(double value);
    [[nodiscard]] double highPrice() const { return _highPrice; }
    void setHighPrice(double value);
    [[nodiscard]] double minY() const { return _minY; }
    [[nodiscard]] double maxY() const { return _maxY; }
    [[nodiscard]] qreal wickWidth() const { return _wickWidth; }
    void setWickWidth(qreal width);
    [[nodiscard]] qreal bodyWidth() const { return _bodyWidth; }
    void setBodyWidth(qreal width);
    [[nodiscard]] QColor risingColor() const { return _risingColor; }
    void setRisingColor(const QColor &color);
    [[nodiscard]] QColor fallingColor() const { return _fallingColor; }
    void setFallingColor(const QColor &color);
    [[nodiscard]] QColor axisColor() const { return _axisColor; }
    void setAxisColor(const QColor &color);
    [[nodiscard]] qreal axisWidth() const { return _axisWidth; }
    void setAxisWidth(qreal width);
    [[nodiscard]] int animationDuration() const { return _animation.duration(); }
    void setAnimationDuration(int milliseconds);
    [[nodiscard]] bool animating() const { return _animation.state() == QAbstractAnimation::Running; }
    [[nodiscard]] qreal labelStripHeight() const { return labelStrip; }
    [[nodiscard]] qreal plotHeight() const;
    [[nodiscard]] QVariantList axisLabels() const { return _axisLabels; }
    [[nodiscard]] int touchedIndex() const { return _touchedIndex; }
    [[nodiscard]] QPointF touchedPoint() const { return _touchedPoint; }

    // The vertical range for the lowest low and highest high: each padded by 2 % of their
    // distance; a lower bound that is not finite becomes 0, an upper one 1.
    [[nodiscard]] static std::pair<double, double> verticalRange(double low, double high);
    // Whether group `index` of `count` carries a label: every `step`-th one from the first, step
    // being a tenth of the count (at least 1).
    [[nodiscard]] static bool showsLabel(int index, int count);

    // Group `index` as given (a view that reads one group need not read them all); null when out
    // of range.
    Q_INVOKABLE QVariant group(int index) const { return _groupsSource.value(index); }
    // Where group `index`'s bars stand once any animation has ended: the wick (bar 0) or the body
    // (bar 1). Empty for an index out of range.
    Q_INVOKABLE QRectF barRect(int index, int bar) const;
    // Points at `position` (item coordinates) as a hover or press would; a point off every bar
    // clears the tooltip.
    Q_INVOKABLE void touchAt(QPointF position);
    Q_INVOKABLE void clearTouch();

signals:
    void groupsChanged();
    void itemCountChanged();
    void rangeChanged();
    void lookChanged();
    void animatingChanged();
    void axisLabelsChanged();
    void touchedChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Span
    {
        double fromY = 0;
        double toY = 0;
    };
    struct Group
    {
        Span wick;
        Span body;
        bool rising = true;
        QString label;
    };
    // One drawn bar: where it stands and its colour.
    struct Bar
    {
        QRectF rect;
        QColor color;

        friend bool operator==(const Bar &, const Bar &) = default;
    };

    void updateRange();
    // Recomputes where every bar stands; animates there from what is drawn when `animate` and
    // the chart is on screen, and jumps there otherwise.
    void layoutBars(bool animate);
    [[nodiscard]] QList<Bar> targetBars() const;
    [[nodiscard]] QList<Bar> shownBars() const;
    // The widths the bars are drawn at: the set ones, narrowed when the candles would not fit.
    [[nodiscard]] qreal drawnBodyWidth() const;
    [[nodiscard]] qreal drawnWickWidth() const;
    [[nodiscard]] qreal groupCenter(int index) const;
    [[nodiscard]] qreal yFor(double value) const;
    void setTouched(int index, QPointF point);
    void setItemCount(int count);
    // One more batch of items, or the end of the climb.
    void growItems();

    QVariantList _groupsSource;
    QList<Group> _groups;
    double _lowPrice = 0;
    double _highPrice = 0;
    double _minY = 0;
    double _maxY = 1;
    qreal _wickWidth = 2;
    qreal _bodyWidth = 12;
    QColor _risingColor{0x29, 0xAA, 0x5F};
    QColor _fallingColor{0xCE, 0x45, 0x3E};
    QColor _axisColor{Qt::black};
    qreal _axisWidth = 1;

    // Bars drawn at the start and at the end of the running animation (two per group: wick,
    // body), and how far it has got.
    QList<Bar> _fromBars;
    QList<Bar> _toBars;
    qreal _progress = 1;
    QVariantAnimation _animation;

    QVariantList _axisLabels;
    int _itemCount = 0;
    int _itemBatch = 25;
    QTimer _itemClimb;
    int _touchedIndex = -1;
    QPointF _touchedPoint;
};
