#pragma once

class FetchBinUseCase;
class FetchCurrenciesBoardUseCase;
class FetchCurrenciesUseCase;
class FetchGroupIdCurrenciesUseCase;
class FetchIbanUseCase;
class FetchLetterUseCase;
class FetchPrefLangUseCase;
class FetchRateHistoryUseCase;
class FetchSwiftUseCase;
class FetchTimeSeriesUseCase;
class FetchVatUseCase;
class ForgetStoredRatesUseCase;
class LoadStoredRatesUseCase;
class LoadStoredTimeSeriesUseCase;

// Every use case of the program, as the route bindings receive them: one instance of each, owned
// by the composition root, which outlives every controller made from them.
struct UseCases
{
    FetchTimeSeriesUseCase &fetchTimeSeries;
    FetchVatUseCase &fetchVat;
    FetchPrefLangUseCase &fetchPrefLang;
    FetchGroupIdCurrenciesUseCase &fetchGroupIdCurrencies;
    FetchCurrenciesBoardUseCase &fetchCurrenciesBoard;
    FetchLetterUseCase &fetchLetter;
    FetchCurrenciesUseCase &fetchCurrencies;
    FetchBinUseCase &fetchBin;
    FetchSwiftUseCase &fetchSwift;
    FetchIbanUseCase &fetchIban;
    // The rates kept from earlier runs; absent where nothing is kept (a test's chain).
    LoadStoredRatesUseCase *loadStoredRates = nullptr;
    LoadStoredTimeSeriesUseCase *loadStoredTimeSeries = nullptr;
    FetchRateHistoryUseCase *fetchRateHistory = nullptr;
    ForgetStoredRatesUseCase *forgetStoredRates = nullptr;
};
