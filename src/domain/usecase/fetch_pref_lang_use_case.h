#pragma once

#include "data/repository/finance_api_repository.h"

// The service's proposal of language and display currency for a first run.
class FetchPrefLangUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchPrefLangUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<PrefLangResponse>> call();

private:
    FinanceApiRepository *_repository;
};
