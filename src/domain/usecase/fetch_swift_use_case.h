#pragma once

#include "data/repository/finance_api_repository.h"

// A search of the SWIFT directory.
class FetchSwiftUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchSwiftUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<QList<SwiftResponse>>> call(const SwiftRequest &request);

private:
    FinanceApiRepository *_repository;
};
