/*
 * Forwards the VAT request to the repository unchanged.
 */
#include "domain/usecase/fetch_vat_use_case.h"

QFuture<ApiResult<QList<VatResponse>>> FetchVatUseCase::call(const VatRequest &request)
{
    return _repository->fetchVat(request);
}
