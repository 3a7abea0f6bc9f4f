/*
 * Implements the repository by chaining continuations onto the remote data source's raw JSON
 * futures. Each operation picks a decoder and runs it either inside the continuation through
 * decoded or on a pool thread through decodedOnWorker. A decode exception becomes a failure
 * carrying the generic unexpected-response message, answered only after its ERROR log call
 * finishes. Failures already present in the raw result pass through with their own error, retyped
 * and not logged. The grouped-rates calls go through cachedCurrencies instead, which keeps one map
 * and one timestamp shared by fetchCurrencies and fetchGroupIdCurrencies, with the repository as
 * every continuation's context.
 */
#include "data/repository/finance_api_repository_impl.h"

#include "core/async/future_then.h"
#include "core/json/json_decode_error.h"
#include "utils/log_service.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <variant>

namespace {

// Supplies the type name that fills the "found %1" part of each decode error.
QString kindName(const JsonValue &value)
{
    return QLatin1String(JsonValue::typeName(value.type()));
}

// A body that must be one object.
template<typename T>
T decodeObject(const JsonValue &body, T (*fromJson)(const JsonObject &))
{
    // Rejecting a non-object here means fromJson only ever receives an object; any JsonDecodeError
    // it throws still propagates unchanged.
    if (!body.isObject())
        throw JsonDecodeError(QStringLiteral("expected an object, found %1").arg(kindName(body)));
    return fromJson(body.toObject());
}

// A body that must be a list of objects, decoded in order.
template<typename T>
QList<T> decodeList(const JsonValue &body, T (*fromJson)(const JsonObject &))
{
    if (!body.isArray())
        throw JsonDecodeError(QStringLiteral("expected a list, found %1").arg(kindName(body)));
    const JsonArray &array = body.toArray();
    QList<T> records;
    // One allocation for a well-formed list; if an element fails, the partly filled list is
    // discarded along with the throw.
    records.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const JsonValue &element = array[i];
        // A failing element is rethrown with its index in front, so a bad third element reads "[2]
        // " followed by its message; exceptions other than JsonDecodeError pass through without
        // the prefix.
        try {
            if (!element.isObject())
                throw JsonDecodeError(QStringLiteral("expected an object, found %1").arg(kindName(element)));
            records.append(fromJson(element.toObject()));
        } catch (const JsonDecodeError &error) {
            throw JsonDecodeError(QStringLiteral("[%1] %2").arg(i).arg(error.message()));
        }
    }
    return records;
}

} // namespace

// The same text is shown to the user and used as the log entry's message, while the operation name
// and details go in the entry's second argument.
QString FinanceApiRepositoryImpl::unexpectedResponseMessage()
{
    return QStringLiteral("Unexpected response from server");
}

// Only stores its arguments; the cache starts empty, so the first grouped-rates call always
// reaches the remote.
FinanceApiRepositoryImpl::FinanceApiRepositoryImpl(FinanceApiRemoteDataSource *remote, QObject *parent, Clock clock)
    : QObject(parent), _remote(remote), _clock(std::move(clock))
{
}

// Checks only that the body is an object and leaves every other rule to
// CurrencyGroupMap::fromJson; it reads no state of the repository.
CurrencyGroupMap FinanceApiRepositoryImpl::parseCurrencies(const JsonValue &body)
{
    return decodeObject<CurrencyGroupMap>(body, &CurrencyGroupMap::fromJson);
}

// The result is captured by value and answered only once the log call's future finishes, so a
// caller never holds the failure before its log call has completed.
template<typename T>
QFuture<ApiResult<T>> FinanceApiRepositoryImpl::afterDecodeErrorLogged(const QString &operation, const QString &details,
                                                                      ApiResult<T> result)
{
    return Async::then(LogService::logError(unexpectedResponseMessage(), operation + QStringLiteral(": ") + details),
                       this, [result = std::move(result)] { return result; });
}

// The continuation answers a nested future, since a failure waits for its log call, and unwrap
// flattens it so the caller gets one QFuture of ApiResult.
template<typename T, typename Decode>
QFuture<ApiResult<T>> FinanceApiRepositoryImpl::decoded(QFuture<ApiResult<JsonValue>> raw, const QString &operation,
                                                        Decode decode)
{
    // The decoding step answers a future because a failure is logged before it is answered.
    return Async::then(
               std::move(raw), this,
               [this, operation, decode](const ApiResult<JsonValue> &result) -> QFuture<ApiResult<T>> {
                   // A failure already in the raw result keeps its own error, retyped to T, and is
                   // not logged.
                   if (result.isFailure())
                       return QtFuture::makeReadyFuture(result.template failureAs<T>());
                   QString details;
                   try {
                       // decode runs inside the continuation, on the context's thread, so a slow
                       // decoder holds that thread; decodedOnWorker exists for such answers.
                       return QtFuture::makeReadyFuture(ApiResult<T>::success(decode(result.value())));
                   } catch (const JsonDecodeError &error) {
                       details = error.message();
                   } catch (const std::exception &error) {
                       details = QString::fromLocal8Bit(error.what());
                   }
                   // Only JsonDecodeError and std::exception are caught: the user sees the generic
                   // message while the log keeps details such as an index-prefixed element error.
                   return afterDecodeErrorLogged(
                       operation, details,
                       ApiResult<T>::failure(ErrorResponse::withMessage(unexpectedResponseMessage())));
               })
        .unwrap();
}

