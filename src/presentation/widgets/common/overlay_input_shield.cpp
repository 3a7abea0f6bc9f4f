#include "overlay_input_shield.h"

#include <QEvent>
#include <QPointerEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {

// Every pointer handler of `item` and of the items below it that reacts to presses, wheels or
// drags. A handler is a QObject child of the item it serves; its type is private to Qt Quick, so
// it is known by its class name. Hover handlers are left alone: the popup and its dimmer take the
// hover before it reaches anything beneath, which Qt then tells it has left; switched off, a
// handler would miss that and keep its hover look under the overlay.
void collectHandlers(QQuickItem *item, QList<QObject *> &found)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickPointerHandler") && !child->inherits("QQuickHoverHandler"))
            found.append(child);
    }
    for (QQuickItem *child : item->childItems())
        collectHandlers(child, found);
}

} // namespace

OverlayInputShield::OverlayInputShield(QQuickWindow *window) : QObject(window), _window(window) { }

OverlayInputShield *OverlayInputShield::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    auto *shield = window->findChild<OverlayInputShield *>(QString(), Qt::FindDirectChildrenOnly);
    return shield ? shield : new OverlayInputShield(window);
}

void OverlayInputShield::raise(QQuickItem *popupItem)
{
    _leaving.removeAll(popupItem);
    restoreModality(popupItem);
    _overlays.removeAll(popupItem);
    _overlays.append(popupItem);
    update();
}

void OverlayInputShield::lower(QQuickItem *popupItem)
{
    _leaving.removeAll(popupItem);
    restoreModality(popupItem);
    _overlays.removeAll(popupItem);
    // Once the event being delivered is done with: a popup that closes on the press that lands
    // beside it (and has no closing animation) is gone in the middle of that press's delivery,
    // which would otherwise still reach the handlers beneath.
    QMetaObject::invokeMethod(this, &OverlayInputShield::update, Qt::QueuedConnection);
}

void OverlayInputShield::leaving(QQuickItem *popupItem)
{
    if (_overlays.contains(popupItem) && !_leaving.contains(popupItem))
        _leaving.append(popupItem);
}

void OverlayInputShield::letThroughLeaving(QPointF scenePoint)
{
    _leaving.removeAll(nullptr);
    QList<QPointer<QQuickItem>> stillLeaving;
    for (const QPointer<QQuickItem> &item : std::as_const(_leaving)) {
        // The popup item's QObject parent is its popup.
        QObject *popup = item->parent();
        // A press on what is still drawn of it stays with it: a second click on Close or Save must
        // not fall through to whatever lies beneath.
        auto *drawn = popup ? popup->property("background").value<QQuickItem *>() : nullptr;
        if (!drawn)
            drawn = item;
        if (drawn->contains(drawn->mapFromScene(scenePoint))) {
            stillLeaving.append(item);
            continue;
        }
        _overlays.removeAll(item);
        // Gone at once; its modality is what Qt's overlay layer asks before it keeps a press from
        // the page, and comes back once the popup has finished closing.
        item->setVisible(false);
        if (popup && popup->property("modal").toBool()) {
            popup->setProperty("modal", false);
            _unmoded.append(item);
        }
    }
    _leaving = stillLeaving;
}

void OverlayInputShield::restoreModality(QQuickItem *popupItem)
{
    _unmoded.removeAll(nullptr);
    if (!popupItem || !_unmoded.contains(popupItem))
        return;
    _unmoded.removeAll(popupItem);
    if (QObject *popup = popupItem->parent())
        popup->setProperty("modal", true);
}

QList<QObject *> OverlayInputShield::handlersBeneath() const
{
    QList<QObject *> found;
    QQuickItem *top = _overlays.isEmpty() ? nullptr : _overlays.last().data();
    QQuickItem *overlayLayer = top ? top->parentItem() : nullptr;
    QQuickItem *windowRoot = overlayLayer ? overlayLayer->parentItem() : nullptr;
    if (!windowRoot)
        return found;
    // The window's content lies beside the overlay layer; the overlays opened before the top one
    // lie in it.
    for (QQuickItem *layer : windowRoot->childItems()) {
        if (layer != overlayLayer)
            collectHandlers(layer, found);
    }
    for (const QPointer<QQuickItem> &below : _overlays) {
        if (below && below != top)
            collectHandlers(below, found);
    }
    return found;
}

void OverlayInputShield::update()
{
    _overlays.removeAll(nullptr);
    const QList<QObject *> beneath = handlersBeneath();
    const QSet<QObject *> stillBeneath(beneath.cbegin(), beneath.cend());

    QList<QPointer<QObject>> silenced;
    for (const QPointer<QObject> &handler : std::as_const(_silenced)) {
        if (!handler)
            continue;
        if (stillBeneath.contains(handler))
            silenced.append(handler);
        else
            handler->setProperty("enabled", true);
    }
    for (QObject *handler : beneath) {
        if (handler->property("enabled").toBool()) {
            handler->setProperty("enabled", false);
            silenced.append(handler);
        }
    }
    _silenced = silenced;

    const bool covered = !_overlays.isEmpty();
    if (covered && !_filtering)
        _window->installEventFilter(this);
    else if (!covered && _filtering)
        _window->removeEventFilter(this);
    _filtering = covered;
}

bool OverlayInputShield::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Wheel:
        if (event->isPointerEvent() && !static_cast<QPointerEvent *>(event)->points().isEmpty())
            letThroughLeaving(static_cast<QPointerEvent *>(event)->points().constFirst().scenePosition());
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
