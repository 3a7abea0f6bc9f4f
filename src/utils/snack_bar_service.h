#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// The transient notification at the top of the window, as state: which message shows and for how
// long. It shows one message at a time and queues nothing: a message that arrives while another
// is visible is dropped. The root view's SnackBar overlay draws it.
class SnackBarService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    static constexpr std::chrono::milliseconds lifetime{1200};

    explicit SnackBarService(QObject *parent = nullptr);

    [[nodiscard]] bool isVisible() const { return _visible; }
    [[nodiscard]] QString message() const { return _message; }

    // Shows `message` (the empty text included) for `lifetime`. Returns false, changing nothing,
    // when a message is already visible.
    Q_INVOKABLE bool show(const QString &message);
    // Hides the visible message at once (the user swiped it away).
    Q_INVOKABLE void dismiss();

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
