// The chart controller on a scripted repository: the figures, the groups, the failure branch and
// the minute timer; then on the real data chain against a scripted loopback server.

#include "app/composition/service_registry.h"
#include "board_fixture.h"
#include "l10n/app_translator.h"
#include "support/test_http_server.h"
#include "tst_currency_chart_fixture.h"
#include "utils/log_service.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <limits>
#include <time.h>

using namespace ChartData;
using namespace std::chrono_literals;
using Candles = QList<TimeSeriesValues>;
using Closes = QList<double>;

// Registering these two types lets QTest::addColumn and QFETCH carry candles and optional candle
// lists as table columns; without it the data-driven tests below would not compile.
Q_DECLARE_METATYPE(TimeSeriesValues)
Q_DECLARE_METATYPE(std::optional<Candles>)

namespace {

// Used as an infinite high in one row, and as both closes in another, where the change becomes
// infinity minus infinity.
constexpr double inf = std::numeric_limits<double>::infinity();

// Reduces candles to their close prices in the same order, so a row can check the chart's ordering
// against a plain list such as {1, 2, 3}.
Closes closesOf(const Candles &candles)
{
    Closes closes;
    for (const TimeSeriesValues &candle : candles)
        closes.append(candle.close());
    return closes;
}

// The exact test comes first because qFuzzyCompare cannot match a value against 0.0, and several
// expected figures here are zero; it also lets equal infinities match.
bool same(double a, double b)
{
    return a == b || qFuzzyCompare(a, b);
}

} // namespace

// Tests the chart controller in two ways: with scripted answers from the fake repository, and with
// a real use case from the service registry talking to a local HTTP server.
class TestCurrencyChartBottomSheetController : public QObject
{
    Q_OBJECT

    AppTranslator _translator;

    // Fetches `values` through a fresh init and waits for the answer.
    static void fetch(ChartFixture &f, const TimeSeriesResponse &response)
    {
        // The scripted answer is set before init, so the fetch that init starts receives it.
        // QTRY_VERIFY runs the event loop until loading ends, because the answer arrives
        // asynchronously.
        f.repository.timeSeries.answerSuccess(response);
        f.chart->init(QStringLiteral("EUR/USD"));
        QTRY_VERIFY(!f.chart->isLoading());
    }

private slots:
    // Runs once before every test.
    void initTestCase()
    {
        // Local time three and a half hours off UTC, so an hour read in the wrong zone shows.
        qputenv("TZ", "Asia/Tehran");
        // After TZ changes, tzset makes the C library read it again; without it, local times could
        // still be converted in the previous zone.
        tzset();
        // Loads the English translation, so texts such as "No Data" and the group labels compare
        // as English strings.
        _translator.load(AppLocale(QStringLiteral("en")));
    }

    // Before any init the controller reports that it is loading, holds a default request, shows a
    // price of four decimals and has no refresh timer.
    void aNewControllerWaitsWithZeroFigures()
    {
        ChartFixture f;
        QVERIFY(f.chart->isLoading());
        QCOMPARE(f.chart->request(), TimeSeriesRequest());
        QCOMPARE(f.chart->lastPriceText(), QStringLiteral("0.0000"));
        QVERIFY(!f.chart->isRefreshScheduled());
    }

    void initSendsTheBoardsRequest()
    {
        ChartFixture f;
        // hold keeps the call pending, so the request can be inspected before any answer exists.
        f.repository.timeSeries.hold();
        f.chart->init(QStringLiteral("AED/USD"));
        QCOMPARE(f.repository.timeSeries.callCount(), 1);
        // Only the symbol comes from the caller; the hourly interval and the range of 25 are
        // filled in by the controller.
        const TimeSeriesRequest expected({.symbol = QStringLiteral("AED/USD"), .interval = QStringLiteral("1h"),
                                          .range = QStringLiteral("25")});
        QCOMPARE(f.repository.timeSeries.arguments().first(), expected);
        QCOMPARE(f.chart->request(), expected);
    }

