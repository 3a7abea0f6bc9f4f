#pragma once

#include "data/repository/finance_api_repository.h"

// What the service knows about a bank identification number, sent as typed.
class FetchBinUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchBinUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<QList<BinResponse>>> call(const QString &bin);

private:
    FinanceApiRepository *_repository;
};