template<typename T, typename Decode>
QFuture<ApiResult<T>> FinanceApiRepositoryImpl::decodedOnWorker(QFuture<ApiResult<JsonValue>> raw,
                                                                const QString &operation, Decode decode)
{
    // The decoded value, or why it could not be decoded. The parsed body is shared read-only, so
    // the worker may read it while the answer's other holders let go of it.
    using Outcome = std::variant<T, QString>;
    return Async::then(
               std::move(raw), this,
               [this, operation, decode](const ApiResult<JsonValue> &result) -> QFuture<ApiResult<T>> {
                   // As in decoded, a raw failure is passed on without starting any worker.
                   if (result.isFailure())
                       return QtFuture::makeReadyFuture(result.template failureAs<T>());
                   // The body and decode are captured by value, so the pool task depends on
                   // nothing owned by the continuation that started it.
                   QFuture<Outcome> work = QtConcurrent::run([body = result.value(), decode]() -> Outcome {
                       try {
                           // Exceptions are folded into the variant on the worker, so none leaves
                           // the task and the future always holds an Outcome.
                           return Outcome(std::in_place_index<0>, decode(body));
                       } catch (const JsonDecodeError &error) {
                           return Outcome(std::in_place_index<1>, error.message());
                       } catch (const std::exception &error) {
                           return Outcome(std::in_place_index<1>, QString::fromLocal8Bit(error.what()));
                       }
                   });
                   // The success result or the logged failure is built back in a continuation with
                   // the repository as context, not on the worker.
                   return Async::then(std::move(work), this,
                                      [this, operation](const Outcome &outcome) -> QFuture<ApiResult<T>> {
                                          if (const T *value = std::get_if<0>(&outcome))
                                              return QtFuture::makeReadyFuture(ApiResult<T>::success(*value));
                                          return afterDecodeErrorLogged(
                                              operation, std::get<1>(outcome),
                                              ApiResult<T>::failure(
                                                  ErrorResponse::withMessage(unexpectedResponseMessage())));
                                      })
                       .unwrap();
               })
        .unwrap();
}

// Fresh needs a stored map, a time and an age strictly below cacheLifetime: a map stored at t is
// served until just under t+300 s and asked for again from t+300 s.
bool FinanceApiRepositoryImpl::isCacheFresh() const
{
    return _cachedCurrencies && _cacheTime && _clock() - *_cacheTime < cacheLifetime;
}

QFuture<ApiResult<CurrencyGroupMap>> FinanceApiRepositoryImpl::cachedCurrencies(Fetch fetch, const QString &rateGroupId,
                                                                                const QString &operation)
{
    using Result = ApiResult<CurrencyGroupMap>;
    // A fresh hit answers without contacting the remote, whichever rateGroupId or operation asks;
    // both grouped-rates calls share this one entry.
    if (isCacheFresh())
        return QtFuture::makeReadyFuture(Result::success(*_cachedCurrencies));

    return Async::then(
               (_remote->*fetch)(rateGroupId), this,
               [this, operation](const ApiResult<JsonValue> &result) -> QFuture<Result> {
                   // This fallback writes no log entry.
                   if (result.isFailure()) {
                       // Any earlier answer, however old, is better than an error on the board.
                       return QtFuture::makeReadyFuture(_cachedCurrencies ? Result::success(*_cachedCurrencies)
                                                                          : result.failureAs<CurrencyGroupMap>());
                   }
                   QString details;
                   try {
                       // The map and its time are set only after parsing succeeds, so an
                       // undecodable body neither replaces a good map nor renews its age; the time
                       // is taken when the answer arrives.
                       CurrencyGroupMap map = parseCurrencies(result.value());
                       _cachedCurrencies = map;
                       _cacheTime = _clock();
                       return QtFuture::makeReadyFuture(Result::success(std::move(map)));
                   } catch (const JsonDecodeError &error) {
                       details = error.message();
                   } catch (const std::exception &error) {
                       details = QString::fromLocal8Bit(error.what());
                   }
                   // An undecodable body is always logged, yet any earlier map, however old, is
                   // still answered as a success.
                   return afterDecodeErrorLogged(
                       operation, details,
                       _cachedCurrencies ? Result::success(*_cachedCurrencies)
                                         : Result::failure(ErrorResponse::withMessage(unexpectedResponseMessage())));
               })
        .unwrap();
}

