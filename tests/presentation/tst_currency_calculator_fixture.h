#pragma once

#include "app/startup/appearance_sync.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "presentation/controllers/currency_calculator_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/theme_holder.h"
#include "support/fake_finance_api_repository.h"
#include "support/recording_notifier.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A calculator controller on the fake repository, with its own preferences file, application
// controller and notifier: everything a calculator test scripts or reads.
struct CalculatorFixture
{
    CalculatorFixture()
    {
        preferences = std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        app = std::make_unique<KelvoAppController>(preferences.get(), &prefLang, &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, theme);
        calculator = std::make_unique<CurrencyCalculatorPageController>(
            CurrencyCalculatorPageController::Dependencies{currenciesUseCase, *app, *preferences, notifier});
    }

    // The display currency as the application controller stores it.
    void storeDisplayCurrency(CurrencyConvertorType type)
    {
        preferences->setValue(KelvoAppController::savedCurrencyDropDownTypeKey, CurrencyConvertorTypes::name(type));
        preferences->setValue(KelvoAppController::savedCurrencyTypeKey, CurrencyConvertorTypes::symbolCode(type));
    }

    // Runs init as a build of the page does and waits until it has ended (the refresh timer
    // starts last). The repository must have an answer scripted.
    bool initAndWait()
    {
        calculator->onClose();
        calculator->init();
        return QTest::qWaitFor([this] { return calculator->isRefreshScheduled(); }, 5000);
    }

    QTemporaryDir dir;
    FakeFinanceApiRepository repository;
    FetchCurrenciesUseCase currenciesUseCase{&repository};
    FetchPrefLangUseCase prefLang{&repository};
    RecordingNotifier notifier;
    AppDimensStore dimens{nullptr};
    ThemeHolder theme{&dimens};
    std::unique_ptr<QSettings> preferences;
    std::unique_ptr<KelvoAppController> app;
    std::unique_ptr<AppearanceSync> appearance;
    std::unique_ptr<CurrencyCalculatorPageController> calculator;
};

namespace CalculatorData {

inline CurrencyModel rate(const QString &symbol, double current)
{
    CurrencyModel::Fields fields;
    fields.title = symbol;
    fields.symbol = symbol;
    fields.price = current;
    fields.current = current;
    return CurrencyModel(fields);
}

// The grouped answer in the given order: one rate per symbol, none for a null price.
inline CurrencyGroupMap market(std::initializer_list<std::pair<QString, std::optional<double>>> entries)
{
    CurrencyGroupMap map;
    for (const auto &[symbol, current] : entries)
        map.insert(symbol, current ? QList<CurrencyModel>{rate(symbol, *current)} : QList<CurrencyModel>{});
    return map;
}

// The prices of the worked example, with the display currencies' own groups.
inline CurrencyGroupMap workedExample()
{
    return market({{"USD", 1'000'000}, {"EUR", 1'100'000}, {"GBP", 1'300'000}, {"KELVO", 1},
                   {"USD_IST", 1'000'000}, {"EUR_IST", 1'100'000}, {"AED", 272'000}});
}

} // namespace CalculatorData
