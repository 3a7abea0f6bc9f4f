#pragma once

#include "data/repository/finance_api_repository.h"

// The candles of one currency for the chart.
class FetchTimeSeriesUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchTimeSeriesUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<TimeSeriesResponse>> call(const TimeSeriesRequest &request);

private:
    FinanceApiRepository *_repository;
};
