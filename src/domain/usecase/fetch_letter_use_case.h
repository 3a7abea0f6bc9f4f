#pragma once

#include "data/repository/finance_api_repository.h"

// A random letter for the board's banner.
class FetchLetterUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchLetterUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<LetterResponse>> call();

private:
    FinanceApiRepository *_repository;
};
