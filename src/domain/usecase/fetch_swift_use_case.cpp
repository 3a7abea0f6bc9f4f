/*
 * Forwards the SWIFT search request to the repository unchanged.
 */
#include "domain/usecase/fetch_swift_use_case.h"

QFuture<ApiResult<QList<SwiftResponse>>> FetchSwiftUseCase::call(const SwiftRequest &request)
{
    return _repository->fetchSwift(request);
}
