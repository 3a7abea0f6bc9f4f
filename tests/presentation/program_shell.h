#pragma once

#include "app/startup/appearance_sync.h"
#include "settled.h"
#include "fake_chain.h"
#include "page_harness.h"
#include "presentation/controllers/counter_display_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/ui_services.h"
#include "root_view.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

// The whole program through its real root view and route table, on the fake repository: a
// returning user in English with `board` chosen onto the board, every other call answered empty.
// The string table of `language` (English when none is given) is in effect as at start-up, and
// the stored `themeMode` ("light" or "dark") when one is given. Tests drive it with the mouse as a
// clerk would.
struct ProgramShell
{
    ProgramShell(const QString &settingsPath, const QList<CurrenciesBoardResponse> &board,
                 const QString &language = QString(), const QString &themeMode = QString())
        : preferences(settingsPath, QSettings::IniFormat)
    {
        preferences.setValue(KelvoAppController::firstUseKey, true);
        preferences.setValue(KelvoAppController::appLocaleKey, language.isEmpty() ? QStringLiteral("en") : language);
        if (!themeMode.isEmpty())
            preferences.setValue(KelvoAppController::themeModeKey, themeMode);
        QStringList symbols;
        for (const CurrenciesBoardResponse &record : board)
            symbols.append(record.symbol().value_or(QString()));
        preferences.setValue(CurrencyBoardPageController::savedCurrenciesKey, symbols);
        chain.repository.currenciesBoard.answerSuccess(board);
        chain.repository.groupIdCurrencies.answerSuccess({});
        chain.repository.currencies.answerSuccess({});
        chain.repository.letterRandom.answerSuccess(LetterResponse());
        chain.repository.timeSeries.answerSuccess(TimeSeriesResponse());
        chain.repository.vat.answerSuccess({});
        app = std::make_unique<KelvoAppController>(&preferences, &chain.prefLang, &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, ui.theme());
        appearance->setEngine(&engine);
        app->onInit();
        navigator = std::make_unique<Navigator>(AppPages::pages());
        context.reset(new RouteContext{chain.useCases, *app, preferences, notifier, *navigator, QString(), QString(),
                                       QString(), std::chrono::milliseconds(10)});
        navigator->setContext(context.get());
        // Beside the application controller, as start-up makes it (a test may replace it).
        counterDisplay = std::make_unique<CounterDisplayController>(
            CounterDisplayController::Dependencies{*app, *navigator, preferences});
        app->setCounterDisplay(counterDisplay.get());
        window = RootView::show(engine, *app, *navigator);
        if (window)
            counterDisplay->setMainWindow(window);
    }
    ~ProgramShell()
    {
        if (counterDisplay)
            counterDisplay->close();
        RootView::close(engine, navigator);
        app->setCounterDisplay(nullptr);
    }

    // The home page with the board's tiles laid out.
    bool home()
    {
        if (!window)
            return false;
        navigator->push(QStringLiteral("/"));
        return QTest::qWaitFor([this] { return find(QStringLiteral("boardTile")) != nullptr; }, 10000)
            && QTest::qWaitFor([this] { return !board()->isLoading(); }, 10000) && (QTest::qWait(100), true);
    }

    [[nodiscard]] CurrencyBoardPageController *board() const
    {
        return navigator->currentScope() ? navigator->currentScope()->find<CurrencyBoardPageController>() : nullptr;
    }
    [[nodiscard]] CurrencyChartBottomSheetController *chart() const
    {
        return navigator->currentScope() ? navigator->currentScope()->find<CurrencyChartBottomSheetController>()
                                         : nullptr;
    }

    [[nodiscard]] QQuickItem *top() const
    {
        return window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    }
    // The first visible item named `name`, pages and popups alike.
    [[nodiscard]] QQuickItem *find(const QString &name) const { return RootView::findVisible(top(), name); }
    [[nodiscard]] QList<QQuickItem *> findAll(const QString &name) const
    {
        QList<QQuickItem *> visible;
        for (QQuickItem *item : PageHarness::findAll(top(), name)) {
            if (item->isVisible())
                visible.append(item);
        }
        return visible;
    }
    // The popup named `name` (a sheet, dialog or drawer), whether open or not.
    [[nodiscard]] QObject *popup(const QString &name) const
    {
        for (QObject *object : window->findChildren<QObject *>()) {
            if (object->objectName() == name && object->inherits("QQuickPopup"))
                return object;
        }
        return nullptr;
    }
    // Every popup of the program that is open or opening.
    [[nodiscard]] QList<QObject *> openPopups() const
    {
        QList<QObject *> open;
        for (QObject *object : window->findChildren<QObject *>()) {
            if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")
                && object->property("visible").toBool()) {
                open.append(object);
            }
        }
        return open;
    }

    void clickAt(QPointF scenePoint)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
        QVERIFY(settled(window));
    }
    void click(QQuickItem *item)
    {
        QVERIFY2(item, "nothing to click");
        clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

    UiServices ui;
    FakeChain chain;
    RecordingNotifier notifier;
    QSettings preferences;
    std::unique_ptr<KelvoAppController> app;
    std::unique_ptr<AppearanceSync> appearance;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<RouteContext> context;
    std::unique_ptr<CounterDisplayController> counterDisplay;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};
