#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <memory>
#include <type_traits>
#include <utility>

namespace FutureEx {

namespace detail {

template<typename>
struct FutureValue
{
    static constexpr bool isFuture = false;
};
template<typename U>
struct FutureValue<QFuture<U>>
{
    static constexpr bool isFuture = true;
    using type = U;
};

template<typename T, typename Fn>
struct Returned
{
    using Type = std::invoke_result_t<Fn &, const T &>;
};
template<typename Fn>
struct Returned<void, Fn>
{
    using Type = std::invoke_result_t<Fn &>;
};

template<typename R>
using ValueOf = typename std::conditional_t<FutureValue<R>::isFuture, FutureValue<R>, std::type_identity<R>>::type;

template<typename V>
void cancel(QPromise<V> &promise)
{
    promise.future().cancel();
    promise.finish();
}

// True when `future` finished with a value (not cancelled, no stored exception).
template<typename T>
bool delivered(QFuture<T> future)
{
    if (future.isCanceled())
        return false;
    try {
        if constexpr (std::is_void_v<T>) {
            future.waitForFinished();
            return true;
        } else {
            return future.resultCount() > 0 && (void(future.result()), true);
        }
    } catch (...) {
        return false;
    }
}

} // namespace detail

// Calls `fn` on `context`'s thread with the result of `future` once it has finished (with no
// argument for a QFuture<void>), and answers what `fn` answers; when `fn` answers a QFuture, its
// result is awaited the same way. A cancelled or failed `future` cancels the answer.
//
// `fn` should not throw; if it does, the answer is cancelled.
//
// Unlike QFuture::then(context, fn) this is safe when `context` is destroyed first: Qt 6.4
// asserts in that case (debug builds), while here `fn` is simply never called and the answer
// is cancelled.
template<typename T, typename Fn>
auto continueOn(QObject *context, QFuture<T> future, Fn fn)
{
    using Returned = typename detail::Returned<T, Fn>::Type;
    using Value = detail::ValueOf<Returned>;
    static_assert(!std::is_void_v<Value>, "continueOn needs a function that answers a value");

    auto promise = std::make_shared<QPromise<Value>>();
    promise->start();
    QFuture<Value> answer = promise->future();

    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [context, watcher, promise, fn = std::move(fn)]() mutable {
                         watcher->deleteLater();
                         const QFuture<T> done = watcher->future();
                         if (!detail::delivered(done)) {
                             detail::cancel(*promise);
                             return;
                         }
                         auto call = [&]() -> Returned {
                             if constexpr (std::is_void_v<T>)
                                 return fn();
                             else
                                 return fn(done.result());
                         };
                         if constexpr (detail::FutureValue<Returned>::isFuture) {
                             auto *inner = new QFutureWatcher<Value>(context);
                             QObject::connect(inner, &QFutureWatcherBase::finished, context, [inner, promise] {
                                 inner->deleteLater();
                                 const QFuture<Value> result = inner->future();
                                 if (!detail::delivered(result)) {
                                     detail::cancel(*promise);
                                     return;
                                 }
                                 promise->addResult(result.result());
                                 promise->finish();
                             });
                             try {
                                 inner->setFuture(call());
                             } catch (...) {
                                 delete inner;
                                 detail::cancel(*promise);
                             }
                         } else {
                             try {
                                 promise->addResult(call());
                                 promise->finish();
                             } catch (...) {
                                 detail::cancel(*promise);
                             }
                         }
                     });
    watcher->setFuture(std::move(future));
    return answer;
}

} // namespace FutureEx
