/*
 * Drives KelvoAppController through whole program starts. Each App builds the chain from network
 * to controller, plus AppearanceSync, over one INI preferences file, and a second App over the
 * same file stands for the next start. A first run asks pref-lang from a scripted TestHttpServer
 * or the local FinanceApiProcess, then the tests check locale, direction, formatting, currency and
 * stored keys. A later start must restore from the file without a request. A failure must reach
 * the shared notifier once and leave the first-use key unset, so the next start asks again.
 */
#include "app/startup/appearance_sync.h"
#include "core/network/api_service.h"
#include "core/network/network_module.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/repository/finance_api_repository_impl.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/theme_holder.h"
#include "support/finance_api_process.h"
#include "support/recording_notifier.h"
#include "support/test_http_server.h"
#include "utils/log_service.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Currency = CurrencyConvertorTypes::CurrencyConvertorType;
using ThemeMode = KelvoAppController::ThemeMode;

namespace {

// What every start of the program in this test showed.
RecordingNotifier &notifier()
{
    // A function-local static, so every App in every case reports to the same notifier. Cases
    // therefore create their QSignalSpy just before the start they check, and shows from earlier
    // cases are not counted.
    static RecordingNotifier shared;
    return shared;
}

// One program start: the data chain down to a server, the preferences file, the controller and
// what start-up wires to it to put its language and theme into effect. A second App over the same
// file is the next start of the program.
struct App
{
    // Each layer takes a raw pointer to the one built before it, so the body builds them
    // bottom-up. The preferences, dimens and theme members already exist when the body runs,
    // because members are initialised before the constructor body.
    App(const QString &settingsPath, const QUrl &server)
        : preferences(settingsPath, QSettings::IniFormat)
    {
        network = NetworkModule::createNetworkAccessManager(nullptr);
        // The client uses the same "test-token" that the FinanceApiProcess cases start their
        // server with, so the local server accepts it.
        client = NetworkModule::createHttpClient(network, {server, "test-token"}, network, {2s, 2s});
        api = std::make_unique<ApiService>(client, ApiConfig{server, "test-token"});
        // The retry pause is always 10 ms, whatever the attempt number, which keeps failing starts
        // short.
        api->setRetryPause([](int) { return 10ms; });
        remote = std::make_unique<FinanceApiRemoteDataSourceImpl>(api.get());
        repository = std::make_unique<FinanceApiRepositoryImpl>(remote.get());
        useCase = std::make_unique<FetchPrefLangUseCase>(repository.get());
        // The controller reads and writes the preferences file, asks the use case on a first run
        // and reports failures to the shared notifier.
        controller = std::make_unique<KelvoAppController>(&preferences, useCase.get(), &notifier());
        // Built last because it takes the controller and the theme by reference. It is what puts a
        // language or theme change into effect.
        appearance = std::make_unique<AppearanceSync>(*controller, theme);
    }
    // AppearanceSync goes first because it refers to the controller, and the controller goes
    // before the network manager. The remaining unique_ptr members are destroyed after this body,
    // in reverse order of declaration.
    ~App()
    {
        appearance.reset();
        controller.reset();
        delete network;
    }

    // A missing key reads as an empty string, which is what the stored-key comparisons expect when
    // nothing was written.
    QString stored(const QString &key) { return preferences.value(key).toString(); }

    // Declared first, so it is opened before anything can use it. theme is declared after dimens
    // because it is built with a pointer to dimens.
    QSettings preferences;
    AppDimensStore dimens{nullptr};
    ThemeHolder theme{&dimens};
    QNetworkAccessManager *network = nullptr;
    HttpClient *client = nullptr;
    std::unique_ptr<ApiService> api;
    std::unique_ptr<FinanceApiRemoteDataSourceImpl> remote;
    std::unique_ptr<FinanceApiRepositoryImpl> repository;
    std::unique_ptr<FetchPrefLangUseCase> useCase;
    std::unique_ptr<KelvoAppController> controller;
    std::unique_ptr<AppearanceSync> appearance;
};

} // namespace