    // The candle arguments are open, high, low, close. The change is (last close − previous close)
    // / previous close × 100, the high is the maximum of all highs and the low the minimum of all
    // lows.
    void appliesTheAnswer_data()
    {
        QTest::addColumn<std::optional<Candles>>("values");
        QTest::addColumn<Closes>("closes"); // oldest first
        QTest::addColumn<double>("lastPrice");
        QTest::addColumn<double>("changePercent");
        QTest::addColumn<double>("highPrice");
        QTest::addColumn<double>("lowPrice");

        // Given newest first, the closes become 1, 2, 3. The change is (3 − 2) / 2 = 50%, the
        // highest high is 5 and the lowest low is 0.25.
        QTest::newRow("newest first is shown oldest first")
            << std::optional<Candles>({candle("2025-06-01T12:00:00Z", 2, 5, 1, 3),
                                       candle("2025-06-01T11:00:00Z", 1, 4, 0.5, 2),
                                       candle("2025-06-01T10:00:00Z", 1, 2, 0.25, 1)})
            << Closes{1, 2, 3} << 3.0 << 50.0 << 5.0 << 0.25;
        // hourly puts highs one above and lows one below each close: highs 101 and 111, lows 99
        // and 109. That gives a high of 111, a low of 99 and a change of (110 − 100) / 100 = 10%.
        QTest::newRow("100 then 110: +10")
            << std::optional<Candles>(hourly({100, 110})) << Closes{100, 110} << 110.0 << 10.0 << 111.0 << 99.0;
        // (99 − 110) / 110 = −10%. The high is 110 + 1 = 111 and the low is 99 − 1 = 98.
        QTest::newRow("110 then 99: -10")
            << std::optional<Candles>(hourly({110, 99})) << Closes{110, 99} << 99.0 << -10.0 << 111.0 << 98.0;
        QTest::newRow("one candle: no change, its own high and low")
            << std::optional<Candles>({candle("2025-06-01T10:00:00Z", 7, 9, 6, 8)}) << Closes{8} << 8.0 << 0.0
            << 9.0 << 6.0;
        // A previous close of 0 would mean dividing by zero, so the change is reported as 0. The
        // low of −1 comes from hourly's close − 1.
        QTest::newRow("previous close 0: no change")
            << std::optional<Candles>(hourly({0, 5})) << Closes{0, 5} << 5.0 << 0.0 << 6.0 << -1.0;
        // 10:00+03:30 is 06:30 UTC, so it is older than 07:00Z even though it comes second. The
        // closes are ordered 1, 2, which gives a change of 100%.
        QTest::newRow("zones compared as instants")
            << std::optional<Candles>({candle("2025-06-01T07:00:00Z", 1, 1, 1, 2),
                                       candle("2025-06-01T10:00:00+03:30", 1, 1, 1, 1)})
            << Closes{1, 2} << 2.0 << 100.0 << 1.0 << 1.0;
        // The high figure falls to 0 while the low keeps its 0.5.
        QTest::newRow("an infinite high is stored as 0")
            << std::optional<Candles>({candle("2025-06-01T10:00:00Z", 1, inf, 0.5, 1)}) << Closes{1} << 1.0 << 0.0
            << 0.0 << 0.5;
        // An empty list and a missing list both leave every figure at zero and the candle list
        // empty.
        QTest::newRow("empty values") << std::optional<Candles>(Candles{}) << Closes{} << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("missing values") << std::optional<Candles>() << Closes{} << 0.0 << 0.0 << 0.0 << 0.0;
    }

