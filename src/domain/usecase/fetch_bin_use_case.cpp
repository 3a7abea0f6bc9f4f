/*
 * Forwards the typed bank identification number to the repository unchanged.
 */
#include "domain/usecase/fetch_bin_use_case.h"

QFuture<ApiResult<QList<BinResponse>>> FetchBinUseCase::call(const QString &bin)
{
    return _repository->fetchBin(bin);
}