class TestKelvoAppController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _logDir;
    QTemporaryDir _settingsDir;
    // Counts the files handed out, so no two cases in one run share a preferences file.
    int _settingsFiles = 0;

    // A fresh preferences file for each case.
    QString newSettingsPath()
    {
        // The pre-increment makes the first file preferences-1.ini, the next preferences-2.ini,
        // and so on, and each one starts empty.
        return _settingsDir.filePath(QStringLiteral("preferences-%1.ini").arg(++_settingsFiles));
    }

    // Reads the whole current log. If the file cannot be opened the result is empty, so a
    // QTRY_VERIFY on its text keeps waiting and then fails.
    static QString logText()
    {
        QFile file(LogService::logFilePath());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

private slots:
    void initTestCase();
    void firstRunTakesTheServersProposal_data();
    void firstRunTakesTheServersProposal();
    void unknownCurrencyKeepsTheLanguageAndIsLogged();
    void failedFirstRunShowsTheMessageAndAsksAgain();
    void savedSettingsAreRestoredWithoutAsking();
    void changesSurviveARestart();
    void toggleThemeTwiceReturnsToTheStart();
    void aChangeIsInEffectWhenThePagesHearOfIt();
    void loadSelectedCurrencyReadsTheStoredName_data();
    void loadSelectedCurrencyReadsTheStoredName();
    void anAnswerAfterTheControllerIsGoneTouchesNothing();
    void firstRunAgainstTheLocalServer_data();
    void firstRunAgainstTheLocalServer();
    void localServerFailureIsShownAndAskedAgain();
};

void TestKelvoAppController::initTestCase()
{
    // The wait matters because logText() reads LogService::logFilePath(), which must be ready
    // before any case reads the log.
    LogService::initializeIn(_logDir.path()).waitForFinished();
}

// Each row gives the body the server answers pref-lang with, and what the first run must then
// show, lay out, format and store.
void TestKelvoAppController::firstRunTakesTheServersProposal_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("formatting");

    // An empty or missing lang falls back to English, and a missing currency falls back to Dollar,
    // stored under the symbol USD_IST.
    QTest::newRow("empty lang, no currency")
        << QByteArray(R"({"lang":""})") << "en" << "KELVO" << Currency::Dollar << "USD_IST"
        << Qt::LeftToRight << "en_US";
    QTest::newRow("no keys at all")
        << QByteArray("{}") << "en" << "KELVO" << Currency::Dollar << "USD_IST"
        << Qt::LeftToRight << "en_US";
    // "FA" is lowered to "fa", and "eur_ist" still matches EUR_IST, so case is ignored for both.
    // Persian turns the layout right-to-left and formats as fa_IR.
    QTest::newRow("upper-case FA, lower-case currency")
        << QByteArray(R"({"lang":"FA","currency":"eur_ist"})") << "fa" << u"کلوو"_s
        << Currency::Euro << "EUR_IST" << Qt::RightToLeft << "fa_IR";
    // Arabic is laid out right-to-left but formatted as en_US. Only Persian gets its own
    // formatting locale.
    QTest::newRow("Arabic formats in en_US")
        << QByteArray(R"({"lang":"ar","currency":"AED"})") << "ar" << u"كلفو"_s
        << Currency::Aed << "AED" << Qt::RightToLeft << "en_US";
    // An unsupported code is still stored as the locale, but the title, direction and formatting
    // are the English ones.
    QTest::newRow("unsupported language is kept but shown in English")
        << QByteArray(R"({"lang":"he","currency":"KELVO"})") << "he" << "KELVO"
        << Currency::Kelvo << "KELVO" << Qt::LeftToRight << "en_US";
    // Only a plausible language tag is stored; anything else counts as no language.
    QTest::newRow("100,000-character lang")
        << QByteArray(R"({"lang":")" + QByteArray(100000, 'e') + R"(","currency":"EUR_IST"})") << "en"
        << "KELVO" << Currency::Euro << "EUR_IST" << Qt::LeftToRight << "en_US";
    // Markup is not a plausible language tag, so the locale becomes "en". The currency in the same
    // answer is still taken.
    QTest::newRow("markup as lang")
        << QByteArray(R"({"lang":"<b>fa</b>","currency":"USDT"})") << "en" << "KELVO" << Currency::Tether << "USDT"
        << Qt::LeftToRight << "en_US";
}

