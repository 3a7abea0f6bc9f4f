#pragma once

#include "app/startup/appearance_sync.h"
#include "fake_chain.h"
#include "page_harness.h"
#include "presentation/controllers/counter_display_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route.h"
#include "presentation/shell/ui_services.h"
#include "root_view.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// How a whole-program test starts the program.
struct ProgramSetup
{
    // The board, its groups and the letter answered empty: a home page with nothing to wait for.
    static void quietAnswers(FakeFinanceApiRepository &repository)
    {
        repository.currenciesBoard.answerSuccess({});
        repository.groupIdCurrencies.answerSuccess({});
        repository.letterRandom.answerSuccess(LetterResponse());
    }
    static ProgramSetup inLanguage(const QString &language)
    {
        ProgramSetup setup;
        setup.language = language;
        return setup;
    }

    // Stored as the user's language unless the preferences hold one already, and in effect as at
    // start-up. Empty: nothing stored and no start-up run, the test decides.
    QString language = QStringLiteral("en");
    // What the fake service answers from the start; a call left out stays pending.
    std::function<void(FakeFinanceApiRepository &)> answers = quietAnswers;
    QList<Route> routes = AppPages::pages();
    // Further preferences (a theme, the chosen currencies), stored before the start.
    QVariantMap stored;
    QString contactEmail;
    QString websiteName;
    QString websiteUrl;
    std::chrono::milliseconds splashDelay{10};
    // The use cases the pages are given; unset: the fake chain's.
    std::function<UseCases(FakeChain &)> useCases;
};

// The whole program through its real root view (UI services, fake chain, notifier, preferences,
// application controller, navigator, engine and window), for the tests that drive it with the
// mouse and the keys as a clerk would.
struct ProgramFixture
{
    explicit ProgramFixture(const QString &settingsPath, ProgramSetup setup = {})
        : preferences(settingsPath, QSettings::IniFormat)
    {
        preferences.setValue(KelvoAppController::firstUseKey, true);
        if (!setup.language.isEmpty() && !preferences.contains(KelvoAppController::appLocaleKey))
            preferences.setValue(KelvoAppController::appLocaleKey, setup.language);
        for (auto it = setup.stored.cbegin(); it != setup.stored.cend(); ++it)
            preferences.setValue(it.key(), it.value());
        if (setup.answers)
            setup.answers(chain.repository);
        if (setup.useCases)
            pageUseCases.emplace(setup.useCases(chain));
        app = std::make_unique<KelvoAppController>(&preferences, &chain.prefLang, &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, ui.theme());
        appearance->setEngine(&engine);
        if (!setup.language.isEmpty())
            app->onInit();
        navigator = std::make_unique<Navigator>(setup.routes);
        context.reset(new RouteContext{pageUseCases ? *pageUseCases : chain.useCases, *app, preferences, notifier,
                                       *navigator, setup.contactEmail, setup.websiteName, setup.websiteUrl,
                                       setup.splashDelay});
        navigator->setContext(context.get());
        // Beside the application controller, as start-up makes it (a test may replace it).
        counterDisplay = std::make_unique<CounterDisplayController>(
            CounterDisplayController::Dependencies{*app, *navigator, preferences});
        app->setCounterDisplay(counterDisplay.get());
        window = RootView::show(engine, *app, *navigator);
        if (window)
            counterDisplay->setMainWindow(window);
    }
    ~ProgramFixture()
    {
        if (counterDisplay)
            counterDisplay->close();
        RootView::close(engine, navigator);
        app->setCounterDisplay(nullptr);
    }

    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    // The home page shown, whichever tab it opens on.
    bool homePage(int timeoutMs = 10000)
    {
        if (!window)
            return false;
        navigator->push(QStringLiteral("/"));
        return QTest::qWaitFor([this] { return find(QStringLiteral("homePage")) != nullptr; }, timeoutMs);
    }

    // The window's root item: the pages, and the popups in its overlay.
    [[nodiscard]] QQuickItem *top() const
    {
        QQuickItem *content = window->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    // The first visible item named `name`, pages and popups alike.
    [[nodiscard]] QQuickItem *find(const QString &name) const
    {
        return window ? RootView::findVisible(top(), name) : nullptr;
    }
    // The first item named `name`, visible or not.
    [[nodiscard]] QQuickItem *findAnywhere(const QString &name) const
    {
        return window ? PageHarness::findAll(top(), name).value(0) : nullptr;
    }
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

    void click(QQuickItem *item) { RootView::click(window, item); }
    void type(const QString &text) { RootView::type(window, text); }

    UiServices ui;
    FakeChain chain;
    std::optional<UseCases> pageUseCases;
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