    void appliesTheAnswer()
    {
        QFETCH(std::optional<Candles>, values);
        QFETCH(Closes, closes);
        QFETCH(double, lastPrice);
        QFETCH(double, changePercent);
        QFETCH(double, highPrice);
        QFETCH(double, lowPrice);

        // Each row gets a fresh fixture, so no figures carry over from earlier rows.
        ChartFixture f;
        fetch(f, TimeSeriesResponse({.values = values}));
        QCOMPARE(closesOf(f.chart->candles()), closes);
        // QVERIFY2 prints the actual value when a check fails, which helps because same() reports
        // only true or false.
        QVERIFY2(same(f.chart->lastPrice(), lastPrice), qPrintable(QString::number(f.chart->lastPrice())));
        QVERIFY2(same(f.chart->changePercent(), changePercent), qPrintable(QString::number(f.chart->changePercent())));
        QVERIFY2(same(f.chart->highPrice(), highPrice), qPrintable(QString::number(f.chart->highPrice())));
        QVERIFY2(same(f.chart->lowPrice(), lowPrice), qPrintable(QString::number(f.chart->lowPrice())));
        QCOMPARE(f.chart->errorMessage(), QString());
        // buildGroups yields one group per kept candle, so an empty answer gives no groups.
        QCOMPARE(f.chart->buildGroups().size(), closes.size());
        // Every success, even an empty one, starts the minute's refresh.
        QVERIFY(f.chart->isRefreshScheduled());
        // A successful fetch pushes nothing to the notifier.
        QVERIFY(f.notifier.messages.isEmpty());
    }

    // The change text is the absolute percentage with four decimals, followed by an arrow. rising
    // is true for a change of zero or more.
    void theFiguresAsShown_data()
    {
        QTest::addColumn<Closes>("closes");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("rising");
        QTest::addColumn<QString>("lastPrice");

        // (97.5 − 100) / 100 = −2.5%. The sign is dropped, and the direction is carried only by
        // the down arrow and by rising being false.
        QTest::newRow("a fall of 2.5: absolute value, red down arrow")
            << Closes{100, 97.5} << QStringLiteral("2.5000٪ ↓") << false << QStringLiteral("97.5000");
        QTest::newRow("no change: green up arrow") << Closes{100, 100} << QStringLiteral("0.0000٪ ↑") << true
                                                   << QStringLiteral("100.0000");
        // (1234.5 − 1000) / 1000 = 23.45%. The last price uses the en locale's thousands
        // separator.
        QTest::newRow("a rise, grouped in thousands") << Closes{1000, 1234.5} << QStringLiteral("23.4500٪ ↑") << true
                                                      << QStringLiteral("1,234.5000");
        // Infinity minus infinity is NaN. NaN fails the not-negative test, so it reads as falling;
        // the last price formats as the infinity sign.
        QTest::newRow("a change that is not a number reads as a fall")
            << Closes{inf, inf} << QStringLiteral("NaN٪ ↓") << false << QStringLiteral("∞");
    }

    void theFiguresAsShown()
    {
        QFETCH(Closes, closes);
        QFETCH(QString, change);
        QFETCH(bool, rising);
        QFETCH(QString, lastPrice);

        ChartFixture f;
        fetch(f, answer(hourly(closes)));
        QCOMPARE(f.chart->changeText(), change);
        QCOMPARE(f.chart->isRising(), rising);
        QCOMPARE(f.chart->lastPriceText(), lastPrice);
    }

