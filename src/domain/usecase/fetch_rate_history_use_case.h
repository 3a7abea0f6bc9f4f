#pragma once

#include "data/repository/stored_rates_repository.h"

// The stored changes of one board symbol's figures between two times.
class FetchRateHistoryUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchRateHistoryUseCase(StoredRatesRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<QList<RateHistoryEntry>> call(const QString &symbol, const QDateTime &from, const QDateTime &to);

private:
    StoredRatesRepository *_repository;
};
