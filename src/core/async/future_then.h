#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <memory>
#include <type_traits>
#include <utility>

// The program's one way to continue asynchronous work on a receiver object.
//
// Qt 6.4's QFuture::then(context, ...) asserts (and in release builds never completes) when the
// context is destroyed before the result arrives. These helpers run the continuation in the
// receiver's thread only while it is alive: a watcher owned by the receiver dies with it, and
// with it the continuation. A future that ends cancelled (or without a result) is not passed on.
namespace Async {

// Calls `handler(result)` on `receiver`'s thread once `future` has its result, unless `receiver`
// is gone by then.
template<typename T, typename Handler>
void whenReady(QFuture<T> future, QObject *receiver, Handler &&handler)
{
    auto *watcher = new QFutureWatcher<T>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, handler = std::forward<Handler>(handler)]() mutable {
                         watcher->deleteLater();
                         const QFuture<T> done = watcher->future();
                         if (done.isCanceled())
                             return;
                         if constexpr (std::is_void_v<T>) {
                             handler();
                         } else {
                             if (done.resultCount() > 0)
                                 handler(done.result());
                         }
                     });
    watcher->setFuture(future);
}

// Like whenReady, but returns the future of what `transform` returns. When `receiver` dies
// first, the returned future ends cancelled.
template<typename T, typename Transform>
auto then(QFuture<T> future, QObject *receiver, Transform &&transform)
{
    // Only the branch that applies may be formed: invoke_result_t<Transform, const void &> is
    // ill-formed, and so is invoke_result_t<Transform> for a transform that takes the value.
    using Result = typename std::conditional_t<std::is_void_v<T>, std::invoke_result<Transform>,
                                               std::invoke_result<Transform, std::add_lvalue_reference_t<const T>>>::type;
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    QFuture<Result> result = promise->future();
    auto finish = [promise, transform = std::forward<Transform>(transform)](auto &&...value) mutable {
        if constexpr (std::is_void_v<Result>) {
            transform(value...);
        } else {
            promise->addResult(transform(value...));
        }
        promise->finish();
    };
    whenReady(std::move(future), receiver, std::move(finish));
    return result;
}

} // namespace Async
