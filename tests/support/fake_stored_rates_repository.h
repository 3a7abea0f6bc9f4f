/*
 * Stands in for the stored-rates repository in controller tests. The public fields are the data
 * and answers the test sets, and each override reads them and answers with a future that is
 * already finished. storedRates is the one call that can be delayed: after holdStoredRates() each
 * call gets a started promise kept in _pending, and releaseStoredRates() finishes every one of
 * them, in call order. rateHistory also records the symbol and range it was asked for.
 */
#pragma once

#include "data/repository/stored_rates_repository.h"

#include <QFuture>
#include <QHash>
#include <QPromise>

#include <memory>

// The stored rates for controller tests: answers what the test put in, at once, or after
// holdStoredRates() only when the test releases it (so a fetch can win the race).
class FakeStoredRatesRepository : public StoredRatesRepository
{
public:
    StoredRates stored;
    QHash<QString, Received<TimeSeriesResponse>> series;
    QList<RateHistoryEntry> history;
    // What every forgetStoredRates() call answers; forgetCalls counts those calls.
    bool forgetAnswer = true;
    int forgetCalls = 0;
    // What the last history call asked for.
    QString historySymbol;
    QDateTime historyFrom;
    QDateTime historyTo;

    void holdStoredRates() { _held = true; }
    void releaseStoredRates()
    {
        _held = false;
        // Each held call gets `stored` as it is at release time, not at call time, so a test may
        // change it in between.
        for (const auto &promise : std::as_const(_pending)) {
            promise->addResult(stored);
            promise->finish();
        }
        _pending.clear();
    }

    QFuture<StoredRates> storedRates() override
    {
        if (!_held)
            return QtFuture::makeReadyFuture(stored);
        auto promise = std::make_shared<QPromise<StoredRates>>();
        promise->start();
        _pending.append(promise);
        return promise->future();
    }
    QFuture<StoredTimeSeries> storedTimeSeries(const QString &symbol) override
    {
        return QtFuture::makeReadyFuture(series.contains(symbol) ? StoredTimeSeries(series.value(symbol))
                                                                 : StoredTimeSeries());
    }
    QFuture<QList<RateHistoryEntry>> rateHistory(const QString &symbol, const QDateTime &from,
                                                 const QDateTime &to) override
    {
        historySymbol = symbol;
        historyFrom = from;
        historyTo = to;
        QList<RateHistoryEntry> matching;
        for (const RateHistoryEntry &entry : std::as_const(history)) {
            // Both ends of the range are inclusive: an entry received exactly at `from` or at `to`
            // is kept.
            if (entry.symbol == symbol && entry.receivedAt >= from && entry.receivedAt <= to)
                matching.append(entry);
        }
        return QtFuture::makeReadyFuture(matching);
    }
    QFuture<bool> forgetStoredRates() override
    {
        ++forgetCalls;
        return QtFuture::makeReadyFuture(forgetAnswer);
    }

private:
    bool _held = false;
    QList<std::shared_ptr<QPromise<StoredRates>>> _pending;
};
