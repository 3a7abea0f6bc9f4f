// The pages over the rates of an earlier run: the board, the calculator and the chart show them
// at once, marked with their time, until this run's answer replaces them; a failing fetch leaves
// them; the detail sheet gets the day's stored history and the chart the stored line.

#include "app/startup/appearance_sync.h"
#include "board_fixture.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_rate_history_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "domain/usecase/forget_stored_rates_use_case.h"
#include "domain/usecase/load_stored_rates_use_case.h"
#include "domain/usecase/load_stored_time_series_use_case.h"
#include "l10n/app_locale.h"
#include "l10n/app_translator.h"
#include "l10n/own_localizations.h"
#include "presentation/controllers/currency_calculator_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "support/fake_stored_rates_repository.h"
#include "page_harness.h"
#include "popup_probe.h"
#include "tst_currency_chart_fixture.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace BoardData;

namespace {

const QString detailHost = QStringLiteral(
    "import QtQuick\nimport Kelvo\n"
    "Item {\n"
    "  id: host\n"
    "  required property CurrencyBoardPageController controller\n"
    "  CurrencyDetailBottomSheet { objectName: \"sheet\"; controller: host.controller }\n"
    "}\n");
const QString chartSheet = QStringLiteral("qrc:/qt/qml/Kelvo/widgets/chart/CurrencyChartBottomSheet.qml");
const QString calculatorPage = QStringLiteral("qrc:/qt/qml/Kelvo/pages/currency_calculator/CurrencyCalculatorPage.qml");

// The moment stamped on every stored record in these tests; it is a day before the board's fixed
// clock, so anything carrying it reads as from an earlier run.
const QDateTime storedAt(QDate(2026, 3, 1), QTime(17, 45));
// The same moment as the pages print it, year first with a dash before the hour; board, calculator
// and chart share this text, so it is compared verbatim.
const QString storedAtText = QStringLiteral("2026/03/01 - 17:45");

// Every page controller over one fake repository and one fake store.
struct StoredFixture
{
    // Members are built in declaration order before this body runs, so the directory, fakes and
    // use cases already exist here; the body then builds preferences before the app controller
    // that takes them, and the app before the controllers that take it by reference.
    StoredFixture()
    {
        preferences = std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        app = std::make_unique<KelvoAppController>(preferences.get(), &prefLang, &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, theme);
        board = std::make_unique<CurrencyBoardPageController>(CurrencyBoardPageController::Dependencies{
            boardUseCase, groupsUseCase, letterUseCase, *app, *preferences, notifier, &loadStored, &history, &forget});
        // A fixed now, so that a board refreshed in this run always reports 2026/03/02 - 15:00 and
        // the day's history starts at midnight of 2 March.
        board->setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(15, 0)); });
        calculator = std::make_unique<CurrencyCalculatorPageController>(CurrencyCalculatorPageController::Dependencies{
            currenciesUseCase, *app, *preferences, notifier, &loadStored});
        chart = std::make_unique<CurrencyChartBottomSheetController>(CurrencyChartBottomSheetController::Dependencies{
            timeSeriesUseCase, notifier, &loadSeries, &history});
    }

    // Puts a two-row board (USD and EUR) and a one-group rate map in the fake store, both stamped
    // storedAt; with the USD_IST reference rate of 60000, the stored USD row of 600000 re-quotes
    // to 10.
    void storeBoard()
    {
        stored.stored.board = Received<QList<CurrenciesBoardResponse>>{
            {row(QStringLiteral("USD"), 600000, true, 1, 599000, 601000), row(QStringLiteral("EUR"), 650000, true, 2)},
            storedAt};
        stored.stored.boardRateGroups = Received<CurrencyGroupMap>{
            groups({{QStringLiteral("USD_IST"), std::pair{QStringLiteral("USD_IST"), 60000.0}}}), storedAt};
    }

    // Declaration order matters in reverse too: the controllers are destroyed first, before the
    // use cases and fakes they hold pointers or references to.
    QTemporaryDir dir;
    FakeFinanceApiRepository repository;
    FakeStoredRatesRepository stored;
    FetchCurrenciesBoardUseCase boardUseCase{&repository};
    FetchGroupIdCurrenciesUseCase groupsUseCase{&repository};
    FetchLetterUseCase letterUseCase{&repository};
    FetchPrefLangUseCase prefLang{&repository};
    FetchCurrenciesUseCase currenciesUseCase{&repository};
    FetchTimeSeriesUseCase timeSeriesUseCase{&repository};
    LoadStoredRatesUseCase loadStored{&stored};
    LoadStoredTimeSeriesUseCase loadSeries{&stored};
    FetchRateHistoryUseCase history{&stored};
    ForgetStoredRatesUseCase forget{&stored};
    RecordingNotifier notifier;
    // The dimension store has no parent here; the theme holder reads its sizes, and the appearance
    // sync above ties the app's theme to it.
    AppDimensStore dimens{nullptr};
    ThemeHolder theme{&dimens};
    std::unique_ptr<QSettings> preferences;
    std::unique_ptr<KelvoAppController> app;
    std::unique_ptr<AppearanceSync> appearance;
    std::unique_ptr<CurrencyBoardPageController> board;
    std::unique_ptr<CurrencyCalculatorPageController> calculator;
    std::unique_ptr<CurrencyChartBottomSheetController> chart;
};

