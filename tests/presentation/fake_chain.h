/*
 * Builds each use case over a single fake repository and bundles them into UseCases, so scripting
 * that one repository answers any page that reaches it. The repository is declared first and
 * useCases last, so every use case exists when the bundle is built and is destroyed after it.
 */
#pragma once

#include "domain/usecase/fetch_bin_use_case.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_iban_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_swift_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "domain/usecase/fetch_vat_use_case.h"
#include "domain/usecase/use_cases.h"
#include "support/fake_finance_api_repository.h"

// Every use case over one fake repository, bundled as the route bindings receive them.
struct FakeChain
{
    FakeFinanceApiRepository repository;
    FetchTimeSeriesUseCase timeSeries{&repository};
    FetchVatUseCase vat{&repository};
    FetchPrefLangUseCase prefLang{&repository};
    FetchGroupIdCurrenciesUseCase groupIdCurrencies{&repository};
    FetchCurrenciesBoardUseCase currenciesBoard{&repository};
    FetchLetterUseCase letter{&repository};
    FetchCurrenciesUseCase currencies{&repository};
    FetchBinUseCase bin{&repository};
    FetchSwiftUseCase swift{&repository};
    FetchIbanUseCase iban{&repository};
    // The arguments follow the order of UseCases' constructor, not the order of the members above.
    UseCases useCases{timeSeries, vat, prefLang, groupIdCurrencies, currenciesBoard, letter, currencies, bin, swift, iban};
};
