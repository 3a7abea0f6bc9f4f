#pragma once

#include "data/repository/stored_rates_repository.h"

// The last chart series received for a time-series symbol.
class LoadStoredTimeSeriesUseCase
{
public:
    // `repository` must outlive the use case.
    explicit LoadStoredTimeSeriesUseCase(StoredRatesRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<StoredTimeSeries> call(const QString &symbol);

private:
    StoredRatesRepository *_repository;
};