// Builds a USD history row for the fake store; the default day 2 is the fixed clock's day, so only
// day 1 falls outside today.
RateHistoryEntry entry(double price, double buy, double sell, QTime time, int day = 2)
{
    return {QStringLiteral("USD"), price, buy, sell, QDateTime(QDate(2026, 3, day), time)};
}

} // namespace

// Drives the controllers directly against the fakes, then loads the real QML over the same
// controllers to check what the views show for the same states.
class TestStoredRatesOnScreen : public QObject
{
    Q_OBJECT

    AppTranslator _translator;

private slots:
    // English strings and the US locale make every formatted number use a comma for thousands,
    // which the expected texts such as 1,200 rely on.
    void initTestCase()
    {
        _translator.load(AppLocale(QStringLiteral("en")));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The board fetch is held while groups and letter answer at once, so only the stored board can
    // fill the list at first.
    void theBoardShowsStoredRatesUntilAFetchSucceeds()
    {
        StoredFixture f;
        f.storeBoard();
        f.repository.currenciesBoard.hold();
        f.repository.groupIdCurrencies.answerSuccess(groups({{QStringLiteral("USD_IST"), std::pair{QStringLiteral("USD_IST"), 50000.0}}}));
        f.repository.letterRandom.answerSuccess(LetterResponse());
        f.board->init();

        // Shown at once, while this run's board is still on its way.
        QTRY_COMPARE(f.board->displayCurrencies()->count(), 2);
        // Exactly one board request is still open, which proves the two rows came from the store
        // and not from this run's answer.
        QCOMPARE(f.repository.currenciesBoard.pendingCount(), 1);
        QVERIFY(f.board->showingStoredRates());
        QVERIFY(f.board->ratesStale());
        QCOMPARE(f.board->lastUpdateTime(), storedAtText);
        // Re-quoted with the stored reference rate (the display currency is the dollar).
        QCOMPARE(f.board->displayCurrencies()->records().first().price(), 10.0);

        // completeSuccess reports whether a held request was there to answer; false would mean the
        // board never asked.
        QVERIFY(f.repository.currenciesBoard.completeSuccess({row(QStringLiteral("USD"), 700000, true, 1)}));
        QTRY_VERIFY(!f.board->ratesStale());
        QVERIFY(!f.board->showingStoredRates());
        QCOMPARE(f.board->lastUpdateTime(), QStringLiteral("2026/03/02 - 15:00"));
        // 14 is the fresh 700000 over the fetched reference rate of 50000, where the stored figure
        // was 600000 over the stored 60000.
        QTRY_COMPARE(f.board->displayCurrencies()->records().first().price(), 14.0);
    }

    // Board and letter both fail while the store holds a board; the stored rows must stay, still
    // stale and still with their own time, and the failure text must reach the notifier.
    void aFailingFetchLeavesTheStoredRatesAndSaysSoOnce()
    {
        StoredFixture f;
        f.storeBoard();
        f.repository.currenciesBoard.answerFailure(QStringLiteral("Connection refused"));
        f.repository.letterRandom.answerFailure(QStringLiteral("Connection refused"));
        f.board->init();
        QTRY_VERIFY(!f.board->isLoading());
        QCOMPARE(f.board->displayCurrencies()->count(), 2);
        QVERIFY(f.board->ratesStale());
        QCOMPARE(f.board->lastUpdateTime(), storedAtText);
        QVERIFY(f.notifier.messages.contains(QStringLiteral("Connection refused")));
    }

    // The store's answer is held back so that this run's board arrives first; once released, the
    // older stored rows must not overwrite the fresher one.
    void anAnswerThatArrivesFirstIsNotReplacedByStoredRates()
    {
        StoredFixture f;
        f.storeBoard();
        // While held, the fake store keeps its loaded records from the controller until
        // releaseStoredRates.
        f.stored.holdStoredRates();
        f.repository.currenciesBoard.answerSuccess({row(QStringLiteral("USD"), 700000, true, 1)});
        f.repository.groupIdCurrencies.answerFailure(QStringLiteral("down"));
        f.repository.letterRandom.answerSuccess(LetterResponse());
        f.board->init();
        QTRY_COMPARE(f.board->displayCurrencies()->count(), 1);
        f.stored.releaseStoredRates();
        // A zero wait and an event pass let the released stored load deliver whatever it queued
        // before the board is checked.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(f.board->displayCurrencies()->count(), 1);
        QVERIFY(!f.board->ratesStale());
        QCOMPARE(f.board->lastUpdateTime(), QStringLiteral("2026/03/02 - 15:00"));
    }

    // The history spans two days: the 23:00 row of 1 March must be left out, so today's figures
    // come from the four rows of 2 March only.
    void theDetailSheetGetsTheDaysStoredHistory()
    {
        StoredFixture f;
        f.storeBoard();
        f.repository.currenciesBoard.hold();
        f.repository.letterRandom.hold();
        f.stored.history = {entry(1000, 990, 1010, QTime(23, 0), 1), entry(1200, 1190, 1210, QTime(9, 0)),
                            entry(1500, 1490, 1510, QTime(11, 30)), entry(900, 890, 910, QTime(13, 15)),
                            entry(1100, 1090, 1110, QTime(14, 45))};
        f.board->init();
        QTRY_COMPARE(f.board->displayCurrencies()->count(), 2);
        f.board->openCurrencyDetailBottomSheet(QStringLiteral("USD"));
        QTRY_VERIFY(!f.board->todayHistory().isEmpty());
        QCOMPARE(f.board->todaySymbol(), QStringLiteral("USD"));
        // The board asks the store for history from midnight of the clock's day, not from the
        // stored rates' time.
        QCOMPARE(f.stored.historyFrom, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));

        const QVariantList rows = f.board->todayHistory();
        QCOMPARE(rows.size(), 3);
        const QVariantMap price = rows.at(0).toMap();
        QCOMPARE(price.value(QStringLiteral("caption")).toString(), QStringLiteral("price"));
        // Joins a figure's value and time as value@time, so one comparison checks both.
        const auto point = [&](const char *name) {
            const QVariantMap map = price.value(QString::fromLatin1(name)).toMap();
            return map.value(QStringLiteral("value")).toString() + u'@' + map.value(QStringLiteral("time")).toString();
        };
        // Yesterday's row is not today's first.
        QCOMPARE(point("first"), QStringLiteral("1,200@09:00"));
        // Highest and lowest come from the price column across today's rows: 1500 at 11:30 and 900
        // at 13:15; the latest is the 14:45 row, not the largest.
        QCOMPARE(point("high"), QStringLiteral("1,500@11:30"));
        QCOMPARE(point("low"), QStringLiteral("900@13:15"));
        QCOMPARE(point("latest"), QStringLiteral("1,100@14:45"));
        // The third row's lowest is 910, the smallest of today's third figures 1210, 1510, 910 and
        // 1110; the excluded day-1 value 1010 plays no part.
        QCOMPARE(rows.at(2).toMap().value(QStringLiteral("low")).toMap().value(QStringLiteral("value")).toString(),
                 QStringLiteral("910"));
    }

