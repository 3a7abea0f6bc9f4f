/*
 * Forwards the chart's time-series request to the repository unchanged.
 */
#include "domain/usecase/fetch_time_series_use_case.h"

QFuture<ApiResult<TimeSeriesResponse>> FetchTimeSeriesUseCase::call(const TimeSeriesRequest &request)
{
    return _repository->fetchTimeSeries(request);
}
