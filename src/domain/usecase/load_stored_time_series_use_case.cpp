/*
 * Asks the stored-rates repository for one symbol's last kept series.
 */
#include "domain/usecase/load_stored_time_series_use_case.h"

QFuture<StoredTimeSeries> LoadStoredTimeSeriesUseCase::call(const QString &symbol)
{
    return _repository->storedTimeSeries(symbol);
}
