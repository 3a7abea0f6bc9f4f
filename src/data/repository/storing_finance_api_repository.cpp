/*
 * Wraps another FinanceApiRepository so that chosen successful answers are handed to a RatesStore,
 * stamped with the injected clock, before they reach the caller. kept attaches a pass-through
 * continuation that saves on success and returns the result unchanged, so failures are never
 * stored. The two grouped-rates calls remember the last map they saved and skip an identical one.
 * Lookup tools and prefLang are forwarded untouched, and the stored-rates queries read straight
 * from the store.
 */
#include "data/repository/storing_finance_api_repository.h"

#include "core/async/future_then.h"
#include "data/local/rates_store.h"

// Loads and saves nothing here; the remembered maps start empty, so the first successful
// grouped-rates answer of each run is always saved.
StoringFinanceApiRepository::StoringFinanceApiRepository(FinanceApiRepository *inner, RatesStore *store,
                                                         QObject *parent, Clock clock)
    : QObject(parent), _inner(inner), _store(store), _clock(std::move(clock))
{
}

template<typename T, typename Keep>
QFuture<ApiResult<T>> StoringFinanceApiRepository::kept(QFuture<ApiResult<T>> answer, Keep keep)
{
    // keep receives the value and the clock's time at the moment the answer arrives; the result is
    // returned as a copy whether or not anything was kept.
    return Async::then(std::move(answer), this, [this, keep = std::move(keep)](const ApiResult<T> &result) {
        if (result.isSuccess())
            keep(result.value(), _clock());
        return result;
    });
}

QFuture<ApiResult<CurrencyGroupMap>> StoringFinanceApiRepository::fetchCurrencies(const QString &rateGroupId)
{
    // The wrapped repository answers its five-minute cache (and, on a failure, any earlier map)
    // as a success too. Such a map is the one already kept; writing it again would date it now.
    return kept(_inner->fetchCurrencies(rateGroupId), [this](const CurrencyGroupMap &map, const QDateTime &at) {
        // Only a repeat of the last saved map is skipped: answers A, A, B, A save A, B, A.
        if (_keptCalculatorCurrencies == map)
            return;
        _keptCalculatorCurrencies = map;
        _store->saveCalculatorCurrencies(map, at);
    });
}

QFuture<ApiResult<CurrencyGroupMap>> StoringFinanceApiRepository::fetchGroupIdCurrencies(const QString &rateGroupId)
{
    // Remembered separately from the calculator's map, so the two never suppress each other's
    // saves even though the inner repository answers both from one cache.
    return kept(_inner->fetchGroupIdCurrencies(rateGroupId), [this](const CurrencyGroupMap &map, const QDateTime &at) {
        if (_keptBoardRateGroups == map)
            return;
        _keptBoardRateGroups = map;
        _store->saveBoardRateGroups(map, at);
    });
}

QFuture<ApiResult<QList<CurrenciesBoardResponse>>> StoringFinanceApiRepository::fetchCurrenciesBoard(
    const QString &rateGroupId)
{
    return kept(_inner->fetchCurrenciesBoard(rateGroupId),
                [this](const QList<CurrenciesBoardResponse> &records, const QDateTime &at) {
                    // Every successful board answer is saved, with no repeat check.
                    _store->saveBoard(records, at);
                });
}

QFuture<ApiResult<LetterResponse>> StoringFinanceApiRepository::fetchLetterRandom()
{
    return kept(_inner->fetchLetterRandom(), [this](const LetterResponse &letter, const QDateTime &at) {
        // Saved on every success, with no repeat check.
        _store->saveLetter(letter, at);
    });
}

QFuture<ApiResult<TimeSeriesResponse>> StoringFinanceApiRepository::fetchTimeSeries(const TimeSeriesRequest &request)
{
    return kept(_inner->fetchTimeSeries(request),
                [this, symbol = request.symbol().value_or(QString())](const TimeSeriesResponse &series,
                                                                      const QDateTime &at) {
                    // A request without a symbol, or with an empty one, is not saved, since stored
                    // series are looked up by symbol.
                    if (!symbol.isEmpty())
                        _store->saveTimeSeries(symbol, series, at);
                });
}

QFuture<ApiResult<PrefLangResponse>> StoringFinanceApiRepository::fetchPrefLang()
{
    // Not stored; answered exactly as the inner repository answers it.
    return _inner->fetchPrefLang();
}

QFuture<ApiResult<IbanResponse>> StoringFinanceApiRepository::fetchIban(const QString &iban)
{
    return _inner->fetchIban(iban);
}

QFuture<ApiResult<QList<BinResponse>>> StoringFinanceApiRepository::fetchBin(const QString &bin)
{
    return _inner->fetchBin(bin);
}

QFuture<ApiResult<QList<SwiftResponse>>> StoringFinanceApiRepository::fetchSwift(const SwiftRequest &request)
{
    return _inner->fetchSwift(request);
}

QFuture<ApiResult<QList<VatResponse>>> StoringFinanceApiRepository::fetchVat(const VatRequest &request)
{
    return _inner->fetchVat(request);
}

// Reads go straight to the store and never consult the inner repository.
QFuture<StoredRates> StoringFinanceApiRepository::storedRates()
{
    return _store->load();
}

QFuture<StoredTimeSeries> StoringFinanceApiRepository::storedTimeSeries(const QString &symbol)
{
    return _store->loadTimeSeries(symbol);
}

QFuture<QList<RateHistoryEntry>> StoringFinanceApiRepository::rateHistory(const QString &symbol, const QDateTime &from,
                                                                          const QDateTime &to)
{
    return _store->history(symbol, from, to);
}

// Clears the store only; the remembered maps stay, so a repeat of the last saved map is still
// skipped afterwards.
QFuture<bool> StoringFinanceApiRepository::forgetStoredRates()
{
    return _store->forget();
}
