#pragma once

#include "core/json/json_value.h"
#include "core/network/api_result.h"
#include "data/model/time_series_request.h"
#include "data/model/tools/swift_request.h"
#include "data/model/tools/vat_request.h"

#include <QFuture>
#include <QString>

// Knows every endpoint of the Finance API: its address and its query. Answers the decoded JSON
// body as the API client returned it; decoding into records is the repository's job.
class FinanceApiRemoteDataSource
{
public:
    virtual ~FinanceApiRemoteDataSource() = default;

    // Grouped rates for the calculator ("/FinanceApi/Home/currencies/app").
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchCurrencies(const QString &rateGroupId) = 0;
    // Grouped rates for the board ("/FinanceApi/Home/currencies/fv3").
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchGroupIdCurrencies(const QString &rateGroupId) = 0;
    // The board rows ("/FinanceApi/Home/currencies").
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchCurrenciesBoard(const QString &rateGroupId) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchLetterRandom() = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchPrefLang() = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchTimeSeries(const TimeSeriesRequest &request) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchIban(const QString &iban) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchBin(const QString &bin) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchSwift(const SwiftRequest &request) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<JsonValue>> fetchVat(const VatRequest &request) = 0;
};
