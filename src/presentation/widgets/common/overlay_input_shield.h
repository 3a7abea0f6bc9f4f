#pragma once

#include <QList>
#include <QObject>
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit OverlayInputShield(QQuickWindow *window);

    // Switches off every handler beneath the topmost overlay, and on again those no longer
    // beneath one.
    void update();
    [[nodiscard]] QList<QObject *> handlersBeneath() const;

    QQuickWindow *_window;
    // The items of the open overlays, oldest first.
    QList<QPointer<QQuickItem>> _overlays;
    // The handlers switched off, to be switched on again.
    QList<QPointer<QObject>> _silenced;
    bool _filtering = false;
};
