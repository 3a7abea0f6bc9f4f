#pragma once

#include "core/network/api_result.h"

#include <QFuture>
#include <QList>
#include <QPromise>

#include <memory>
#include <optional>

// One operation of a fake repository. By default it answers every call at once with its standing
// answer; after hold() it keeps each call pending until the test completes it, so a test can act
// while a request is in flight (destroy the controller, send a second request, ...). `Argument`
// is what the call was made with, recorded for the test to read.
template<typename T, typename Argument>
class ScriptedCall
{
public:
    using Result = ApiResult<T>;

    // Every later call answers `result` at once.
    void answer(Result result)
    {
        _standing = std::move(result);
        _held = false;
    }
    void answerSuccess(T value) { answer(Result::success(std::move(value))); }
    void answerFailure(const QString &message) { answer(Result::failure(failure(message))); }

    // Later calls stay pending until complete() or completeFailure().
    void hold() { _held = true; }

    // Completes the oldest pending call; false when none is pending.
    bool complete(Result result)
    {
        if (_pending.isEmpty())
            return false;
        auto promise = _pending.takeFirst();
        promise->addResult(std::move(result));
        promise->finish();
        return true;
    }
    bool completeSuccess(T value) { return complete(Result::success(std::move(value))); }
    bool completeFailure(const QString &message) { return complete(Result::failure(failure(message))); }

    [[nodiscard]] int callCount() const { return int(_arguments.size()); }
    [[nodiscard]] int pendingCount() const { return int(_pending.size()); }
    [[nodiscard]] const QList<Argument> &arguments() const { return _arguments; }

    QFuture<Result> operator()(Argument argument)
    {
        _arguments.append(std::move(argument));
        if (_held || !_standing) {
            auto promise = std::make_shared<QPromise<Result>>();
            promise->start();
            _pending.append(promise);
            return promise->future();
        }
        return QtFuture::makeReadyFuture(*_standing);
    }

    // A failure as the API client reports one: the message the user is shown.
    [[nodiscard]] static ErrorResponse failure(const QString &message)
    {
        return ErrorResponse::withMessage(message);
    }

    ~ScriptedCall()
    {
        // A call still pending when the fake goes ends cancelled, as the real chain's would.
        for (auto &promise : _pending) {
            promise->future().cancel();
            promise->finish();
        }
    }

private:
    std::optional<Result> _standing;
    bool _held = false;
    QList<std::shared_ptr<QPromise<Result>>> _pending;
    QList<Argument> _arguments;
};
