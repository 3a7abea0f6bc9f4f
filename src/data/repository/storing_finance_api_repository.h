#pragma once

#include "data/repository/finance_api_repository.h"
#include "data/repository/stored_rates_repository.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class RatesStore;

// The repository with a memory: every successful rate answer of the wrapped repository is
// handed to the store as it passes (the board, both grouped-rate maps, the letter and each
// chart series), and the stored answers are offered back. Look-ups (IBAN, BIN, SWIFT, VAT) and
// the language proposal pass through untouched and are never kept. Answers reach the caller
// exactly as the wrapped repository gave them; writing never delays them.
class StoringFinanceApiRepository : public QObject, public FinanceApiRepository, public StoredRatesRepository
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `inner` and `store` must outlive the repository. The clock dates what is received (the
    // system's unless a test fixes it).
    StoringFinanceApiRepository(FinanceApiRepository *inner, RatesStore *store, QObject *parent = nullptr,
                                Clock clock = &QDateTime::currentDateTime);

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

    QFuture<StoredRates> storedRates() override;
    QFuture<StoredTimeSeries> storedTimeSeries(const QString &symbol) override;
    QFuture<QList<RateHistoryEntry>> rateHistory(const QString &symbol, const QDateTime &from,
                                                 const QDateTime &to) override;
    QFuture<bool> forgetStoredRates() override;

private:
    // Passes `answer` on unchanged; a success is also handed to `keep` with the time it arrived.
    template<typename T, typename Keep>
    [[nodiscard]] QFuture<ApiResult<T>> kept(QFuture<ApiResult<T>> answer, Keep keep);

    FinanceApiRepository *_inner;
    RatesStore *_store;
    Clock _clock;
    // The grouped maps written last in this run.
    std::optional<CurrencyGroupMap> _keptCalculatorCurrencies;
    std::optional<CurrencyGroupMap> _keptBoardRateGroups;
};
