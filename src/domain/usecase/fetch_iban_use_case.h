#pragma once

#include "data/repository/finance_api_repository.h"

// The service's verdict on an account number, sent as typed.
class FetchIbanUseCase
{
public:
    // `repository` must outlive the use case.
    explicit FetchIbanUseCase(FinanceApiRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<ApiResult<IbanResponse>> call(const QString &iban);

private:
    FinanceApiRepository *_repository;
};