    // The store's answer to a forget request decides which message the board shows.
    void forgettingSaysWhatHappened_data()
    {
        QTest::addColumn<bool>("forgotten");
        QTest::addColumn<QString>("message");
        QTest::newRow("cleared") << true << OwnLocalizations::storedRatesForgotten();
        QTest::newRow("store out of use") << false << OwnLocalizations::storeUnavailable();
    }

    void forgettingSaysWhatHappened()
    {
        QFETCH(bool, forgotten);
        QFETCH(QString, message);
        // Both messages must be real text, so the comparison below cannot pass on two empty lists
        // or strings.
        QVERIFY(!message.isEmpty());
        StoredFixture f;
        f.stored.forgetAnswer = forgotten;
        // forgetStoredRates returns a future; the counts are checked only once it has finished,
        // and exactly one store call and exactly one message are expected.
        const QFuture<void> done = f.board->forgetStoredRates();
        QTRY_VERIFY(done.isFinished());
        QCOMPARE(f.stored.forgetCalls, 1);
        QCOMPARE(f.notifier.messages, QStringList{message});
    }

    // The calculator takes stored rates from its own kept map or, without one, from the board's
    // stored rate groups; both must give the same symbols and time.
    void theCalculatorUsesStoredRatesWithTheirTime_data()
    {
        QTest::addColumn<bool>("calculatorKept");
        QTest::newRow("its own map") << true;
        // A run that never opened the calculator leaves the board's grouped rates.
        QTest::newRow("the board's grouped rates") << false;
    }

