#include "candlestick_chart.h"

#include <QImage>
#include <QJSValue>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// A bar between two equal values (a candle that opened at its close, or every candle of a flat
// series) would have no height and vanish; it is drawn as a line this thick instead.
constexpr qreal minimumBarHeight = 1;

QVariantMap toMap(const QVariant &value)
{
    // Lists written in QML may arrive as JavaScript values rather than converted maps.
    if (value.canConvert<QJSValue>() && value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toMap();
    return value.toMap();
}

qreal lerp(qreal from, qreal to, qreal t)
{
    return from + (to - from) * t;
}

QColor lerp(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(float(lerp(from.redF(), to.redF(), t)), float(lerp(from.greenF(), to.greenF(), t)),
                            float(lerp(from.blueF(), to.blueF(), t)), float(lerp(from.alphaF(), to.alphaF(), t)));
}

} // namespace

CandlestickChart::CandlestickChart(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);

    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    _animation.setDuration(150);
    _animation.setEasingCurve(QEasingCurve::Linear);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _progress = value.toReal();
        update();
    });
    connect(&_animation, &QAbstractAnimation::stateChanged, this, [this] { emit animatingChanged(); });

    // A zero timeout runs once the events already waiting are handled: input and painting get
    // their turn between two batches.
    _itemClimb.setInterval(0);
    connect(&_itemClimb, &QTimer::timeout, this, &CandlestickChart::growItems);
}

void CandlestickChart::setItemBatch(int batch)
{
    batch = std::max(1, batch);
    if (batch == _itemBatch)
        return;
    _itemBatch = batch;
    emit lookChanged();
}

void CandlestickChart::setItemCount(int count)
{
    if (count == _itemCount)
        return;
    _itemCount = count;
    emit itemCountChanged();
}

void CandlestickChart::growItems()
{
    const int count = groupCount();
    setItemCount(std::min(count, _itemCount + _itemBatch));
    if (_itemCount >= count)
        _itemClimb.stop();
}

void CandlestickChart::setGroups(const QVariantList &groups)
{
    _groupsSource = groups;
    QList<Group> parsed;
    parsed.reserve(groups.size());
    for (const QVariant &entry : groups) {
        const QVariantMap map = toMap(entry);
        const QVariantMap wick = toMap(map.value(QStringLiteral("wick")));
        const QVariantMap body = toMap(map.value(QStringLiteral("body")));
        Group group;
        group.wick = {wick.value(QStringLiteral("fromY")).toDouble(), wick.value(QStringLiteral("toY")).toDouble()};
        group.body = {body.value(QStringLiteral("fromY")).toDouble(), body.value(QStringLiteral("toY")).toDouble()};
        group.rising = map.value(QStringLiteral("rising"), true).toBool();
        group.label = map.value(QStringLiteral("label")).toString();
        parsed.append(group);
    }
    _groups = std::move(parsed);
    clearTouch();
    layoutBars(true);
    emit groupsChanged();
    // Fewer groups take their items away at once; more get the first batch now, the rest later.
    const int count = groupCount();
    setItemCount(std::min(count, std::max(_itemCount, _itemBatch)));
    if (_itemCount < count)
        _itemClimb.start();
    else
        _itemClimb.stop();
}

void CandlestickChart::setLowPrice(double value)
{
    if (value == _lowPrice)
        return;
    _lowPrice = value;
    updateRange();
}

void CandlestickChart::setHighPrice(double value)
{
    if (value == _highPrice)
        return;
    _highPrice = value;
    updateRange();
}

std::pair<double, double> CandlestickChart::verticalRange(double low, double high)
{
    // Halves first: the distance between two huge prices of opposite sign does not fit a double,
    // though its 2 % does.
    const double pad = std::fabs(high / 2 - low / 2) * (2 * rangePadRatio);
    double lower = low - pad;
    double upper = high + pad;
    if (!std::isfinite(lower))
        lower = 0;
    if (!std::isfinite(upper))
        upper = 1;
    return {lower, upper};
}

void CandlestickChart::updateRange()
{
    std::tie(_minY, _maxY) = verticalRange(_lowPrice, _highPrice);
    clearTouch();
    layoutBars(true);
    emit rangeChanged();
}

void CandlestickChart::setWickWidth(qreal width)
{
    if (width == _wickWidth)
        return;
    _wickWidth = width;
    layoutBars(false);
    emit lookChanged();
}

void CandlestickChart::setBodyWidth(qreal width)
{
    if (width == _bodyWidth)
        return;
    _bodyWidth = width;
    layoutBars(false);
    emit lookChanged();
}

