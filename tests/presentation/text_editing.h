#pragma once

#include "page_harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>

// A person's steps on the program's text fields and shown values: clicks and drags at a
// character, and the edit menu opened with the right button or the Menu key.
namespace TextEditing {

// The scene point in the middle of the line at the boundary before the character at
// `position` of a text item (TextInput, TextField, TextEdit).
inline QPoint pointAt(QQuickItem *text, int position)
{
    QRectF caret;
    QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, caret), Q_ARG(int, position));
    // A text input's caret rectangle leaves out its padding, which the item's points include.
    const qreal padding = text->inherits("QQuickTextInput") ? text->property("leftPadding").toReal() : 0;
    return text->mapToScene(QPointF(caret.x() + padding, caret.center().y())).toPoint();
}

// The scene point in the middle of the character at `position`.
inline QPoint pointInside(QQuickItem *text, int position)
{
    const QPoint before = pointAt(text, position);
    const QPoint after = pointAt(text, position + 1);
    return QPoint((before.x() + after.x()) / 2, before.y());
}

// Presses at `from`, moves in a few steps (the first beyond the drag distance, as a hand does)
// and releases at `to`.
inline void drag(QWindow *window, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(window, Qt::LeftButton, modifiers, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 4);
    QTest::mouseRelease(window, Qt::LeftButton, modifiers, to);
}

inline QString selectedText(QQuickItem *text)
{
    return text->property("selectedText").toString();
}

inline QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Empty text empties the clipboard: nothing on it to paste.
inline void setClipboard(const QString &text)
{
    if (text.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

inline QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The shown edit menu's entry `name` ("menuCut", "menuCopy", "menuPaste", "menuSelectAll") among
// the items below `root` (a window's root item reaches its popups); null while no menu shows it.
// A menu lays its entries out by its first frame, so an entry counts once it lies inside the
// menu: a click any sooner would land outside it and close it.
inline QQuickItem *menuEntry(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : PageHarness::findAll(root, name)) {
        if (!item->isVisible() || item->height() <= 0)
            continue;
        QQuickItem *menu = item->parentItem();
        while (menu && !menu->inherits("QQuickPopupItem"))
            menu = menu->parentItem();
        if (menu && sceneRect(menu).contains(sceneRect(item)))
            return item;
    }
    return nullptr;
}

// Whether the edit menu is open: its Copy entry, present in every kind, shows.
inline bool menuOpen(QQuickItem *root)
{
    return menuEntry(root, QStringLiteral("menuCopy")) != nullptr;
}

inline void rightClick(QWindow *window, QPoint at)
{
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
}

// Chooses an entry of the open menu with a click; the menu closes behind it.
inline void choose(QQuickWindow *window, QQuickItem *root, const QString &name)
{
    QQuickItem *entry = menuEntry(root, name);
    QVERIFY2(entry, qPrintable(name + QStringLiteral(" is not shown")));
    QVERIFY2(entry->isEnabled(), qPrintable(name + QStringLiteral(" is not enabled")));
    const QPointF centre = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_VERIFY(!menuOpen(root));
}

} // namespace TextEditing