    void theCalculatorUsesStoredRatesWithTheirTime()
    {
        QFETCH(bool, calculatorKept);
        StoredFixture f;
        const CurrencyGroupMap kept = groups({{QStringLiteral("USD"), std::pair{QStringLiteral("USD"), 60000.0}},
                                              {QStringLiteral("EUR"), std::pair{QStringLiteral("EUR"), 66000.0}}});
        if (calculatorKept)
            f.stored.stored.calculatorCurrencies = Received<CurrencyGroupMap>{kept, storedAt};
        else
            f.stored.stored.boardRateGroups = Received<CurrencyGroupMap>{kept, storedAt};
        // The calculator's own fetch is held, so the symbols and time below can only come from the
        // store.
        f.repository.currencies.hold();
        f.calculator->init();
        QTRY_COMPARE(f.calculator->currencySymbols(), (QStringList{QStringLiteral("USD"), QStringLiteral("EUR")}));
        QCOMPARE(f.calculator->storedRatesTime(), storedAtText);
        QCOMPARE(f.calculator->fromCurrency(), QStringLiteral("USD"));
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR"));

        // A fresh answer, even with the same rates, clears the stored time, since the rates are
        // now this run's.
        QVERIFY(f.repository.currencies.completeSuccess(kept));
        QTRY_COMPARE(f.calculator->storedRatesTime(), QString());
    }

