/*
 * Asks the repository for one random letter, passing nothing.
 */
#include "domain/usecase/fetch_letter_use_case.h"

QFuture<ApiResult<LetterResponse>> FetchLetterUseCase::call()
{
    return _repository->fetchLetterRandom();
}