void TestKelvoAppController::firstRunTakesTheServersProposal()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, locale);
    QFETCH(QString, shownTitle);
    QFETCH(Currency, currency);
    QFETCH(QString, symbol);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, formatting);

    TestHttpServer server;
    server.respondWith(TestHttpServer::Response::json(200, answer));
    QVERIFY(server.listen());
    App app(newSettingsPath(), server.baseUrl());
    // Created before onInit so that the single change caused by the answer is counted.
    QSignalSpy localeChanged(app.controller.get(), &KelvoAppController::localeChanged);

    app.controller->onInit();
    // The answer comes back asynchronously, so right after onInit no locale is set yet.
    QCOMPARE(app.controller->locale(), QString()); // absent until the answer arrives
    // Exactly one change: the controller must not first set a default and then the server's
    // language.
    QTRY_COMPARE(localeChanged.count(), 1);

    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().url().path(), "/FinanceApi/pref-lang");
    QCOMPARE(app.controller->locale(), locale);
    QCOMPARE(AppLocalizations::of().appTitle(), shownTitle);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(QLocale().name(), formatting);
    QCOMPARE(app.controller->selectedCurrency(), currency);
    // A true first-use key means the answer was stored, and it is what lets the next start skip
    // the request.
    QCOMPARE(app.preferences.value(KelvoAppController::firstUseKey).toBool(), true);
    QCOMPARE(app.stored(KelvoAppController::appLocaleKey), locale);
    QCOMPARE(app.stored(KelvoAppController::savedCurrencyTypeKey), symbol);
    // The two currency keys hold different forms. One holds the symbol code, such as EUR_IST, and
    // the other holds the name from CurrencyConvertorTypes::name.
    QCOMPARE(app.stored(KelvoAppController::savedCurrencyDropDownTypeKey),
             CurrencyConvertorTypes::name(currency));
}

// "Btc" matches no known symbol. The language is still applied and stored, the currency stays
// Dollar, neither currency key is written, and the symbol is logged.
void TestKelvoAppController::unknownCurrencyKeepsTheLanguageAndIsLogged()
{
    TestHttpServer server;
    server.respondWith(TestHttpServer::Response::json(200, R"({"lang":"tr","currency":"Btc"})"));
    QVERIFY(server.listen());
    App app(newSettingsPath(), server.baseUrl());

    app.controller->onInit();
    QTRY_COMPARE(app.controller->locale(), "tr");
    QCOMPARE(app.controller->selectedCurrency(), Currency::Dollar);
    QCOMPARE(app.stored(KelvoAppController::appLocaleKey), "tr");
    QCOMPARE(app.preferences.value(KelvoAppController::firstUseKey).toBool(), true);
    QVERIFY(!app.preferences.contains(KelvoAppController::savedCurrencyTypeKey));
    QVERIFY(!app.preferences.contains(KelvoAppController::savedCurrencyDropDownTypeKey));
    // The log line may be written after the controller has finished, so this check polls.
    QTRY_VERIFY(logText().contains("Invalid currency symbol: Btc"));
}

