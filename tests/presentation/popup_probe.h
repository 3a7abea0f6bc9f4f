#pragma once

#include <QQuickItem>
#include <QTest>

// Reads a popup (dialog or bottom sheet) of a view under test. A popup's items live in the
// window's overlay, not below the view, so they are found through the popup's own items.
namespace PopupProbe {

// Every visible item named `objectName` below `root` in the scene, in tree order.
inline QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == objectName)
            found.append(child);
        found.append(visibleItems(child, objectName));
    }
    return found;
}

// The popup's root item (what the overlay holds), or null before it was ever shown.
inline QQuickItem *popupItem(QObject *popup)
{
    QQuickItem *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *item = content;
    while (item && item->parentItem() && item->parentItem()->metaObject()->className() != QByteArray("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

inline QList<QQuickItem *> items(QObject *popup, const QString &objectName)
{
    return visibleItems(popupItem(popup), objectName);
}

inline QQuickItem *item(QObject *popup, const QString &objectName)
{
    const QList<QQuickItem *> found = items(popup, objectName);
    return found.isEmpty() ? nullptr : found.first();
}

inline bool isShown(QObject *popup)
{
    return popup && popup->property("opened").toBool();
}

inline bool isGone(QObject *popup)
{
    return popup && !popup->property("visible").toBool();
}

// The point in the middle of `target`, in the window.
inline QPoint centreOf(QQuickItem *target)
{
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

} // namespace PopupProbe
