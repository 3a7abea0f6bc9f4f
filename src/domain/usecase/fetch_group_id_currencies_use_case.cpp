/*
 * Asks the repository for grouped reference rates of the program's fixed rate group.
 */
#include "domain/usecase/fetch_group_id_currencies_use_case.h"

#include "domain/usecase/rate_group.h"

QFuture<ApiResult<CurrencyGroupMap>> FetchGroupIdCurrenciesUseCase::call()
{
    return _repository->fetchGroupIdCurrencies(rateGroupId());
}