    // Each group carries the wick from low to high, the body between open and close with the lower
    // value first, a two-digit hour label, an HH:mm time on the local clock, and the four prices
    // as formatted text.
    void buildsOneGroupPerCandle_data()
    {
        QTest::addColumn<TimeSeriesValues>("candle");
        QTest::addColumn<bool>("rising");
        QTest::addColumn<QVariantMap>("wick");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("prices"); // open, high, low, close as the tooltip shows them

        // Builds the fromY/toY map that a group's wick and body are compared against.
        const auto span = [](double from, double to) { return QVariantMap{{"fromY", from}, {"toY", to}}; };
        QTest::newRow("rising: green, body open to close")
            << candle("2025-06-01 07:00", 10, 14, 9, 12) << true << span(9, 14) << span(10, 12)
            << QStringLiteral("07") << QStringLiteral("07:00")
            << QStringList{"10.0000", "14.0000", "9.0000", "12.0000"};
        // The close of 1000 is below the open of 1234.5, so the body spans from 1000 to 1234.5 and
        // the group is not rising.
        QTest::newRow("falling: red, body close to open")
            << candle("2025-06-01 23:00", 1234.5, 1400.125, 900, 1000) << false << span(900, 1400.125)
            << span(1000, 1234.5) << QStringLiteral("23") << QStringLiteral("23:00")
            << QStringList{"1,234.5000", "1,400.1250", "900.0000", "1,000.0000"};
        // When open equals close the group counts as rising, and the body has zero height at 11.
        QTest::newRow("open equal to close is green")
            << candle("2025-06-01 00:00", 11, 12, 10, 11) << true << span(10, 12) << span(11, 11)
            << QStringLiteral("00") << QStringLiteral("00:00")
            << QStringList{"11.0000", "12.0000", "10.0000", "11.0000"};
        // Tehran is three and a half hours ahead of UTC: 20:30 UTC is past midnight there.
        QTest::newRow("a time with a zone is read on the local clock")
            << candle("2025-06-01 20:30:00+00:00", 1, 1, 1, 1) << true << span(1, 1) << span(1, 1)
            << QStringLiteral("00") << QStringLiteral("00:00") << QStringList{"1.0000", "1.0000", "1.0000", "1.0000"};
        // 22:30 at +02:00 is 20:30 UTC, the same instant as the row above, so it also reads 00:00
        // in Tehran.
        QTest::newRow("another zone, the same instant")
            << candle("2025-06-01T22:30:00+02:00", 1, 1, 1, 1) << true << span(1, 1) << span(1, 1)
            << QStringLiteral("00") << QStringLiteral("00:00") << QStringList{"1.0000", "1.0000", "1.0000", "1.0000"};
        // Without an offset, the hour and minutes come out as written, 20:30, with no shift to
        // Tehran.
        QTest::newRow("a time without a zone is shown as given")
            << candle("2025-06-01 20:30:00", 1, 1, 1, 1) << true << span(1, 1) << span(1, 1)
            << QStringLiteral("20") << QStringLiteral("20:30") << QStringList{"1.0000", "1.0000", "1.0000", "1.0000"};
    }

    void buildsOneGroupPerCandle()
    {
        QFETCH(TimeSeriesValues, candle);
        QFETCH(bool, rising);
        QFETCH(QVariantMap, wick);
        QFETCH(QVariantMap, body);
        QFETCH(QString, label);
        QFETCH(QString, time);
        QFETCH(QStringList, prices);

        ChartFixture f;
        // With a single candle fetched, its group sits at x 0.
        fetch(f, answer({candle}));
        const QVariantList groups = f.chart->buildGroups();
        QCOMPARE(groups.size(), 1);
        const QVariantMap group = groups.first().toMap();
        QCOMPARE(group.value("x").toInt(), 0);
        QCOMPARE(group.value("rising").toBool(), rising);
        QCOMPARE(group.value("wick").toMap(), wick);
        QCOMPARE(group.value("body").toMap(), body);
        QCOMPARE(group.value("label").toString(), label);
        QCOMPARE(group.value("time").toString(), time);
        QCOMPARE((QStringList{group.value("openText").toString(), group.value("highText").toString(),
                              group.value("lowText").toString(), group.value("closeText").toString()}),
                 prices);
    }

