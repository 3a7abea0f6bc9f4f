#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class OverlayInputShield;
class QQuickItem;

// Makes an overlay (a dialog, bottom sheet, drawer or share sheet: a modal popup) own the pointer
// while it is open: nothing beneath it reacts to a press, release, click, wheel, hover or drag,
// and a click on its dimmed area only closes it. Each of the program's overlay controls holds one:
//     property OverlayInputGuard _inputGuard: OverlayInputGuard { popup: sheet }
// The popup's own modality stops the items beneath; the guard stops their pointer handlers, which
// Qt 6.4 still serves (see OverlayInputShield).
class OverlayInputGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The popup guarded; it covers the window from the moment it becomes visible until it has
    // finished closing.
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged)

public:
    explicit OverlayInputGuard(QObject *parent = nullptr);
    ~OverlayInputGuard() override;

    [[nodiscard]] QObject *popup() const { return _popup; }
    void setPopup(QObject *popup);

signals:
    void popupChanged();

private slots:
    void followPopup();
    // The popup has begun to close: it gives the pointer back at once (see OverlayInputShield).
    void popupLeaving();
    // Opened again, perhaps in the middle of closing.
    void popupOpening();

private:
    void release();

    QPointer<QObject> _popup;
    QMetaObject::Connection _visibility;
    QMetaObject::Connection _leaving;
    QMetaObject::Connection _opening;
    // The popup's item while it covers the window, and the shield that knows it.
    QPointer<QQuickItem> _raised;
    QPointer<OverlayInputShield> _shield;
};