void TestKelvoAppController::failedFirstRunShowsTheMessageAndAsksAgain()
{
    TestHttpServer server;
    // The display message comes from the nested error.message field of the 503 body.
    server.respondWith(TestHttpServer::Response::json(
        503, R"({"statusCode":503,"path":"/FinanceApi/pref-lang",)"
             R"("error":{"statusCode":503,"message":"Service is resting","error":"Unavailable"}})"));
    QVERIFY(server.listen());
    const QString settings = newSettingsPath();
    // Created before the first start and kept across both starts, so the final count covers them
    // both.
    QSignalSpy shown(&notifier(), &RecordingNotifier::shown);
    {
        App app(settings, server.baseUrl());
        app.controller->onInit();
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), "Service is resting");
        QCOMPARE(app.controller->locale(), QString());
        QCOMPARE(app.controller->selectedCurrency(), Currency::Dollar);
        QVERIFY(!app.preferences.contains(KelvoAppController::firstUseKey));
        QVERIFY(!app.preferences.contains(KelvoAppController::appLocaleKey));
    }
    // Retries may repeat the request, so only "at least one" is required, and the exact number
    // becomes the baseline for the next start.
    const qsizetype firstStart = server.requests().size();
    QVERIFY(firstStart >= 1);

    // Later requests get this answer, which stands for the server having recovered.
    server.respondWith(TestHttpServer::Response::json(200, R"({"lang":"de","currency":"USDT"})"));
    App restarted(settings, server.baseUrl());
    restarted.controller->onInit();
    QTRY_COMPARE(restarted.controller->locale(), "de");
    // The second start sends exactly one more request, and its answer succeeds at once.
    QCOMPARE(server.requests().size(), firstStart + 1);
    QCOMPARE(restarted.controller->selectedCurrency(), Currency::Tether);
    // Still one: a successful start shows nothing through the notifier.
    QCOMPARE(shown.count(), 1);
}

void TestKelvoAppController::savedSettingsAreRestoredWithoutAsking()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    const QString settings = newSettingsPath();
    {
        // Kept in its own scope so the values are written to the file when seed is destroyed,
        // before the App opens the same file.
        QSettings seed(settings, QSettings::IniFormat);
        seed.setValue(KelvoAppController::firstUseKey, true);
        seed.setValue(KelvoAppController::appLocaleKey, "fa");
        seed.setValue(KelvoAppController::themeModeKey, "dark");
        seed.setValue(KelvoAppController::savedCurrencyDropDownTypeKey, "kelvo");
    }
    App app(settings, server.baseUrl());
    app.controller->onInit();

    QCOMPARE(app.controller->locale(), "fa");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(AppLocalizations::of().high(), u"سقف"_s);
    QCOMPARE(QLocale().name(), "fa_IR");
    QCOMPARE(app.controller->themeMode(), ThemeMode::Dark);
    QVERIFY(app.theme.current().dark);
    QCOMPARE(app.theme.current().languageCode, "fa");
    QCOMPARE(app.controller->selectedCurrency(), Currency::Kelvo);
    // Gives any stray request 100 ms to reach the server before the test asserts that none
    // arrived.
    QTest::qWait(100);
    QCOMPARE(server.requests().size(), 0);
}

void TestKelvoAppController::changesSurviveARestart()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    const QString settings = newSettingsPath();
    {
        QSettings seed(settings, QSettings::IniFormat);
        // Only the first-use key is seeded, so onInit restores instead of asking, and the theme
        // starts at its light default.
        seed.setValue(KelvoAppController::firstUseKey, true); // no "app_locale": English
    }
    {
        App app(settings, server.baseUrl());
        app.controller->onInit();
        QCOMPARE(app.controller->locale(), "en");
        QCOMPARE(app.controller->themeMode(), ThemeMode::Light);
        QVERIFY(!app.theme.current().dark);

        QSignalSpy themeChanged(&app.theme, &ThemeHolder::currentChanged);
        app.controller->changeLocale("ur");
        app.controller->changeTheme(ThemeMode::Dark);
        QCOMPARE(themeChanged.count(), 2); // the font follows the language, the colours the mode
        // Setting the currency for the current run and saving it for the next start are separate
        // calls, and both are made here.
        app.controller->setSelectedCurrency(Currency::Aed);
        app.controller->saveSelectedCurrency(Currency::Aed);
    }
    App restarted(settings, server.baseUrl());
    restarted.controller->onInit();
    QCOMPARE(restarted.controller->locale(), "ur");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(restarted.controller->themeMode(), ThemeMode::Dark);
    QCOMPARE(restarted.controller->selectedCurrency(), Currency::Aed);
    // The next start finds AED under the symbol key, written by saveSelectedCurrency.
    QCOMPARE(restarted.stored(KelvoAppController::savedCurrencyTypeKey), "AED");
    QCOMPARE(server.requests().size(), 0);
}