void CandlestickChart::setRisingColor(const QColor &color)
{
    if (color == _risingColor)
        return;
    _risingColor = color;
    layoutBars(false);
    emit lookChanged();
}

void CandlestickChart::setFallingColor(const QColor &color)
{
    if (color == _fallingColor)
        return;
    _fallingColor = color;
    layoutBars(false);
    emit lookChanged();
}

void CandlestickChart::setAxisColor(const QColor &color)
{
    if (color == _axisColor)
        return;
    _axisColor = color;
    update();
    emit lookChanged();
}

void CandlestickChart::setAxisWidth(qreal width)
{
    if (width == _axisWidth)
        return;
    _axisWidth = width;
    update();
    emit lookChanged();
}

void CandlestickChart::setAnimationDuration(int milliseconds)
{
    if (milliseconds == _animation.duration())
        return;
    _animation.setDuration(std::max(0, milliseconds));
    emit lookChanged();
}

qreal CandlestickChart::plotHeight() const
{
    return std::max<qreal>(0, height() - labelStrip);
}

bool CandlestickChart::showsLabel(int index, int count)
{
    if (count <= 0 || index < 0 || index >= count)
        return false;
    const int step = std::clamp(count / 10, 1, count);
    return index % step == 0;
}

qreal CandlestickChart::drawnBodyWidth() const
{
    // More candles than the width holds at the full body width: each body narrows to two thirds
    // of its share of the width (a pixel at least), so the gaps stay and no candle runs off.
    const qsizetype count = _groups.size();
    if (count == 0 || width() <= 0)
        return _bodyWidth;
    const qreal share = width() / qreal(count);
    return std::min(_bodyWidth, std::max<qreal>(1, std::floor(share * 2 / 3)));
}

qreal CandlestickChart::drawnWickWidth() const
{
    return std::min(_wickWidth, drawnBodyWidth());
}

qreal CandlestickChart::groupCenter(int index) const
{
    // The groups share the width evenly: equal gaps before, between and after them.
    const qsizetype count = _groups.size();
    const qreal groupWidth = std::max(drawnWickWidth(), drawnBodyWidth());
    const qreal gap = std::max<qreal>(0, (width() - qreal(count) * groupWidth) / qreal(count + 1));
    return gap * (index + 1) + groupWidth * index + groupWidth / 2;
}

qreal CandlestickChart::yFor(double value) const
{
    const qreal plot = plotHeight();
    // Halves, as for the range: the distance between two huge bounds would not fit a double.
    const double span = _maxY / 2 - _minY / 2;
    // Equal bounds (every candle at one price) leave no scale: everything sits in the middle.
    if (!(span > 0) || !std::isfinite(span))
        return plot / 2;
    const double share = (_maxY / 2 - value / 2) / span;
    if (std::isnan(share))
        return plot;
    // A price beyond the range (its bound was not finite) stops at the plot's edge: the bars
    // never cover the labels below or the figures above.
    return std::clamp<qreal>(plot * share, 0, plot);
}

QList<CandlestickChart::Bar> CandlestickChart::targetBars() const
{
    QList<Bar> bars;
    bars.reserve(_groups.size() * 2);
    for (int i = 0; i < int(_groups.size()); ++i) {
        const Group &group = _groups.at(i);
        const QColor color = group.rising ? _risingColor : _fallingColor;
        const qreal centre = groupCenter(i);
        for (const auto &[span, barWidth] :
             {std::pair{group.wick, drawnWickWidth()}, std::pair{group.body, drawnBodyWidth()}}) {
            // Edges on whole pixels: without smoothing, an edge between two pixel centres can
            // drop a one-pixel line or widen a wick by a pixel.
            qreal top = std::round(yFor(std::max(span.fromY, span.toY)));
            qreal bottom = std::round(yFor(std::min(span.fromY, span.toY)));
            if (bottom - top < minimumBarHeight) {
                // The line stays inside the plot, also at its very top or bottom.
                top = std::clamp<qreal>(std::floor((top + bottom) / 2), 0,
                                        std::max<qreal>(0, std::floor(plotHeight()) - minimumBarHeight));
                bottom = top + minimumBarHeight;
            }
            const qreal left = std::round(centre - barWidth / 2);
            bars.append({QRectF(left, top, std::max<qreal>(1, std::round(barWidth)), bottom - top), color});
        }
    }
    return bars;
}

