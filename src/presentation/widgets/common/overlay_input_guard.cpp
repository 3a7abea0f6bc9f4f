#include "overlay_input_guard.h"

#include "overlay_input_shield.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The popup's item in the window's overlay layer: the popup makes it as its own child.
QQuickItem *popupItemOf(QObject *popup)
{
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
    _popup = popup;
    if (_popup) {
        const QMetaObject *type = _popup->metaObject();
        const QMetaProperty visible = type->property(type->indexOfProperty("visible"));
        const QMetaMethod follow = metaObject()->method(metaObject()->indexOfSlot("followPopup()"));
        _visibility = connect(_popup, visible.notifySignal(), this, follow);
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
    if (_raised)
        return;
    QQuickItem *item = popupItemOf(_popup);
    _shield = OverlayInputShield::of(item ? item->window() : nullptr);
    if (!_shield)
        return;
    _raised = item;
    _shield->raise(item);
}

void OverlayInputGuard::release()
{
    if (_shield && _raised)
        _shield->lower(_raised);
    _raised = nullptr;
    _shield = nullptr;
}