void TestKelvoAppController::toggleThemeTwiceReturnsToTheStart()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    App app(newSettingsPath(), server.baseUrl());
    // Set before onInit so the start restores from the file and sends no request to the server.
    app.preferences.setValue(KelvoAppController::firstUseKey, true);
    app.controller->onInit();
    // Created after onInit so that only the two toggles are counted.
    QSignalSpy modeChanged(app.controller.get(), &KelvoAppController::themeModeChanged);

    app.controller->toggleTheme();
    QCOMPARE(app.controller->themeMode(), ThemeMode::Dark);
    QCOMPARE(app.stored(KelvoAppController::themeModeKey), "dark");
    app.controller->toggleTheme();
    QCOMPARE(app.controller->themeMode(), ThemeMode::Light);
    QCOMPARE(app.stored(KelvoAppController::themeModeKey), "light");
    QCOMPARE(modeChanged.count(), 2);
}

void TestKelvoAppController::aChangeIsInEffectWhenThePagesHearOfIt()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    App app(newSettingsPath(), server.baseUrl());
    app.preferences.setValue(KelvoAppController::firstUseKey, true);
    app.controller->onInit();
    // A page re-runs its build's work on this signal (the calculator's init, the chart's): it must
    // read the new language, direction and theme, not the ones before.
    QStringList seen;
    // The handler runs synchronously inside each change call, because the connection is in the
    // same thread. It records the check label, the direction, the theme mode and the theme's
    // language code as they stand at that moment.
    connect(app.controller.get(), &KelvoAppController::appearanceChanged, this, [&] {
        seen.append(AppLocalizations::of().check() + u' '
                    + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? u"rtl"_s : u"ltr"_s) + u' '
                    + (app.theme.current().dark ? u"dark"_s : u"light"_s) + u' ' + app.theme.current().languageCode);
    });

    app.controller->changeLocale("fa");
    app.controller->changeTheme(ThemeMode::Dark);
    app.controller->changeLocale("de");
    // Three changes give three entries, each already showing its own change. For example, the
    // second entry is dark while the language is still fa, and the third shows de with a
    // left-to-right layout.
    QCOMPARE(seen, (QStringList{u"برسی rtl light fa"_s, u"برسی rtl dark fa"_s, u"Prüfen ltr dark de"_s}));
}

// Each row gives the value stored under the dropdown key, or none, and the currency expected after
// loadSelectedCurrency.
void TestKelvoAppController::loadSelectedCurrencyReadsTheStoredName_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Currency>("expected");

    QTest::newRow("euro") << QVariant("euro") << Currency::Euro;
    // Unknown text, a symbol code and a missing key all leave the currency that was set
    // beforehand.
    QTest::newRow("unknown text") << QVariant("pound") << Currency::Tether;
    QTest::newRow("symbol code is not a name") << QVariant("EUR_IST") << Currency::Tether;
    QTest::newRow("absent") << QVariant() << Currency::Tether;
}

void TestKelvoAppController::loadSelectedCurrencyReadsTheStoredName()
{
    QFETCH(QVariant, stored);
    QFETCH(Currency, expected);
    TestHttpServer server;
    QVERIFY(server.listen());
    App app(newSettingsPath(), server.baseUrl());
    // Tether is not the Dollar default, so a row where nothing was loaded is told apart from a row
    // that reset the currency.
    app.controller->setSelectedCurrency(Currency::Tether);
    if (stored.isValid())
        app.preferences.setValue(KelvoAppController::savedCurrencyDropDownTypeKey, stored);

    // Called without onInit, so only the stored name decides the currency.
    app.controller->loadSelectedCurrency();
    QCOMPARE(app.controller->selectedCurrency(), expected);
}

void TestKelvoAppController::anAnswerAfterTheControllerIsGoneTouchesNothing()
{
    auto server = std::make_unique<TestHttpServer>();
    // The stalled server takes the request but never answers, which keeps it in flight.
    server->respondWith(TestHttpServer::Response::stall());
    QVERIFY(server->listen());
    App app(newSettingsPath(), server->baseUrl());
    QSignalSpy shown(&notifier(), &RecordingNotifier::shown);

    const QFuture<void> pending = app.controller->fetchPrefLang();
    // Waiting until the request has reached the server makes sure the controller is destroyed
    // while the request is pending.
    QTRY_COMPARE(server->requests().size(), 1);
    app.controller.reset();
    // Destroying the controller must cancel the future returned by fetchPrefLang.
    QVERIFY(pending.isCanceled());
    server.reset(); // the request now fails, with nobody left to tell
    // Leaves 500 ms for any late failure callback that would show a message or write preferences.
    QTest::qWait(500);
    QCOMPARE(shown.count(), 0);
    QVERIFY(!app.preferences.contains(KelvoAppController::firstUseKey));
}

