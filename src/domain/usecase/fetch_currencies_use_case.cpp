/*
 * Asks the repository for calculator rates of the program's fixed rate group.
 */
#include "domain/usecase/fetch_currencies_use_case.h"

#include "domain/usecase/rate_group.h"

QFuture<ApiResult<CurrencyGroupMap>> FetchCurrenciesUseCase::call()
{
    return _repository->fetchCurrencies(rateGroupId());
}
