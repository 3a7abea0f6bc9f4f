#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

// Keeps the pointer handlers beneath an open overlay of one window from reacting, for the
// OverlayInputGuard of every overlay on it.
//
// Why it is needed: Qt 6.4 hands a press to the items under it from the top down, and once an item
// has accepted it (the popup, its dimmer, a control in it), it still passes the press to the
// pointer handlers of every item further down, "handlers only". Items beneath a modal popup are
// stopped, their handlers are not: a TapHandler there takes a passive grab and taps on the
// release, a DragHandler can take the drag over. So while an overlay is open, every such handler
// of the window's content and of the overlays below it is switched off, and back on once nothing
// covers it. Handlers made while an overlay is open (a refresh that rebuilds the board beneath a sheet)
// are found at the next press, before it is delivered.
//
// An overlay that has begun to close (Esc, Close, a click beside it) gives the pointer back at
// once rather than at the end of its closing animation: a clerk who closes the drawer and clicks
// the page straight away must not lose that click. A press beside it while it slides away ends it
// at once and reaches the page; a press on what is still drawn of it stays with it.
class OverlayInputShield : public QObject
{
    Q_OBJECT

public:
    // The shield of `window`, made on first use as the window's child.
    [[nodiscard]] static OverlayInputShield *of(QQuickWindow *window);

    // The overlay whose item in the window's overlay layer is `popupItem` has opened (it is the
    // topmost now), or has closed.
    void raise(QQuickItem *popupItem);
    void lower(QQuickItem *popupItem);
    // The overlay has begun to close: it still covers the window, but no longer holds the pointer.
    void leaving(QQuickItem *popupItem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit OverlayInputShield(QQuickWindow *window);

    // Switches off every handler beneath the topmost overlay, and on again those no longer
    // beneath one.
    void update();
    // Lets a press at `scenePoint` reach the page through the overlays that are closing, unless it
    // lands on what is still drawn of one.
    void letThroughLeaving(QPointF scenePoint);
    // Gives a popup made modeless while it closed its modality back.
    void restoreModality(QQuickItem *popupItem);
    [[nodiscard]] QList<QObject *> handlersBeneath() const;

    QQuickWindow *_window;
    // The items of the open overlays, oldest first.
    QList<QPointer<QQuickItem>> _overlays;
    // Of those, the ones that have begun to close.
    QList<QPointer<QQuickItem>> _leaving;
    // The popups made modeless for the rest of their closing, by their items.
    QList<QPointer<QQuickItem>> _unmoded;
    // The handlers switched off, to be switched on again.
    QList<QPointer<QObject>> _silenced;
    bool _filtering = false;
};
