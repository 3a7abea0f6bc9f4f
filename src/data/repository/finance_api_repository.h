#pragma once

#include "core/network/api_result.h"
#include "data/model/currencies_board_response.h"
#include "data/model/currency_group_map.h"
#include "data/model/letter_response.h"
#include "data/model/pref_lang_response.h"
#include "data/model/time_series_request.h"
#include "data/model/time_series_response.h"
#include "data/model/tools/bin_response.h"
#include "data/model/tools/iban_response.h"
#include "data/model/tools/swift_request.h"
#include "data/model/tools/swift_response.h"
#include "data/model/tools/vat_request.h"
#include "data/model/tools/vat_response.h"

#include <QFuture>
#include <QList>
#include <QString>

// Every operation of the Finance API as records. Failures, an answer that does not have the
// expected shape included, arrive as failed results; the future never carries an exception.
class FinanceApiRepository
{
public:
    virtual ~FinanceApiRepository() = default;

    // The grouped rates of the calculator and of the board. Both share one short-lived cache.
    [[nodiscard]] virtual QFuture<ApiResult<CurrencyGroupMap>> fetchCurrencies(const QString &rateGroupId) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<CurrencyGroupMap>> fetchGroupIdCurrencies(const QString &rateGroupId) = 0;

    [[nodiscard]] virtual QFuture<ApiResult<QList<CurrenciesBoardResponse>>> fetchCurrenciesBoard(const QString &rateGroupId) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<LetterResponse>> fetchLetterRandom() = 0;
    [[nodiscard]] virtual QFuture<ApiResult<PrefLangResponse>> fetchPrefLang() = 0;
    [[nodiscard]] virtual QFuture<ApiResult<TimeSeriesResponse>> fetchTimeSeries(const TimeSeriesRequest &request) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<IbanResponse>> fetchIban(const QString &iban) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<QList<BinResponse>>> fetchBin(const QString &bin) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<QList<SwiftResponse>>> fetchSwift(const SwiftRequest &request) = 0;
    [[nodiscard]] virtual QFuture<ApiResult<QList<VatResponse>>> fetchVat(const VatRequest &request) = 0;
};
