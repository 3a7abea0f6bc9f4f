/*
 * Fronts a worker that owns the SQLite connection on a thread of its own. Each public call wraps
 * its work in a lambda and queues it to the worker through run, then returns a future that the
 * worker finishes, so the work runs in the order it was issued. Saves turn records into JSON
 * snapshots under a kind and key; loads read them back and decode them on the worker's thread. The
 * worker's first problem is kept and re-emitted.
 */
#include "data/local/rates_store.h"

#include "core/json/json_value.h"
#include "data/local/rates_store_worker.h"

#include <QStandardPaths>

#include <utility>

namespace {

// The worker writes the board under its own literal "board", so boardKind must name the same kind
// for load to find it.
const QString boardKind = QStringLiteral("board");
const QString boardRateGroupsKind = QStringLiteral("boardRateGroups");
const QString calculatorCurrenciesKind = QStringLiteral("calculatorCurrencies");
const QString letterKind = QStringLiteral("letter");
const QString timeSeriesKind = QStringLiteral("timeSeries");

// A stored body decoded back into its records; absent when it no longer decodes (then the page
// simply waits for the service, as it would without a store).
template<typename T, typename Decode>
std::optional<Received<T>> decoded(const std::optional<Received<QByteArray>> &stored, Decode decode)
{
    if (!stored)
        return std::nullopt;
    const std::optional<JsonValue> json = parseJson(stored->value);
    if (!json)
        return std::nullopt;
    // A decoder that throws on a malformed record yields absent, and the exception does not escape
    // the queued call.
    try {
        return Received<T>{decode(*json), stored->receivedAt};
    } catch (...) {
        return std::nullopt;
    }
}

QList<CurrenciesBoardResponse> boardFromJson(const JsonValue &json)
{
    QList<CurrenciesBoardResponse> records;
    for (const JsonValue &element : json.toArray())
        records.append(CurrenciesBoardResponse::fromJson(element.toObject()));
    return records;
}

} // namespace

QString RatesStore::defaultFilePath()
{
    // The folder may not exist yet; the worker makes it when it opens the file.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/rates.sqlite");
}

RatesStore::RatesStore(Options options, QObject *parent)
    : QObject(parent)
    , _worker(new RatesStoreWorker({options.filePath, options.busyTimeout, options.retentionDays}))
{
    _thread.setObjectName(QStringLiteral("kelvo-rates-store"));
    _worker->moveToThread(&_thread);
    // The lambda is delivered on the thread this store lives in, because this is the context
    // object. Only the first problem is kept and emitted; later ones are dropped.
    connect(_worker, &RatesStoreWorker::problemFound, this, [this](RatesStoreProblem problem) {
        if (_problem)
            return;
        _problem = problem;
        emit problemFound(problem);
    });
    _thread.start();
    // The time is read once here and handed in; the worker stamps the file with it and prunes
    // against it.
    const QDateTime now = QDateTime::currentDateTime();
    QMetaObject::invokeMethod(_worker, [worker = _worker, now] { worker->open(now); }, Qt::QueuedConnection);
}

RatesStore::~RatesStore()
{
    // Queued after every write handed over so far: they finish, then the connection closes in the
    // thread that opened it.
    QMetaObject::invokeMethod(_worker, [worker = _worker, thread = &_thread] {
        worker->close();
        thread->quit();
    }, Qt::QueuedConnection);
    // Blocks until the queued close has run and the thread's event loop has quit.
    _thread.wait();
    // Its thread has ended, so nothing else can be touching it.
    delete _worker;
}

template<typename Work>
auto RatesStore::run(Work &&work) -> QFuture<std::invoke_result_t<Work, RatesStoreWorker &>>
{
    using Result = std::invoke_result_t<Work, RatesStoreWorker &>;
    // The promise is held in a shared_ptr so the queued lambda can keep it after this call
    // returns. Because it is started here, the future reads as running until the worker finishes
    // it.
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    QFuture<Result> future = promise->future();
    QMetaObject::invokeMethod(_worker, [worker = _worker, promise, work = std::forward<Work>(work)]() mutable {
        // Work that returns void gives a future with no result, finished once the work returns.
        if constexpr (std::is_void_v<Result>) {
            work(*worker);
        } else {
            promise->addResult(work(*worker));
        }
        promise->finish();
    }, Qt::QueuedConnection);
    return future;
}