void TestKelvoAppController::firstRunAgainstTheLocalServer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Currency>("currency");

    // Empty values on the local server's command line give the same results as the empty answer
    // from the scripted server: English and Dollar.
    QTest::newRow("empty lang, no currency")
        << QStringList{"--pref-lang", "", "--pref-currency", ""} << "en" << Currency::Dollar;
    QTest::newRow("FA and EUR_IST")
        << QStringList{"--pref-lang", "FA", "--pref-currency", "EUR_IST"} << "fa" << Currency::Euro;
}

void TestKelvoAppController::firstRunAgainstTheLocalServer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(Currency, currency);
    FinanceApiProcess server;
    // The server is started with the same token the App sends, so the request is authorised.
    QVERIFY2(server.start("test-token", arguments), qPrintable(server.errorString()));
    const QString settings = newSettingsPath();
    {
        App app(settings, server.baseUrl());
        app.controller->onInit();
        // A real process answers more slowly than the in-process server, hence the 10-second
        // limit.
        QTRY_COMPARE_WITH_TIMEOUT(app.controller->locale(), locale, 10000);
        QCOMPARE(app.controller->selectedCurrency(), currency);
        QCOMPARE(app.stored(KelvoAppController::appLocaleKey), locale);
        QCOMPARE(app.stored(KelvoAppController::savedCurrencyTypeKey),
                 CurrencyConvertorTypes::symbolCode(currency));
        QCOMPARE(app.preferences.value(KelvoAppController::firstUseKey).toBool(), true);
    }
    server.stop(); // the next start must not need the server
    // The restart reuses the address of the stopped server. Because the values are compared right
    // after onInit, without waiting, the restore must be synchronous and must not depend on the
    // network.
    App restarted(settings, server.baseUrl());
    restarted.controller->onInit();
    QCOMPARE(restarted.controller->locale(), locale);
    QCOMPARE(restarted.controller->selectedCurrency(), currency);
}

void TestKelvoAppController::localServerFailureIsShownAndAskedAgain()
{
    FinanceApiProcess server;
    // The fault argument makes the first pref-lang request fail with status 500 and the message
    // "Upstream down" (%20 is an encoded space). times=1 limits it to one request, so the restart
    // reaches the real answer.
    QVERIFY2(server.start("test-token",
                          {"--pref-lang", "ps", "--pref-currency", "KELVO", "--fault",
                           "/FinanceApi/pref-lang:mode=error,status=500,message=Upstream%20down,times=1"}),
             qPrintable(server.errorString()));
    const QString settings = newSettingsPath();
    QSignalSpy shown(&notifier(), &RecordingNotifier::shown);
    {
        App app(settings, server.baseUrl());
        app.controller->onInit();
        // Exactly one show is expected, even with a retry pause in place.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 10000);
        QCOMPARE(shown.first().first().toString(), "Upstream down");
        QCOMPARE(app.controller->locale(), QString());
        QVERIFY(!app.preferences.contains(KelvoAppController::firstUseKey));
    }
    App restarted(settings, server.baseUrl());
    restarted.controller->onInit();
    // The second start sends a new request and gets the configured "ps" and KELVO, so the earlier
    // failure was not stored.
    QTRY_COMPARE_WITH_TIMEOUT(restarted.controller->locale(), "ps", 10000);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(restarted.controller->selectedCurrency(), Currency::Kelvo);
    QCOMPARE(shown.count(), 1);
}

// A GUI application object is needed, because the checks read QGuiApplication::layoutDirection.
QTEST_MAIN(TestKelvoAppController)
#include "tst_kelvo_app_controller.moc"
