#pragma once

#include "data/repository/finance_api_repository.h"

// The rows of the currency board.
class FetchCurrenciesBoardUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchCurrenciesBoardUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<QList<CurrenciesBoardResponse>>> call();

private:
    FinanceApiRepository *_repository;
};
