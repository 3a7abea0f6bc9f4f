#pragma once

#include "data/repository/finance_api_repository.h"

// The calculator's rates, grouped by symbol code (cached by the repository).
class FetchCurrenciesUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchCurrenciesUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<CurrencyGroupMap>> call();

private:
    FinanceApiRepository *_repository;
};
