#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// A timer that tells when it is due, behind a seam: the views that page or tick on their own
// (the counter display) take one, and a test hands them one it fires itself, so paging and the
// clock are driven step by step instead of waited for.
class Ticker : public QObject
{
    Q_OBJECT
public:
    explicit Ticker(QObject *parent = nullptr);

    // Fires `ticked` after `interval`, once or every interval; a running ticker starts anew.
    virtual void start(std::chrono::milliseconds interval, bool repeating);
    virtual void stop();
    [[nodiscard]] virtual bool isActive() const;

signals:
    void ticked();

private:
    QTimer _timer;
};
