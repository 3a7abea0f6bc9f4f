/*
 * Declares the Finance API data source over ApiService: the endpoint paths as compile-time UTF-16
 * literals, one override per endpoint, and a private get helper that all of them call.
 */
#pragma once

#include "data/data_source/finance_api_remote_data_source.h"

#include <QPointer>

class ApiService;

// The Finance API over ApiService: a GET of the base address plus the endpoint's path, with the
// query in the order the service documents it.
class FinanceApiRemoteDataSourceImpl : public FinanceApiRemoteDataSource
{
public:
    // Each path is relative to the configured base address, which get puts in front of it; each
    // fetch method uses exactly one of these.
    static constexpr auto currenciesPath = u"/FinanceApi/Home/currencies/app";
    static constexpr auto groupIdCurrenciesPath = u"/FinanceApi/Home/currencies/fv3";
    static constexpr auto currenciesBoardPath = u"/FinanceApi/Home/currencies";
    static constexpr auto letterRandomPath = u"/LetterSystem/random";
    static constexpr auto prefLangPath = u"/FinanceApi/pref-lang";
    static constexpr auto timeSeriesPath = u"/FinanceApi/time-series";
    static constexpr auto ibanPath = u"/FinanceApi/iban";
    static constexpr auto binPath = u"/FinanceApi/bin";
    static constexpr auto swiftPath = u"/FinanceApi/swift";
    static constexpr auto vatPath = u"/FinanceApi/vat";

    explicit FinanceApiRemoteDataSourceImpl(ApiService *apiService);

    QFuture<ApiResult<JsonValue>> fetchCurrencies(const QString &rateGroupId) override;
    QFuture<ApiResult<JsonValue>> fetchGroupIdCurrencies(const QString &rateGroupId) override;
    QFuture<ApiResult<JsonValue>> fetchCurrenciesBoard(const QString &rateGroupId) override;
    QFuture<ApiResult<JsonValue>> fetchLetterRandom() override;
    QFuture<ApiResult<JsonValue>> fetchPrefLang() override;
    QFuture<ApiResult<JsonValue>> fetchTimeSeries(const TimeSeriesRequest &request) override;
    QFuture<ApiResult<JsonValue>> fetchIban(const QString &iban) override;
    QFuture<ApiResult<JsonValue>> fetchBin(const QString &bin) override;
    QFuture<ApiResult<JsonValue>> fetchSwift(const SwiftRequest &request) override;
    QFuture<ApiResult<JsonValue>> fetchVat(const VatRequest &request) override;

private:
    // The query defaults to empty for the endpoints that take no parameters, such as
    // fetchLetterRandom and fetchPrefLang; the list keeps its pairs in the order given.
    [[nodiscard]] QFuture<ApiResult<JsonValue>> get(QStringView path,
                                                   const QList<std::pair<QString, QString>> &query = {});

    // Watched rather than owned: once the service is destroyed this reads null, and get answers a
    // failure without sending a request.
    QPointer<ApiService> _apiService;
};
