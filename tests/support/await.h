#pragma once

#include <QFuture>
#include <QTest>

#include <chrono>
#include <optional>

namespace TestSupport {

// Runs the event loop until `future` has finished, for at most `timeout`. Answers its result, or
// nothing when it did not finish in time or ended without one (cancelled).
template<typename T>
std::optional<T> tryAwait(QFuture<T> future, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    if (!QTest::qWaitFor([&future] { return future.isFinished(); }, int(timeout.count())))
        return std::nullopt;
    if (future.isCanceled() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// Like tryAwait, for a future that must finish: the test process stops with `what` otherwise.
template<typename T>
T await(QFuture<T> future, std::chrono::milliseconds timeout = std::chrono::seconds(20),
        const char *what = "a future did not finish in time")
{
    std::optional<T> result = tryAwait(std::move(future), timeout);
    if (!result)
        qFatal("%s", what);
    return *result;
}

// For a future without a result: true once it has finished (cancelled included) within `timeout`.
inline bool tryAwait(QFuture<void> future, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return QTest::qWaitFor([&future] { return future.isFinished(); }, int(timeout.count()));
}

// Like tryAwait, for a future without a result that must finish.
inline void await(QFuture<void> future, std::chrono::milliseconds timeout = std::chrono::seconds(20),
                  const char *what = "a future did not finish in time")
{
    if (!tryAwait(std::move(future), timeout))
        qFatal("%s", what);
}

} // namespace TestSupport
