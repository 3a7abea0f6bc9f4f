#pragma once

#include "utils/notifier.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QJSEngine;
class QQmlEngine;

// The transient notification at the top of the window, as state: which message shows and for how
// long. It shows one message at a time and queues nothing: a message that arrives while another
// is visible is dropped. The root view's SnackBar overlay draws it. It is the program's Notifier,
// through which controllers report; in QML it is the singleton `SnackBarService`, the instance
// start-up owns.
class SnackBarService : public QObject, public Notifier
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    static constexpr std::chrono::milliseconds lifetime{1200};

    // No default argument: Qt 6.4 builds a default-constructible singleton itself and would then
    // never call create().
    explicit SnackBarService(QObject *parent);
    // The QML singleton: the instance start-up installed, kept in C++ ownership.
    static SnackBarService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] bool isVisible() const { return _visible; }
    [[nodiscard]] QString message() const { return _message; }

    // Shows `message` (the empty text included) for `lifetime`. Returns false, changing nothing,
    // when a message is already visible.
    Q_INVOKABLE bool show(const QString &message);
    // Hides the visible message at once (the user swiped it away).
    Q_INVOKABLE void dismiss();

    void showSnackBar(const QString &message) override { show(message); }

signals:
    void visibleChanged();
    void messageChanged();
    // Each message that was actually shown.
    void shown(const QString &message);

private:
    void setVisible(bool visible);

    QTimer _timer;
    QString _message;
    bool _visible = false;
};