QList<CandlestickChart::Bar> CandlestickChart::shownBars() const
{
    if (_progress >= 1 || _fromBars.size() != _toBars.size())
        return _toBars;
    QList<Bar> bars;
    bars.reserve(_toBars.size());
    for (qsizetype i = 0; i < _toBars.size(); ++i) {
        const Bar &from = _fromBars.at(i);
        const Bar &to = _toBars.at(i);
        bars.append({QRectF(lerp(from.rect.x(), to.rect.x(), _progress), lerp(from.rect.y(), to.rect.y(), _progress),
                            lerp(from.rect.width(), to.rect.width(), _progress),
                            lerp(from.rect.height(), to.rect.height(), _progress)),
                     lerp(from.color, to.color, _progress)});
    }
    return bars;
}

void CandlestickChart::layoutBars(bool animate)
{
    const QList<Bar> drawn = shownBars();
    const QList<Bar> target = targetBars();
    _animation.stop();

    // A chart that is not on screen does not animate; it is drawn at its end state.
    const bool onScreen = isVisible() && window() && window()->isVisible();
    if (animate && onScreen && _animation.duration() > 0 && drawn != target) {
        // Bars that were not drawn before grow from the bottom edge where they will stand.
        QList<Bar> from = target;
        for (qsizetype i = 0; i < from.size(); ++i) {
            if (i < drawn.size())
                from[i] = drawn.at(i);
            else
                from[i].rect = QRectF(target.at(i).rect.x(), plotHeight(), target.at(i).rect.width(), 0);
        }
        _fromBars = from;
        _toBars = target;
        _progress = 0;
        _animation.start();
    } else {
        _fromBars = target;
        _toBars = target;
        _progress = 1;
    }

    QVariantList labels;
    const int count = int(_groups.size());
    for (int i = 0; i < count; ++i) {
        if (showsLabel(i, count))
            labels.append(QVariantMap{{QStringLiteral("x"), groupCenter(i)}, {QStringLiteral("text"), _groups.at(i).label}});
    }
    if (labels != _axisLabels) {
        _axisLabels = labels;
        emit axisLabelsChanged();
    }
    update();
}

QRectF CandlestickChart::barRect(int index, int bar) const
{
    const qsizetype at = qsizetype(index) * 2 + bar;
    if (index < 0 || bar < 0 || bar > 1 || at >= _toBars.size())
        return {};
    return _toBars.at(at).rect;
}

void CandlestickChart::touchAt(QPointF position)
{
    // The candle of the first bar whose area, grown by 4 pixels on every side, holds the point.
    for (qsizetype at = 0; at < _toBars.size(); ++at) {
        const QRectF reach = _toBars.at(at).rect.adjusted(-touchExtent, -touchExtent, touchExtent, touchExtent);
        if (!reach.contains(position))
            continue;
        const int index = int(at / 2);
        const QRectF wick = _toBars.at(qsizetype(index) * 2).rect;
        setTouched(index, QPointF(wick.center().x(), wick.top()));
        return;
    }
    clearTouch();
}

void CandlestickChart::clearTouch()
{
    setTouched(-1, QPointF());
}

void CandlestickChart::setTouched(int index, QPointF point)
{
    if (index == _touchedIndex && point == _touchedPoint)
        return;
    _touchedIndex = index;
    _touchedPoint = point;
    emit touchedChanged();
}

void CandlestickChart::hoverEnterEvent(QHoverEvent *event)
{
    touchAt(event->position());
}

void CandlestickChart::hoverMoveEvent(QHoverEvent *event)
{
    touchAt(event->position());
}

void CandlestickChart::hoverLeaveEvent(QHoverEvent *)
{
    clearTouch();
}

void CandlestickChart::mousePressEvent(QMouseEvent *event)
{
    touchAt(event->position());
    // The press goes on to the chart box, whose tap fetches again.
    event->ignore();
}

void CandlestickChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        clearTouch();
        layoutBars(false);
    }
}

void CandlestickChart::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Hidden, the chart stops any animation at its end state and forgets the pointer.
    if (change == ItemVisibleHasChanged && !value.boolValue) {
        clearTouch();
        layoutBars(false);
    }
}

QSGNode *CandlestickChart::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The bars and the axis are painted into one picture, drawn as one node: a node per bar
    // made the software renderer compare every bar with every other on each frame, a fifth of a
    // second for a few hundred candles.
    delete oldNode;
    QQuickWindow *win = window();
    const qreal ratio = win ? win->effectiveDevicePixelRatio() : 1;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (!win || pixels.isEmpty())
        return nullptr;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        for (const Bar &bar : shownBars())
            painter.fillRect(bar.rect, bar.color);
        painter.fillRect(QRectF(0, plotHeight() - _axisWidth, width(), _axisWidth), _axisColor);
    }
    QSGImageNode *node = win->createImageNode();
    node->setTexture(win->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    node->setRect(QRectF(0, 0, width(), height()));
    return node;
}
