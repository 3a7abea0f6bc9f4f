#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <ctime>

// The longest time the thread's event loop went without a turn, as a window manager pinging the
// window every few milliseconds would see it: a timer due every 5 ms notes the longest gap
// between its ticks. The test's own waits (QTRY_*, qWait) sleep 10 ms at a time, so anything
// up to about 15 ms is the measurement's own.
//
// On a machine shared with other busy processes a gap also holds the time the thread merely
// waited for a processor (over 100 ms with nothing to do, at a load of three per core). So each
// gap is also measured in the thread's own processor time: the longest of those is the work that
// held the window, whatever else the machine was doing.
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
        _longestBusy = 0;
        _clock.start();
        _last = 0;
        _lastBusy = threadMilliseconds();
        _timer.start();
    }

    // Stops and returns the longest gap, in milliseconds.
    qint64 stop()
    {
        tick();
        _timer.stop();
        return _longest;
    }

    // After stop(): the most processor time the thread spent within one gap, in milliseconds.
    [[nodiscard]] qint64 longestBusy() const { return _longestBusy; }

private:
    static qint64 threadMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    void tick()
    {
        const qint64 now = _clock.elapsed();
        const qint64 busy = threadMilliseconds();
        _longest = std::max(_longest, now - _last);
        _longestBusy = std::max(_longestBusy, busy - _lastBusy);
        _last = now;
        _lastBusy = busy;
    }

    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _last = 0;
    qint64 _lastBusy = 0;
    qint64 _longest = 0;
    qint64 _longestBusy = 0;
};
