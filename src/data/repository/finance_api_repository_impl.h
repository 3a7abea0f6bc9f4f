#pragma once

#include "data/data_source/finance_api_remote_data_source.h"
#include "data/repository/finance_api_repository.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

// Decodes the Finance API's answers into records and keeps the grouped rates for five minutes.
// An answer of the wrong shape becomes a failure like any other (and an ERROR entry in the
// log), so a page waiting for it always hears back. The object is the context of every
// continuation, so a result that arrives after it is gone touches nothing.
class FinanceApiRepositoryImpl : public QObject, public FinanceApiRepository
{
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long a grouped-rates answer is served without asking again.
    static constexpr std::chrono::seconds cacheLifetime{300};
    // What the user is shown for an answer that cannot be decoded.
    static QString unexpectedResponseMessage();

    // `remote` must outlive the repository. The clock is monotonic so that a change of the
    // system time neither freezes nor flushes the cache; tests pass their own.
    explicit FinanceApiRepositoryImpl(FinanceApiRemoteDataSource *remote, QObject *parent = nullptr,
                                      Clock clock = &std::chrono::steady_clock::now);

    // While a cached map is younger than cacheLifetime it is answered at once and nothing is
    // sent. Once any map has been stored it also stands in for every failure, however old.
    QFuture<ApiResult<CurrencyGroupMap>> fetchCurrencies(const QString &rateGroupId) override;
    QFuture<ApiResult<CurrencyGroupMap>> fetchGroupIdCurrencies(const QString &rateGroupId) override;

    QFuture<ApiResult<QList<CurrenciesBoardResponse>>> fetchCurrenciesBoard(const QString &rateGroupId) override;
    QFuture<ApiResult<LetterResponse>> fetchLetterRandom() override;
    QFuture<ApiResult<PrefLangResponse>> fetchPrefLang() override;
    QFuture<ApiResult<TimeSeriesResponse>> fetchTimeSeries(const TimeSeriesRequest &request) override;
    QFuture<ApiResult<IbanResponse>> fetchIban(const QString &iban) override;
    QFuture<ApiResult<QList<BinResponse>>> fetchBin(const QString &bin) override;
    QFuture<ApiResult<QList<SwiftResponse>>> fetchSwift(const SwiftRequest &request) override;
    QFuture<ApiResult<QList<VatResponse>>> fetchVat(const VatRequest &request) override;

    // The grouped-rates body: the same keys in the same order, each holding a list of rates.
    // Throws JsonDecodeError on any other shape.
    [[nodiscard]] static CurrencyGroupMap parseCurrencies(const JsonValue &body);

private:
    using Fetch = QFuture<ApiResult<JsonValue>> (FinanceApiRemoteDataSource::*)(const QString &);

    template<typename T, typename Decode>
    [[nodiscard]] QFuture<ApiResult<T>> decoded(QFuture<ApiResult<JsonValue>> raw, const QString &operation,
                                                Decode decode);
    // Like decoded, with the decoding on a worker thread: for answers long enough to hold the
    // window while they are read.
    template<typename T, typename Decode>
    [[nodiscard]] QFuture<ApiResult<T>> decodedOnWorker(QFuture<ApiResult<JsonValue>> raw, const QString &operation,
                                                        Decode decode);
    [[nodiscard]] QFuture<ApiResult<CurrencyGroupMap>> cachedCurrencies(Fetch fetch, const QString &rateGroupId,
                                                                        const QString &operation);
    [[nodiscard]] bool isCacheFresh() const;
    // Logs why `operation`'s answer could not be decoded, then answers `result`.
    template<typename T>
    [[nodiscard]] QFuture<ApiResult<T>> afterDecodeErrorLogged(const QString &operation, const QString &details,
                                                               ApiResult<T> result);

    FinanceApiRemoteDataSource *_remote;
    Clock _clock;
    std::optional<CurrencyGroupMap> _cachedCurrencies;
    std::optional<std::chrono::steady_clock::time_point> _cacheTime;
};
