#pragma once

#include "data/repository/finance_api_repository.h"

// The board's reference rates, grouped by symbol code (cached by the repository).
class FetchGroupIdCurrenciesUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchGroupIdCurrenciesUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<CurrencyGroupMap>> call();

private:
    FinanceApiRepository *_repository;
};