QFuture<bool> RatesStore::opened()
{
    return run([](RatesStoreWorker &worker) { return worker.isOpen(); });
}

// The future is dropped, so callers learn nothing about the write. A failure other than a locked
// file surfaces only through problemFound.
void RatesStore::saveBoard(const QList<CurrenciesBoardResponse> &records, const QDateTime &receivedAt)
{
    (void)run([records, receivedAt](RatesStoreWorker &worker) { worker.saveBoard(records, receivedAt); });
}

void RatesStore::saveBoardRateGroups(const CurrencyGroupMap &groups, const QDateTime &receivedAt)
{
    (void)run([groups, receivedAt](RatesStoreWorker &worker) {
        // Snapshots without a symbol pass a null key, which the worker stores as the empty one.
        worker.saveSnapshot(boardRateGroupsKind, QString(), groups.toJson().toJson(), receivedAt);
    });
}

void RatesStore::saveCalculatorCurrencies(const CurrencyGroupMap &currencies, const QDateTime &receivedAt)
{
    (void)run([currencies, receivedAt](RatesStoreWorker &worker) {
        worker.saveSnapshot(calculatorCurrenciesKind, QString(), currencies.toJson().toJson(), receivedAt);
    });
}

void RatesStore::saveLetter(const LetterResponse &letter, const QDateTime &receivedAt)
{
    (void)run([letter, receivedAt](RatesStoreWorker &worker) {
        worker.saveSnapshot(letterKind, QString(), letter.toJson().toJson(), receivedAt);
    });
}

void RatesStore::saveTimeSeries(const QString &symbol, const TimeSeriesResponse &series, const QDateTime &receivedAt)
{
    (void)run([symbol, series, receivedAt](RatesStoreWorker &worker) {
        worker.saveSnapshot(timeSeriesKind, symbol, series.toJson().toJson(), receivedAt);
    });
}

QFuture<StoredRates> RatesStore::load()
{
    return run([](RatesStoreWorker &worker) {
        StoredRates stored;
        // Each part decodes on its own, so a part that is missing or fails to decode stays absent
        // without costing the others.
        stored.board = decoded<QList<CurrenciesBoardResponse>>(worker.snapshot(boardKind, QString()), &boardFromJson);
        const auto groups = [](const JsonValue &json) { return CurrencyGroupMap::fromJson(json.toObject()); };
        stored.boardRateGroups = decoded<CurrencyGroupMap>(worker.snapshot(boardRateGroupsKind, QString()), groups);
        stored.calculatorCurrencies =
            decoded<CurrencyGroupMap>(worker.snapshot(calculatorCurrenciesKind, QString()), groups);
        stored.letter = decoded<LetterResponse>(worker.snapshot(letterKind, QString()), [](const JsonValue &json) {
            return LetterResponse::fromJson(json.toObject());
        });
        return stored;
    });
}

QFuture<StoredTimeSeries> RatesStore::loadTimeSeries(const QString &symbol)
{
    return run([symbol](RatesStoreWorker &worker) -> StoredTimeSeries {
        return decoded<TimeSeriesResponse>(worker.snapshot(timeSeriesKind, symbol), [](const JsonValue &json) {
            return TimeSeriesResponse::fromJson(json.toObject());
        });
    });
}

QFuture<QList<RateHistoryEntry>> RatesStore::history(const QString &symbol, const QDateTime &from, const QDateTime &to)
{
    return run([symbol, from, to](RatesStoreWorker &worker) { return worker.history(symbol, from, to); });
}

QFuture<bool> RatesStore::forget()
{
    // Returns false when the store was out of use or the delete failed.
    return run([](RatesStoreWorker &worker) { return worker.forget(); });
}

void RatesStore::pruneIfDue(const QDateTime &now)
{
    (void)run([now](RatesStoreWorker &worker) { worker.pruneIfDue(now); });
}
