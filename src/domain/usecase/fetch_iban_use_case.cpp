/*
 * Forwards the typed account number to the repository unchanged.
 */
#include "domain/usecase/fetch_iban_use_case.h"

QFuture<ApiResult<IbanResponse>> FetchIbanUseCase::call(const QString &iban)
{
    return _repository->fetchIban(iban);
}
