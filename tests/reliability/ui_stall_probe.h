#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest time the thread's event loop went without a turn, as a window manager pinging the
// window every few milliseconds would see it: a timer due every 5 ms notes the longest gap
// between its ticks. The test's own waits (QTRY_*, qWait) sleep 10 ms at a time, so anything
// up to about 15 ms is the measurement's own.
class UiStallProbe : public QObject
{
public:
    UiStallProbe()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(5);
        connect(&_timer, &QTimer::timeout, this, &UiStallProbe::tick);
    }

    void start()
    {
        _longest = 0;
        _clock.start();
        _last = 0;
        _timer.start();
    }

    // Stops and returns the longest gap, in milliseconds.
    qint64 stop()
    {
        tick();
        _timer.stop();
        return _longest;
    }

private:
    void tick()
    {
        const qint64 now = _clock.elapsed();
        _longest = std::max(_longest, now - _last);
        _last = now;
    }

    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _last = 0;
    qint64 _longest = 0;
};
