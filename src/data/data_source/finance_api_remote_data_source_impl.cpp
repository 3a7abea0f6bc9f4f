/*
 * Turns each Finance API call into a GET through ApiService. Every fetch method names its path
 * constant and builds its query, and the shared get helper joins the path onto the configured base
 * address and hands both to the service. Results come back as futures of ApiResult carrying the
 * decoded JSON; nothing here decodes into records.
 */
#include "data/data_source/finance_api_remote_data_source_impl.h"

#include "core/network/api_service.h"

#include <QFuture>

FinanceApiRemoteDataSourceImpl::FinanceApiRemoteDataSourceImpl(ApiService *apiService) : _apiService(apiService) { }

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::get(QStringView path, const QueryParameters &query)
{
    // Once the service object is destroyed the QPointer reads null, so a ready future carrying a
    // failure with a message is returned instead of a request, and callers still get exactly one
    // result.
    if (!_apiService) {
        // Only reachable while the program is shutting down.
        return QtFuture::makeReadyFuture(
            ApiResult<JsonValue>::failure(ErrorResponse::withMessage(QStringLiteral("The network service has stopped"))));
    }
    return _apiService->request(_apiService->config().endpoint(path.toString()), query);
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchCurrencies(const QString &rateGroupId)
{
    // The three rate endpoints share the one query key rateGroupId and differ only in their path.
    return get(currenciesPath, {{QStringLiteral("rateGroupId"), rateGroupId}});
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchGroupIdCurrencies(const QString &rateGroupId)
{
    return get(groupIdCurrenciesPath, {{QStringLiteral("rateGroupId"), rateGroupId}});
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchCurrenciesBoard(const QString &rateGroupId)
{
    return get(currenciesBoardPath, {{QStringLiteral("rateGroupId"), rateGroupId}});
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchLetterRandom()
{
    return get(letterRandomPath);
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchPrefLang()
{
    return get(prefLangPath);
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchTimeSeries(const TimeSeriesRequest &request)
{
    // The request object decides the query's keys and their order.
    return get(timeSeriesPath, request.toQuery());
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchIban(const QString &iban)
{
    // Sent exactly as typed: the service, not the program, decides what a blank means.
    return get(ibanPath, {{QStringLiteral("iban"), iban}});
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchBin(const QString &bin)
{
    return get(binPath, {{QStringLiteral("bin"), bin}});
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchSwift(const SwiftRequest &request)
{
    return get(swiftPath, request.toQuery());
}

QFuture<ApiResult<JsonValue>> FinanceApiRemoteDataSourceImpl::fetchVat(const VatRequest &request)
{
    return get(vatPath, request.toQuery());
}
