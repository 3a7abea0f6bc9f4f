#include "utils/ticker.h"

Ticker::Ticker(QObject *parent)
    : QObject(parent)
{
    // Neither the page turn nor the minute needs the millisecond; a coarse timer wakes less.
    _timer.setTimerType(Qt::CoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &Ticker::ticked);
}

void Ticker::start(std::chrono::milliseconds interval, bool repeating)
{
    _timer.setSingleShot(!repeating);
    _timer.start(interval);
}

void Ticker::stop()
{
    _timer.stop();
}

bool Ticker::isActive() const
{
    return _timer.isActive();
}