    // An answer longer than the chart draws (a service's, or one stored by an earlier run) keeps
    // only its newest candles, oldest first; the figures are those of the kept ones. Candles of
    // one time keep the order they came in.
    void aLongAnswerKeepsItsNewestCandles()
    {
        // Trace: kept + 60 hourly closes from 1000 up to 1000 + kept + 59, reversed to newest
        // first, plus a duplicate of the newest time sent last. Keeping the last kept of the kept
        // + 61 candles drops 61, so the first kept close is 1061. The original newest sits at kept
        // − 2 and the duplicate, with close 5, sits last.
        const int kept = int(TimeSeriesResponse::maxCandles);
        QList<double> closes;
        for (int i = 0; i < kept + 60; ++i)
            closes.append(1000 + i);
        QList<TimeSeriesValues> values = hourly(closes);
        std::reverse(values.begin(), values.end());
        // A second candle at the newest time, sent after the first.
        values.append(candle(values.first().datetime().toString(Qt::ISODate), 5, 6, 4, 5));
        ChartFixture f;
        fetch(f, answer(values));
        QCOMPARE(f.chart->candles().size(), kept);
        QCOMPARE(f.chart->candleCount(), kept);
        QCOMPARE(f.chart->candles().first().close(), 1000.0 + 61);
        QCOMPARE(f.chart->candles().at(kept - 2).close(), 1000.0 + kept + 59);
        // The last price comes from the duplicate, because it arrived after the original candle
        // with the same time. The duplicate's low of 4 becomes the lowest.
        QCOMPARE(f.chart->lastPrice(), 5.0);
        QCOMPARE(f.chart->lowPrice(), 4.0);
        // The original newest candle's high, 1000 + kept + 59 + 1, is the highest.
        QCOMPARE(f.chart->highPrice(), 1000.0 + kept + 60);
        QCOMPARE(f.chart->buildGroups().size(), kept);
    }

    void groupsFollowTheCandlesInOrder()
    {
        ChartFixture f;
        // The closes 3, 1, 2 are not sorted by value, so x follows time order only.
        fetch(f, answer(hourly({3, 1, 2})));
        const QVariantList groups = f.chart->buildGroups();
        QCOMPARE(groups.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(groups.at(i).toMap().value("x").toInt(), i);
            // An hour apart from 00:00 UTC, on Tehran's clock.
            QCOMPARE(groups.at(i).toMap().value("time").toString(), QStringLiteral("0%1:30").arg(3 + i));
        }
    }

    // The spy is made after the first success, so its single count is the emission that cleared
    // the candles on failure.
    void aFailureShowsNoDataAndZeroFigures()
    {
        ChartFixture f;
        fetch(f, answer(hourly({100, 110})));
        QVERIFY(f.chart->isRefreshScheduled());
        QSignalSpy candles(f.chart.get(), &CurrencyChartBottomSheetController::candlesChanged);

        f.repository.timeSeries.answerFailure(QStringLiteral("Connection timed out"));
        // fetchCandles repeats the stored request, and its future finishes once the failure has
        // been applied.
        const QFuture<void> done = f.chart->fetchCandles();
        QTRY_VERIFY(done.isFinished());
        QCOMPARE(f.chart->errorMessage(), QStringLiteral("No Data"));
        QVERIFY(f.chart->candles().isEmpty());
        QCOMPARE(candles.count(), 1);
        QCOMPARE(f.chart->lastPrice(), 0.0);
        QCOMPARE(f.chart->changePercent(), 0.0);
        QCOMPARE(f.chart->highPrice(), 0.0);
        QCOMPARE(f.chart->lowPrice(), 0.0);
        // A change of zero after a failure shows the up arrow, as any non-negative change does.
        QCOMPARE(f.chart->changeText(), QStringLiteral("0.0000٪ ↑"));
        QVERIFY(!f.chart->isLoading());
        // The failure's own message is not shown, and the timer goes on.
        QVERIFY(f.notifier.messages.isEmpty());
        QVERIFY(f.chart->isRefreshScheduled());
    }

    // Compare the test above: the timer is started only by a success, so a first fetch that fails
    // leaves none scheduled.
    void aFailureFirstStartsNoTimer()
    {
        ChartFixture f;
        f.repository.timeSeries.answerFailure(QStringLiteral("down"));
        f.chart->init(QStringLiteral("EUR/USD"));
        QTRY_COMPARE(f.chart->errorMessage(), QStringLiteral("No Data"));
        QVERIFY(!f.chart->isRefreshScheduled());
    }

