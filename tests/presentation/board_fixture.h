/*
 * Builds a currency board page controller over the fake finance repository, together with
 * everything it depends on, so board tests can script answers and read what the controller and
 * notifier did. The fixture owns the fake repository, the use cases over it, a recording notifier,
 * a theme and a preferences file in a temporary directory. rebuild tears the controllers down and
 * builds them again over the same file, as a restart of the program would. BoardData makes board
 * rows and grouped reference rates in the shapes the use cases return.
 */
#pragma once

#include "app/startup/appearance_sync.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/theme_holder.h"
#include "support/fake_finance_api_repository.h"
#include "support/recording_notifier.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// A board controller on the fake repository, with its own preferences file, application
// controller and notifier: everything a board test reads or scripts.
struct BoardFixture
{
    // The first build goes through rebuild, so a fresh fixture and a restarted one are made the
    // same way.
    BoardFixture() { rebuild(); }

    // The next start of the program over the same preferences file.
    void rebuild()
    {
        // Teardown runs in reverse of creation: the board holds the application controller and
        // preferences, and appearance holds the controller, so both go before what they refer to.
        board.reset();
        appearance.reset();
        app.reset();
        // The file lives in dir, which lasts as long as the fixture, so a rebuild reads what the
        // previous run wrote.
        preferences = std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        app = std::make_unique<KelvoAppController>(preferences.get(), &prefLang, &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, theme);
        board = std::make_unique<CurrencyBoardPageController>(CurrencyBoardPageController::Dependencies{
            boardUseCase, groupsUseCase, letterUseCase, *app, *preferences, notifier});
    }

    // Members are built in declaration order and destroyed in reverse, so dir and the repository
    // outlive the use cases and the controllers that use them.
    QTemporaryDir dir;
    FakeFinanceApiRepository repository;
    FetchCurrenciesBoardUseCase boardUseCase{&repository};
    FetchGroupIdCurrenciesUseCase groupsUseCase{&repository};
    FetchLetterUseCase letterUseCase{&repository};
    FetchPrefLangUseCase prefLang{&repository};
    RecordingNotifier notifier;
    AppDimensStore dimens{nullptr};
    ThemeHolder theme{&dimens};
    std::unique_ptr<QSettings> preferences;
    std::unique_ptr<KelvoAppController> app;
    std::unique_ptr<AppearanceSync> appearance;
    std::unique_ptr<CurrencyBoardPageController> board;
};

// Records for the tables.
namespace BoardData {

// The title is made from the symbol ("USD" gives "USD title"); unset prices and order stay empty
// optionals.
inline CurrenciesBoardResponse row(const QString &symbol, std::optional<double> price, bool isRegister = false,
                                   std::optional<qint64> order = {}, std::optional<double> buy = {},
                                   std::optional<double> sell = {})
{
    CurrenciesBoardResponse::Fields fields;
    fields.title = symbol + QStringLiteral(" title");
    fields.symbol = symbol;
    fields.price = price;
    fields.buyPrice = buy;
    fields.sellPrice = sell;
    fields.isRegister = isRegister;
    fields.order = order;
    return CurrenciesBoardResponse(fields);
}

// A minimal reference rate whose title and symbol are both the symbol.
inline CurrencyModel reference(const QString &symbol, double price)
{
    CurrencyModel::Fields fields;
    fields.title = symbol;
    fields.symbol = symbol;
    fields.price = price;
    return CurrencyModel(fields);
}

// The grouped answer: each key with one reference rate, or an empty list for a null price.
inline CurrencyGroupMap groups(std::initializer_list<std::pair<QString, std::optional<std::pair<QString, double>>>> entries)
{
    // For example, {{"g1", {{"USD", 1.5}}}, {"g2", std::nullopt}} gives g1 a one-item list with
    // USD at 1.5 and g2 an empty list.
    CurrencyGroupMap map;
    for (const auto &[key, ref] : entries)
        map.insert(key, ref ? QList<CurrencyModel>{reference(ref->first, ref->second)} : QList<CurrencyModel>{});
    return map;
}

} // namespace BoardData
