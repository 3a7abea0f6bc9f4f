/*
 * Shows one message at a time for a fixed lifetime: show() sets the message and visibility and
 * arms a single-shot timer whose timeout hides it, while dismiss() stops the timer before hiding.
 */
#include "snack_bar_service.h"

#include "presentation/singleton/qml_instance.h"

SnackBarService::SnackBarService(QObject *parent)
    : QObject(parent)
{
    _timer.setSingleShot(true);
    _timer.setInterval(lifetime);
    connect(&_timer, &QTimer::timeout, this, [this] { setVisible(false); });
}

SnackBarService *SnackBarService::create(QQmlEngine *, QJSEngine *)
{
    return QmlInstance<SnackBarService>::forEngine();
}

bool SnackBarService::show(const QString &message)
{
    if (_visible)
        return false;
    if (_message != message) {
        _message = message;
        emit messageChanged();
    }
    setVisible(true);
    _timer.start();
    emit shown(message);
    return true;
}

void SnackBarService::dismiss()
{
    _timer.stop();
    setVisible(false);
}

void SnackBarService::setVisible(bool visible)
{
    // Signals only on a real change, so dismissing after the timer fired emits nothing.
    if (_visible == visible)
        return;
    _visible = visible;
    emit visibleChanged();
}
