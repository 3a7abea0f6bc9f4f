/*
 * Asks the repository for its language and currency proposal.
 */
#include "domain/usecase/fetch_pref_lang_use_case.h"

QFuture<ApiResult<PrefLangResponse>> FetchPrefLangUseCase::call()
{
    return _repository->fetchPrefLang();
}
