#pragma once

#include "data/repository/finance_api_repository.h"

// The VAT rates of one member state.
class FetchVatUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchVatUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<QList<VatResponse>>> call(const VatRequest &request);

private:
    FinanceApiRepository *_repository;
};
