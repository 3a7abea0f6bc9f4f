#pragma once

#include "data/repository/finance_api_repository.h"
#include "support/scripted_call.h"

#include <variant>

// The Finance API repository for controller tests: each operation answers what the test scripted,
// at once or when the test completes it (see ScriptedCall), and records what it was asked.
// Operations that nothing scripted stay pending, so a forgotten script shows as a spinner that
// never stops rather than as a made-up answer.
class FakeFinanceApiRepository : public FinanceApiRepository
{
public:
    ScriptedCall<CurrencyGroupMap, QString> currencies;
    ScriptedCall<CurrencyGroupMap, QString> groupIdCurrencies;
    ScriptedCall<QList<CurrenciesBoardResponse>, QString> currenciesBoard;
    ScriptedCall<LetterResponse, std::monostate> letterRandom;
    ScriptedCall<PrefLangResponse, std::monostate> prefLang;
    ScriptedCall<TimeSeriesResponse, TimeSeriesRequest> timeSeries;
    ScriptedCall<IbanResponse, QString> iban;
    ScriptedCall<QList<BinResponse>, QString> bin;
    ScriptedCall<QList<SwiftResponse>, SwiftRequest> swift;
    ScriptedCall<QList<VatResponse>, VatRequest> vat;

    QFuture<ApiResult<CurrencyGroupMap>> fetchCurrencies(const QString &rateGroupId) override { return currencies(rateGroupId); }
    QFuture<ApiResult<CurrencyGroupMap>> fetchGroupIdCurrencies(const QString &rateGroupId) override { return groupIdCurrencies(rateGroupId); }
    QFuture<ApiResult<QList<CurrenciesBoardResponse>>> fetchCurrenciesBoard(const QString &rateGroupId) override { return currenciesBoard(rateGroupId); }
    QFuture<ApiResult<LetterResponse>> fetchLetterRandom() override { return letterRandom({}); }
    QFuture<ApiResult<PrefLangResponse>> fetchPrefLang() override { return prefLang({}); }
    QFuture<ApiResult<TimeSeriesResponse>> fetchTimeSeries(const TimeSeriesRequest &request) override { return timeSeries(request); }
    QFuture<ApiResult<IbanResponse>> fetchIban(const QString &value) override { return iban(value); }
    QFuture<ApiResult<QList<BinResponse>>> fetchBin(const QString &value) override { return bin(value); }
    QFuture<ApiResult<QList<SwiftResponse>>> fetchSwift(const SwiftRequest &request) override { return swift(request); }
    QFuture<ApiResult<QList<VatResponse>>> fetchVat(const VatRequest &request) override { return vat(request); }
};
