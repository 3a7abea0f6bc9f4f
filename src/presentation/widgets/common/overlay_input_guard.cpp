/*
 * Keeps a popup's overlay-layer item raised on its window's OverlayInputShield while the popup is
 * visible. setPopup lowers any earlier item, connects to the new popup's visible change and, when
 * it has both, aboutToHide and aboutToShow, then applies the current state. The raised item and
 * its shield are remembered so that release lowers exactly that item, also on destruction.
 */
#include "overlay_input_guard.h"

#include "overlay_input_shield.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The popup's item in the window's overlay layer: the popup makes it as its own child.
QQuickItem *popupItemOf(QObject *popup)
{
    // Only direct children are searched; the first that inherits QQuickPopupItem is used.
    for (QQuickItem *child : popup->findChildren<QQuickItem *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->inherits("QQuickPopupItem"))
            return child;
    }
    return nullptr;
}

} // namespace

OverlayInputGuard::OverlayInputGuard(QObject *parent) : QObject(parent) { }

OverlayInputGuard::~OverlayInputGuard()
{
    release();
}

void OverlayInputGuard::setPopup(QObject *popup)
{
    if (popup == _popup)
        return;
    release();
    disconnect(_visibility);
    disconnect(_leaving);
    disconnect(_opening);
    _popup = popup;
    if (_popup) {
        const QMetaObject *type = _popup->metaObject();
        const QMetaProperty visible = type->property(type->indexOfProperty("visible"));
        const QMetaMethod follow = metaObject()->method(metaObject()->indexOfSlot("followPopup()"));
        // The popup is only a QObject, so the visible property's notify signal is found and
        // connected through meta-objects.
        _visibility = connect(_popup, visible.notifySignal(), this, follow);
        // Signals of every popup; a plain object (a test's stand-in) has none, and is only shown and hidden.
        const int aboutToHide = type->indexOfSignal("aboutToHide()");
        const int aboutToShow = type->indexOfSignal("aboutToShow()");
        if (aboutToHide >= 0 && aboutToShow >= 0) {
            _leaving = connect(_popup, type->method(aboutToHide), this,
                               metaObject()->method(metaObject()->indexOfSlot("popupLeaving()")));
            _opening = connect(_popup, type->method(aboutToShow), this,
                               metaObject()->method(metaObject()->indexOfSlot("popupOpening()")));
        }
        followPopup();
    }
    emit popupChanged();
}

void OverlayInputGuard::followPopup()
{
    const bool covering = _popup && _popup->property("visible").toBool();
    if (!covering) {
        release();
        return;
    }
    // Already raised, so a repeated visibility notice raises nothing twice.
    if (_raised)
        return;
    QQuickItem *item = popupItemOf(_popup);
    _shield = OverlayInputShield::of(item ? item->window() : nullptr);
    // With no item in a window there is no shield, and nothing is raised.
    if (!_shield)
        return;
    _raised = item;
    _shield->raise(item);
}

void OverlayInputGuard::popupLeaving()
{
    if (_shield && _raised)
        _shield->leaving(_raised);
}

void OverlayInputGuard::popupOpening()
{
    if (_shield && _raised)
        _shield->raise(_raised);
}

void OverlayInputGuard::release()
{
    if (_shield && _raised)
        _shield->lower(_raised);
    // Both are cleared even when nothing was raised, so the next visible popup is raised afresh.
    _raised = nullptr;
    _shield = nullptr;
}