    // Stored candles are keyed by the pair's full symbol; with the fetch held the chart shows them
    // at once while still loading.
    void theChartShowsStoredCandlesUntilItsFetchAnswers()
    {
        StoredFixture f;
        f.stored.series.insert(QStringLiteral("EUR/USD"),
                               {ChartData::answer(ChartData::hourly({1.0, 2.0, 3.0})), storedAt});
        f.repository.timeSeries.hold();
        f.chart->init(QStringLiteral("EUR/USD"));
        QTRY_COMPARE(f.chart->candles().size(), 3);
        QCOMPARE(f.chart->storedAsOf(), storedAtText);
        QVERIFY(f.chart->isLoading());

        // A failure keeps them, with their time.
        QVERIFY(f.repository.timeSeries.completeFailure(QStringLiteral("down")));
        QTRY_VERIFY(!f.chart->isLoading());
        QCOMPARE(f.chart->candles().size(), 3);
        // A failure over stored candles sets no error message, so the sheet keeps drawing the
        // candles rather than an error.
        QCOMPARE(f.chart->errorMessage(), QString());

        // A new fetch is started and answered with two candles; the count drop from three to two
        // shows the answer replaced the stored series, and the stored time is cleared.
        f.chart->fetchCandles();
        QVERIFY(f.repository.timeSeries.completeSuccess(ChartData::answer(ChartData::hourly({5.0, 6.0}))));
        QTRY_COMPARE(f.chart->candles().size(), 2);
        QCOMPARE(f.chart->storedAsOf(), QString());
    }