    void theNextSuccessfulTickRestoresTheChartAfterAFailure()
    {
        ChartFixture f;
        // A 40 ms interval lets several ticks fire within QTRY's default timeout.
        f.chart->setRefreshInterval(40ms);
        fetch(f, answer(hourly({100, 110})));

        // The failure is scripted after the first fetch, so it reaches the controller through a
        // timer tick rather than a direct call; the rising call count shows that a tick happened.
        f.repository.timeSeries.answerFailure(QStringLiteral("down"));
        const int before = f.repository.timeSeries.callCount();
        QTRY_COMPARE(f.chart->errorMessage(), QStringLiteral("No Data"));
        QVERIFY(f.repository.timeSeries.callCount() > before);
        QVERIFY(f.chart->isRefreshScheduled());

        // Swapping in a success lets the next tick rebuild the chart and clear the error.
        f.repository.timeSeries.answerSuccess(answer(hourly({5, 6, 7})));
        QTRY_COMPARE(closesOf(f.chart->candles()), Closes({5, 6, 7}));
        QCOMPARE(f.chart->errorMessage(), QString());
        QCOMPARE(f.chart->lastPrice(), 7.0);
        // Every tick repeats the stored request.
        for (const TimeSeriesRequest &request : f.repository.timeSeries.arguments())
            QCOMPARE(request.symbol(), QStringLiteral("EUR/USD"));
    }

    void onCloseStopsTheTimerAndALaterSuccessStartsIt()
    {
        ChartFixture f;
        fetch(f, answer(hourly({1, 2})));
        // onClose only stops the timer; a later init still fetches, and its success starts the
        // timer again.
        f.chart->onClose();
        QVERIFY(!f.chart->isRefreshScheduled());
        fetch(f, answer(hourly({1, 2})));
        QVERIFY(f.chart->isRefreshScheduled());
    }

