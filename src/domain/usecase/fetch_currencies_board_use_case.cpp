/*
 * Asks the repository for the board rows of the program's fixed rate group.
 */
#include "domain/usecase/fetch_currencies_board_use_case.h"

#include "domain/usecase/rate_group.h"

QFuture<ApiResult<QList<CurrenciesBoardResponse>>> FetchCurrenciesBoardUseCase::call()
{
    return _repository->fetchCurrenciesBoard(rateGroupId());
}
