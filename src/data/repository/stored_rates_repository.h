#pragma once

#include "data/model/rate_history_entry.h"
#include "data/model/stored_rates.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>

// The answers kept from earlier runs and the history of the board's rates. Every operation
// answers; a store that is out of use answers as an empty one.
class StoredRatesRepository
{
public:
    virtual ~StoredRatesRepository() = default;

    [[nodiscard]] virtual QFuture<StoredRates> storedRates() = 0;
    // The last series received for a time-series symbol ("EUR/USD").
    [[nodiscard]] virtual QFuture<StoredTimeSeries> storedTimeSeries(const QString &symbol) = 0;
    // The stored changes of a board symbol received within [from, to], oldest first.
    [[nodiscard]] virtual QFuture<QList<RateHistoryEntry>> rateHistory(const QString &symbol, const QDateTime &from,
                                                                       const QDateTime &to) = 0;
    // True once everything stored is gone.
    [[nodiscard]] virtual QFuture<bool> forgetStoredRates() = 0;
};