    // Figures and candles belong to one currency: a fetch of the same one keeps them in view
    // until its answer, a sheet for another one starts empty.
    void aNewRequestKeepsOnlyItsOwnCurrencysFigures_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<double>("lastPriceMeanwhile");
        QTest::addColumn<int>("candlesMeanwhile");
        // Keeping the same currency keeps the last price of 110 and both candles on screen while
        // the new answer is pending.
        QTest::newRow("the same currency again") << "EUR/USD" << 110.0 << 2;
        QTest::newRow("another currency") << "GBP/USD" << 0.0 << 0;
    }
    void aNewRequestKeepsOnlyItsOwnCurrencysFigures()
    {
        QFETCH(QString, next);
        QFETCH(double, lastPriceMeanwhile);
        QFETCH(int, candlesMeanwhile);
        ChartFixture f;
        fetch(f, answer(hourly({100, 110})));
        f.repository.timeSeries.hold();
        // With the call held, the figures checked next are the ones shown while the new request is
        // still pending.
        f.chart->init(next);
        QVERIFY(f.chart->isLoading());
        QCOMPARE(f.chart->errorMessage(), QString());
        QCOMPARE(f.chart->lastPrice(), lastPriceMeanwhile);
        // 111 is the high of hourly's last candle, 110 + 1.
        QCOMPARE(f.chart->highPrice(), candlesMeanwhile > 0 ? 111.0 : 0.0);
        QCOMPARE(f.chart->candles().size(), candlesMeanwhile);

        // completeSuccess returns whether there was a pending call to complete.
        QVERIFY(f.repository.timeSeries.completeSuccess(answer(hourly({1, 2, 4}))));
        QTRY_VERIFY(!f.chart->isLoading());
        QCOMPARE(f.chart->lastPrice(), 4.0);
        // The answer for the current request replaces the figures: (4 − 2) / 2 = 100%.
        QCOMPARE(f.chart->changePercent(), 100.0);
    }

    // A late answer for the currency of an earlier sheet never lands under the current one's
    // name, nor ends its loading; the current one's answer does.
    void anAnswerForAnEarlierCurrencyIsDropped_data()
    {
        QTest::addColumn<bool>("earlierFails");
        QTest::newRow("a late success") << false;
        QTest::newRow("a late failure") << true;
    }
    void anAnswerForAnEarlierCurrencyIsDropped()
    {
        QFETCH(bool, earlierFails);
        ChartFixture f;
        f.repository.timeSeries.hold();
        // The future of the first init is kept so the test can wait until that dropped answer has
        // been processed.
        const QFuture<void> earlier = f.chart->init(QStringLiteral("NZD/USD"));
        f.chart->init(QStringLiteral("JPY/USD"));
        // Two calls are pending, one for each init.
        QCOMPARE(f.repository.timeSeries.pendingCount(), 2);

        // This first completion is meant as the NZD request's late answer, whether it succeeds or
        // fails.
        if (earlierFails)
            QVERIFY(f.repository.timeSeries.completeFailure(QStringLiteral("late")));
        else
            QVERIFY(f.repository.timeSeries.completeSuccess(answer(hourly({0.61, 0.62}))));
        QTRY_VERIFY(earlier.isFinished());
        // After the late answer, the JPY sheet is still loading, still empty, shows no error and
        // has no timer.
        QVERIFY(f.chart->isLoading());
        QVERIFY(f.chart->candles().isEmpty());
        QCOMPARE(f.chart->lastPrice(), 0.0);
        QCOMPARE(f.chart->errorMessage(), QString());
        QVERIFY(!f.chart->isRefreshScheduled());

        // Only the answer for JPY ends loading and starts the timer.
        QVERIFY(f.repository.timeSeries.completeSuccess(answer(hourly({150, 151.5}))));
        QTRY_VERIFY(!f.chart->isLoading());
        QCOMPARE(f.chart->lastPrice(), 151.5);
        QVERIFY(f.chart->isRefreshScheduled());
    }

    void overlappingFetchesEndWithTheLastAnswer()
    {
        ChartFixture f;
        f.repository.timeSeries.hold();
        f.chart->init(QStringLiteral("EUR/USD"));
        // A second fetch for the same request while the first is pending, so two calls overlap.
        f.chart->fetchCandles();
        QCOMPARE(f.repository.timeSeries.pendingCount(), 2);

        QVERIFY(f.repository.timeSeries.completeSuccess(answer(hourly({1, 2}))));
        // Whichever ends first clears the flag.
        QTRY_VERIFY(!f.chart->isLoading());
        // The later answer replaces the figures of the earlier one; its last close is 9.
        QVERIFY(f.repository.timeSeries.completeSuccess(answer(hourly({7, 8, 9}))));
        QTRY_COMPARE(f.chart->lastPrice(), 9.0);
    }

    void anAnswerAfterTheControllerIsGoneTouchesNothing()
    {
        ChartFixture f;
        f.repository.timeSeries.hold();
        f.chart->init(QStringLiteral("EUR/USD"));
        f.chart->fetchCandles();
        // The controller is destroyed while both calls are still pending.
        f.chart.reset();
        QVERIFY(f.repository.timeSeries.completeSuccess(answer(hourly({1, 2}))));
        QVERIFY(f.repository.timeSeries.completeFailure(QStringLiteral("late")));
        // The short wait lets any queued continuation run, so a touch of the destroyed controller
        // would show up in this test.
        QTest::qWait(20);
    }

    // From the board's AED tile to the query on the wire.
    void theAedTileAsksForAedAgainstTheDollar()
    {
        BoardFixture board;
        // One saved currency, AED, puts a single tile on the board.
        board.preferences->setValue(CurrencyBoardPageController::savedCurrenciesKey, QStringList{"AED"});
        board.repository.currenciesBoard.answerSuccess({BoardData::row("AED", 20, false, 1)});
        board.repository.groupIdCurrencies.answerSuccess({});
        board.repository.letterRandom.answerSuccess(LetterResponse());
        board.board->onReady();
        QTRY_COMPARE(board.board->displayCurrencies()->count(), 1);
        QSignalSpy requested(board.board.get(), &CurrencyBoardPageController::currencyChartSheetRequested);
        board.board->openCurrencyChartBottomSheet(QStringLiteral("AED"));
        QCOMPARE(requested.count(), 1);
        // The symbol is taken from the second argument of the request signal, so the chart is
        // fetched with exactly what the board hands on.
        const QString symbol = requested.first().at(1).toString();

        TestHttpServer server;
        QVERIFY(server.listen());
        // The prices arrive as strings, and the close uses a comma as its decimal mark; the test
        // expects 0.275.
        server.respondWith(TestHttpServer::Response::json(
            200, R"({"meta":{"symbol":"AED/USD"},"values":[{"datetime":"2025-06-01T10:00:00Z","open":"0.27","high":"0.28","low":"0.26","close":"0,275"}],"status":"ok"})"));
        QTemporaryDir dir;
        AppSettings settings;
        settings.apiBaseUrl = server.baseUrl();
        settings.apiToken = QStringLiteral("chart-token");
        // The preferences go into a temporary directory, so runs share no stored state. The use
        // case comes from the real registry, so the HTTP path is exercised.
        auto registry = configureDependencies(settings, nullptr, {dir.filePath(QStringLiteral("prefs.ini"))});
        RecordingNotifier notifier;
        CurrencyChartBottomSheetController chart({registry->useCases().fetchTimeSeries, notifier});
        chart.init(symbol);
        // Real sockets are slower than the fake, hence the ten-second timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!chart.isLoading(), 10000);

        QCOMPARE(server.requests().size(), 1);
        const TestHttpServer::Request &request = server.requests().first();
        QCOMPARE(request.url().path(), QStringLiteral("/FinanceApi/time-series"));
        const QUrlQuery query(request.url());
        // FullyDecoded turns an encoded slash back into "/", so the symbol compares as sent
        // whatever escaping was used on the wire.
        QCOMPARE(query.queryItemValue(QStringLiteral("symbol"), QUrl::FullyDecoded), QStringLiteral("AED/USD"));
        QCOMPARE(query.queryItemValue(QStringLiteral("interval")), QStringLiteral("1h"));
        QCOMPARE(query.queryItemValue(QStringLiteral("range")), QStringLiteral("25"));
        QCOMPARE(chart.errorMessage(), QString());
        QCOMPARE(chart.lastPrice(), 0.275);
    }

    // Each body is valid JSON that cannot become candles: a date that does not parse, a price that
    // is not a number, a missing close, and a top-level array instead of an object.
    void anAnswerThatDoesNotDecodeEndsAsNoData_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a datetime that does not parse")
            << QByteArray(R"({"values":[{"datetime":"yesterday","open":1,"high":1,"low":1,"close":1}]})");
        QTest::newRow("a price that is not a number")
            << QByteArray(R"({"values":[{"datetime":"2025-06-01T10:00:00Z","open":"one","high":1,"low":1,"close":1}]})");
        QTest::newRow("a missing price")
            << QByteArray(R"({"values":[{"datetime":"2025-06-01T10:00:00Z","open":1,"high":1,"low":1}]})");
        QTest::newRow("not an object") << QByteArray(R"([1,2,3])");
    }

    void anAnswerThatDoesNotDecodeEndsAsNoData()
    {
        QFETCH(QByteArray, body);
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith(TestHttpServer::Response::json(200, body));
        QTemporaryDir dir;
        AppSettings settings;
        settings.apiBaseUrl = server.baseUrl();
        settings.apiToken = QStringLiteral("chart-token");
        auto registry = configureDependencies(settings, nullptr, {dir.filePath(QStringLiteral("prefs.ini"))});
        RecordingNotifier notifier;
        CurrencyChartBottomSheetController chart({registry->useCases().fetchTimeSeries, notifier});
        chart.init(QStringLiteral("EUR/USD"));
        QTRY_VERIFY_WITH_TIMEOUT(!chart.isLoading(), 10000);
        // A decode error ends the same way as a transport failure, with "No Data" and zero
        // figures.
        QCOMPARE(chart.errorMessage(), QStringLiteral("No Data"));
        QVERIFY(chart.candles().isEmpty());
        QCOMPARE(chart.lastPrice(), 0.0);
        // No timer starts, because this is the first fetch and it failed.
        QVERIFY(!chart.isRefreshScheduled());
        // Not retried: one request, one answer.
        QCOMPARE(server.requests().size(), 1);
    }
};

QTEST_MAIN(TestCurrencyChartBottomSheetController)
#include "tst_currency_chart_bottom_sheet_controller.moc"
