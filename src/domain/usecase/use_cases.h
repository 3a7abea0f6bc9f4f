#pragma once

class FetchBinUseCase;
class FetchCurrenciesBoardUseCase;
class FetchCurrenciesUseCase;
class FetchGroupIdCurrenciesUseCase;
class FetchIbanUseCase;
class FetchLetterUseCase;
class FetchPrefLangUseCase;
class FetchSwiftUseCase;
class FetchTimeSeriesUseCase;
class FetchVatUseCase;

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
};