// Differs from fetchGroupIdCurrencies only in the remote call and the operation name written to
// the log.
QFuture<ApiResult<CurrencyGroupMap>> FinanceApiRepositoryImpl::fetchCurrencies(const QString &rateGroupId)
{
    return cachedCurrencies(&FinanceApiRemoteDataSource::fetchCurrencies, rateGroupId,
                            QStringLiteral("fetchCurrencies"));
}

QFuture<ApiResult<CurrencyGroupMap>> FinanceApiRepositoryImpl::fetchGroupIdCurrencies(const QString &rateGroupId)
{
    return cachedCurrencies(&FinanceApiRemoteDataSource::fetchGroupIdCurrencies, rateGroupId,
                            QStringLiteral("fetchGroupIdCurrencies"));
}

// Decoded on the context's thread; one malformed board entry fails the whole list.
QFuture<ApiResult<QList<CurrenciesBoardResponse>>> FinanceApiRepositoryImpl::fetchCurrenciesBoard(const QString &rateGroupId)
{
    return decoded<QList<CurrenciesBoardResponse>>(
        _remote->fetchCurrenciesBoard(rateGroupId), QStringLiteral("fetchCurrenciesBoard"),
        [](const JsonValue &body) { return decodeList(body, &CurrenciesBoardResponse::fromJson); });
}

QFuture<ApiResult<LetterResponse>> FinanceApiRepositoryImpl::fetchLetterRandom()
{
    return decoded<LetterResponse>(_remote->fetchLetterRandom(), QStringLiteral("fetchLetterRandom"),
                                   [](const JsonValue &body) { return decodeObject(body, &LetterResponse::fromJson); });
}

QFuture<ApiResult<PrefLangResponse>> FinanceApiRepositoryImpl::fetchPrefLang()
{
    return decoded<PrefLangResponse>(_remote->fetchPrefLang(), QStringLiteral("fetchPrefLang"),
                                     [](const JsonValue &body) { return decodeObject(body, &PrefLangResponse::fromJson); });
}

// Unlike the other operations, this one decodes on a pool thread.
QFuture<ApiResult<TimeSeriesResponse>> FinanceApiRepositoryImpl::fetchTimeSeries(const TimeSeriesRequest &request)
{
    // Every candle's time is parsed, which for a long answer takes long enough to hold the
    // window: read on a worker. Only the newest candles are kept, so neither the store nor the
    // sheet ever holds more than the chart draws.
    return decodedOnWorker<TimeSeriesResponse>(
        _remote->fetchTimeSeries(request), QStringLiteral("fetchTimeSeries"), [](const JsonValue &body) {
            // The trimming runs on the worker too, and only after a successful decode.
            return decodeObject(body, &TimeSeriesResponse::fromJson).withNewestCandles();
        });
}

// Expects exactly one object; a list body fails as an unexpected response.
QFuture<ApiResult<IbanResponse>> FinanceApiRepositoryImpl::fetchIban(const QString &iban)
{
    return decoded<IbanResponse>(_remote->fetchIban(iban), QStringLiteral("fetchIban"),
                                 [](const JsonValue &body) { return decodeObject(body, &IbanResponse::fromJson); });
}

// Expects a list; an empty array decodes to an empty list and is a success.
QFuture<ApiResult<QList<BinResponse>>> FinanceApiRepositoryImpl::fetchBin(const QString &bin)
{
    return decoded<QList<BinResponse>>(_remote->fetchBin(bin), QStringLiteral("fetchBin"),
                                       [](const JsonValue &body) { return decodeList(body, &BinResponse::fromJson); });
}

QFuture<ApiResult<QList<SwiftResponse>>> FinanceApiRepositoryImpl::fetchSwift(const SwiftRequest &request)
{
    return decoded<QList<SwiftResponse>>(
        _remote->fetchSwift(request), QStringLiteral("fetchSwift"),
        [](const JsonValue &body) { return decodeList(body, &SwiftResponse::fromJson); });
}

// As with the other list operations, an empty array is a success with no records.
QFuture<ApiResult<QList<VatResponse>>> FinanceApiRepositoryImpl::fetchVat(const VatRequest &request)
{
    return decoded<QList<VatResponse>>(_remote->fetchVat(request), QStringLiteral("fetchVat"),
                                       [](const JsonValue &body) { return decodeList(body, &VatResponse::fromJson); });
}