    void theChartDrawsTheStoredLineWhenTheServiceHasNoSeries_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("a failure") << true;
        QTest::newRow("an empty series") << false;
    }

    // With no series from the service, the chart falls back to the stored board prices of the
    // pair's first currency; this test uses the real current time, not the board's fixed clock.
    void theChartDrawsTheStoredLineWhenTheServiceHasNoSeries()
    {
        QFETCH(bool, fails);
        StoredFixture f;
        const QDateTime now = QDateTime::currentDateTime();
        // Two EUR prices, one two days old and one a minute old, and a USD row that must not be
        // drawn; a line of two points confirms that only EUR was taken.
        f.stored.history = {{QStringLiteral("EUR"), 650000, {}, {}, now.addDays(-2)},
                            {QStringLiteral("EUR"), 655000, {}, {}, now.addSecs(-60)},
                            {QStringLiteral("USD"), 1, {}, {}, now.addSecs(-60)}};
        if (fails)
            f.repository.timeSeries.answerFailure(QStringLiteral("No data is available"));
        else
            f.repository.timeSeries.answerSuccess(ChartData::answer({}));
        f.chart->init(QStringLiteral("EUR/USD"));
        QTRY_COMPARE(f.chart->historyLine().size(), 2);
        QCOMPARE(f.stored.historySymbol, QStringLiteral("EUR"));
        // The last point is the most recent EUR price, 655000.
        QCOMPARE(f.chart->historyLine().last().toMap().value(QStringLiteral("price")).toDouble(), 655000.0);

        // A series from the service takes the line's place.
        f.repository.timeSeries.answerSuccess(ChartData::answer(ChartData::hourly({1.0, 2.0})));
        f.chart->fetchCandles();
        QTRY_VERIFY(f.chart->historyLine().isEmpty());
    }

    // The views of the same states, through the real QML.

    void theDetailSheetShowsTheTodayLines()
    {
        StoredFixture f;
        f.storeBoard();
        f.repository.currenciesBoard.hold();
        f.repository.letterRandom.hold();
        f.stored.history = {entry(1200, 1190, 1210, QTime(9, 0)), entry(1500, 1490, 1510, QTime(11, 30))};
        PageHarness view;
        // The inline host receives the board controller as its required property before the sheet
        // is built.
        QVERIFY(view.load(detailHost, {{QStringLiteral("controller"), QVariant::fromValue(f.board.get())}}, true));
        f.board->init();
        QTRY_COMPARE(f.board->displayCurrencies()->count(), 2);
        f.board->openCurrencyDetailBottomSheet(QStringLiteral("USD"));
        // Three visible today rows, one per figure shown for the day.
        QTRY_COMPARE(view.findVisible(QStringLiteral("todayRow")).size(), 3);
        const QString price = view.findVisible(QStringLiteral("todayRow")).first()->property("text").toString();
        // With only two rows today, first and lowest are both the 09:00 row and highest and latest
        // both the 11:30 row.
        QCOMPARE(price, QStringLiteral("Price : First 1,200 (09:00) · Highest 1,500 (11:30) · Lowest 1,200 (09:00)"
                                       " · Latest 1,500 (11:30)"));

        // Another currency with nothing stored today: no box.
        f.board->openCurrencyDetailBottomSheet(QStringLiteral("EUR"));
        // EUR has no stored history for today, so the sheet hides the whole today box.
        QTRY_VERIFY(view.findVisible(QStringLiteral("todayHistory")).isEmpty());
    }

    void theChartSheetShowsStoredCandlesWithTheirTimeThenTheStoredLine()
    {
        StoredFixture f;
        f.stored.series.insert(QStringLiteral("EUR/USD"), {ChartData::answer(ChartData::hourly({1.0, 2.0, 3.0})), storedAt});
        const QDateTime now = QDateTime::currentDateTime();
        f.stored.history = {{QStringLiteral("GBP"), 800000, {}, {}, now.addDays(-1)},
                            {QStringLiteral("GBP"), 810000, {}, {}, now.addSecs(-60)}};
        f.repository.timeSeries.hold();
        const auto open = [&](PageHarness &view, const QString &symbol) {
            return view.load(chartSheet, {{QStringLiteral("controller"), QVariant::fromValue(f.chart.get())},
                                          {QStringLiteral("appController"), QVariant::fromValue(f.app.get())},
                                          {QStringLiteral("timeSeriesSymbol"), symbol}});
        };
        {
            // This first view lives only inside the block, so it is gone before the second sheet
            // is loaded over the same controller.
            PageHarness view;
            QVERIFY(open(view, QStringLiteral("EUR/USD")));
            QTRY_VERIFY(view.find(QStringLiteral("rateChart"))->isVisible());
            // Stored candles are drawn at once: the chart is visible and the progress indicator is
            // not, although the fetch is still open.
            QVERIFY(!view.find(QStringLiteral("chartProgress"))->isVisible());
            QQuickItem *asOf = view.find(QStringLiteral("chartStoredAsOf"));
            QVERIFY(asOf->isVisible());
            QCOMPARE(asOf->property("text").toString(), storedAtText + QStringLiteral(" · Rates not current"));
            // The held request is answered before the view goes, so the next load starts with no
            // request outstanding.
            QVERIFY(f.repository.timeSeries.completeFailure(QStringLiteral("down")));
        }

        // A currency the service has no series for, with stored board prices.
        f.repository.timeSeries.answerFailure(QStringLiteral("No data is available"));
        PageHarness view;
        QVERIFY(open(view, QStringLiteral("GBP/USD")));
        QTRY_VERIFY(view.find(QStringLiteral("storedHistoryLine"))->isVisible());
        QVERIFY(!view.find(QStringLiteral("chartError"))->isVisible());
        QVERIFY(!view.find(QStringLiteral("rateChart"))->isVisible());
    }

    // The calculator page shows the stored time while its fetch is held and hides that line once a
    // fresh answer comes.
    void theCalculatorPageShowsTheTimeOfStoredRates()
    {
        StoredFixture f;
        f.stored.stored.calculatorCurrencies = Received<CurrencyGroupMap>{
            groups({{QStringLiteral("USD"), std::pair{QStringLiteral("USD"), 60000.0}}}), storedAt};
        f.repository.currencies.hold();
        PageHarness view;
        QVERIFY(view.load(calculatorPage, {{QStringLiteral("controller"), QVariant::fromValue(f.calculator.get())}}));
        QQuickItem *line = view.find(QStringLiteral("calculatorStoredRatesTime"));
        QVERIFY(line);
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->property("text").toString(), storedAtText + QStringLiteral(" · Rates not current"));
        QVERIFY(f.repository.currencies.completeSuccess(
            groups({{QStringLiteral("USD"), std::pair{QStringLiteral("USD"), 61000.0}}})));
        QTRY_VERIFY(!line->isVisible());
    }
};

// Builds the application object the QML views and timers need, then runs every test slot in
// declaration order.
QTEST_MAIN(TestStoredRatesOnScreen)
#include "tst_stored_rates_on_screen.moc"
