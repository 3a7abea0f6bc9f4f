/*
 * Checks the simulated market data produced by Market from a currency catalog, a seed and an
 * instant in milliseconds. The tests pin down determinism: the same seed and minute give the same
 * figures, and another seed or minute gives different ones. They also fix the board rows, the
 * grouped-rates map and its key order, and the time-series candles with their error statuses.
 * Separately they check that RandomWalk, indexed by minute, moves in small steps and stays near
 * its base across block boundaries and decades. The catalog is loaded once in initTestCase and
 * shared by every Market built in the tests.
 */
#include "currency_catalog.h"
#include "market.h"
#include "random_walk.h"
#include "time_util.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {
// A millisecond instant that falls exactly on a minute boundary, so adding 59000 stays inside the
// same minute.
const std::int64_t june1 = *timeutil::parseInstant("2025-06-01T12:34:00Z");
// Used only as a prefix; every image URL on the board must start with it.
const std::string imageBase = "http://127.0.0.1:1";
} // namespace

class TestMarket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seedAndTimeFixTheFigures();
    void boardRows();
    void groupedRates();
    void timeSeries_data();
    void timeSeries();
    void timeSeriesMatchesTheBoard();
    void timeSeriesErrors_data();
    void timeSeriesErrors();
    void walkIsContinuousAndStaysNearItsBase();

private:
    CurrencyCatalog _catalog;
};

void TestMarket::initTestCase()
{
    _catalog.load(KELVO_FINANCE_API_DATA_DIR "/currencies.json");
}

void TestMarket::seedAndTimeFixTheFigures()
{
    // Market takes the catalog and a seed, and must compute the same figures from the same pair.
    const Market a(_catalog, 42);
    const Market b(_catalog, 42);
    const Market other(_catalog, 43);
    QVERIFY(a.board(june1, imageBase) == b.board(june1, imageBase));
    QVERIFY(a.groupedRates(june1) == b.groupedRates(june1));
    QVERIFY(a.board(june1, imageBase) != other.board(june1, imageBase));
    // The app refreshes every minute; the next refresh must show new figures.
    QVERIFY(a.board(june1, imageBase) != a.board(june1 + 60000, imageBase));
    // Within the same minute the figures hold still.
    QVERIFY(a.board(june1, imageBase) == a.board(june1 + 59000, imageBase));
}

void TestMarket::boardRows()
{
    // Seed 1 is used here and in groupedRates and timeSeriesErrors.
    const Market market(_catalog, 1);
    const auto rows = market.board(june1, imageBase);
    QVERIFY(rows.size() >= 40);
    std::set<std::string> symbols;
    int registered = 0;
    int order = 0;
    for (const auto &row : rows) {
        const std::string symbol = row.at("symbol").get<std::string>();
        QVERIFY2(symbols.insert(symbol).second, symbol.c_str());
        for (const char *key : {"title", "image", "cashGroupId"})
            QVERIFY2(row.at(key).is_string(), key);
        // rfind with position 0 tests whether the URL starts with the base followed by the image
        // path.
        QVERIFY(row.at("image").get<std::string>().rfind(imageBase + "/images/currencies/", 0) == 0);
        // order must rise strictly from row to row; the first row must exceed 0.
        QVERIFY(row.at("order").get<int>() > order);
        order = row.at("order").get<int>();
        const double price = row.at("price").get<double>();
        QVERIFY2(price > 0, symbol.c_str());
        // A buy price at or above the mid price and a sell price at or below it form the spread
        // around each row.
        QVERIFY(row.at("buyPrice").get<double>() >= price);
        QVERIFY(row.at("sellPrice").get<double>() <= price);
        // Registered rows carry cash and remittance quote lists of at least two entries; other
        // rows must not have a cashs key.
        if (row.at("isRegister").get<bool>()) {
            ++registered;
            QVERIFY(row.at("cashs").size() >= 2);
            QVERIFY(row.at("remittances").size() >= 2);
            for (const auto &quote : row.at("cashs"))
                QVERIFY(quote.at("title").is_string() && quote.at("price").is_number());
        } else {
            QVERIFY(!row.contains("cashs"));
        }
    }
    QVERIFY(registered >= 5);
    for (const char *expected : {"USD", "EUR", "AED", "USDT", "BTC", "XAU", "COIN_FULL", "GOLD_BAR_1KG"})
        QVERIFY2(symbols.count(expected), expected);
    // The second row must be USD, with a price between 500000 and 2000000 in the board's unit.
    const double dollar = rows[1].at("price").get<double>();
    QCOMPARE(rows[1].at("symbol").get<std::string>(), std::string("USD"));
    QVERIFY(dollar > 5e5 && dollar < 2e6);
}

void TestMarket::groupedRates()
{
    const Market market(_catalog, 1);
    const auto groups = market.groupedRates(june1);
    const auto rows = market.board(june1, imageBase);
    std::vector<std::string> keys;
    // Keys are collected in iteration order, so the first five must follow the display order given
    // below.
    for (auto it = groups.begin(); it != groups.end(); ++it)
        keys.push_back(it.key());
    const std::vector<std::string> displayKeys{"KELVO", "EUR_IST", "AED", "USDT", "USD_IST"};
    // std::equal walks only displayKeys' length, so the map must have at least five keys.
    QVERIFY(std::equal(displayKeys.begin(), displayKeys.end(), keys.begin()));
    for (const auto &row : rows)
        QVERIFY2(groups.contains(row.at("symbol").get<std::string>()), row.at("symbol").get<std::string>().c_str());

    int emptyLists = 0;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        if (it.value().empty()) {
            ++emptyLists;
            continue;
        }
        const auto &first = it.value().front();
        // In every non-empty group the first model is the symbol itself and is not a sub-cash
        // entry.
        QCOMPARE(first.at("symbol").get<std::string>(), it.key());
        QVERIFY(first.at("subCash") == false);
        for (const auto &model : it.value()) {
            for (const char *key : {"title", "symbol"})
                QVERIFY(model.at(key).is_string());
            for (const char *key : {"price", "current", "buyPrice", "sellPrice", "exFee"})
                QVERIFY(model.at(key).is_number());
            QVERIFY(model.at("cashGroupId").is_number_integer());
            QVERIFY(model.at("isRegister").is_boolean() && model.at("subCash").is_boolean());
        }
    }
    // Exactly one group key has an empty list.
    QCOMPARE(emptyLists, 1);
    // The KELVO group's first model is priced at exactly 1.
    QCOMPARE(groups.at("KELVO").front().at("price").get<double>(), 1.0);
}

void TestMarket::timeSeries_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stepSeconds");
    QTest::newRow("the chart's request") << "EUR/USD" << "1h" << 25 << 3600;
    // A lower-case symbol with no quote part is accepted and, as the tag says, quoted in dollars.
    QTest::newRow("base only, quoted in dollars") << "btc" << "1h" << 3 << 3600;
    QTest::newRow("daily candles of gold") << "XAU/USD" << "1day" << 7 << 86400;
    QTest::newRow("a cross rate") << "EUR/GBP" << "15min" << 10 << 900;
    QTest::newRow("the home unit") << "KELVO/USD" << "1h" << 2 << 3600;
}

void TestMarket::timeSeries()
{
    QFETCH(QString, symbol);
    QFETCH(QString, interval);
    QFETCH(int, count);
    QFETCH(int, stepSeconds);
    const Market market(_catalog, 3);
    // Asks for count candles at the interval, ending at june1.
    const auto result = market.timeSeries(symbol.toStdString(), interval.toStdString(), count, june1);
    QCOMPARE(result.status, 200);
    const auto &values = result.body.at("values");
    QCOMPARE(int(values.size()), count);
    std::int64_t previous = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const auto &candle = values[i];
        const auto when = timeutil::parseInstant(candle.at("datetime").get<std::string>());
        QVERIFY(when);
        if (i > 0)
            QCOMPARE(previous - *when, std::int64_t(stepSeconds) * 1000); // newest first, evenly spaced
        previous = *when;
        double figures[4];
        int k = 0;
        for (const char *key : {"open", "high", "low", "close"}) {
            QVERIFY2(candle.at(key).is_string(), key); // numbers travel as texts
            // Prices are read back from text with stod.
            figures[k++] = std::stod(candle.at(key).get<std::string>());
        }
        const auto [open, high, low, close] = figures;
        QVERIFY(open > 0 && close > 0);
        // The 1e-9 relative tolerance absorbs rounding from the text form of the prices.
        QVERIFY(high >= std::max(open, close) * (1 - 1e-9));
        QVERIFY(low <= std::min(open, close) * (1 + 1e-9));
        // Consecutive candles join up: each close is the next candle's open.
        if (i > 0)
            QCOMPARE(std::stod(values[i - 1].at("open").get<std::string>()), close);
    }
    QCOMPARE(result.body.at("status").get<std::string>(), std::string("ok"));
    // Compared as text, which orders times correctly only while formatSeconds writes fields from
    // largest to smallest at fixed width.
    QVERIFY(values[0].at("datetime").get<std::string>() <= timeutil::formatSeconds(june1 / 1000));
}

void TestMarket::timeSeriesMatchesTheBoard()
{
    const Market market(_catalog, 5);
    const auto rows = market.board(june1, imageBase);
    double euro = 0;
    double dollar = 0;
    for (const auto &row : rows) {
        if (row.at("symbol") == "EUR")
            euro = row.at("price").get<double>();
        if (row.at("symbol") == "USD")
            dollar = row.at("price").get<double>();
    }
    const auto series = market.timeSeries("EUR/USD", "1h", 1, june1);
    // The newest candle's close must equal the board's EUR price divided by its USD price; for
    // example, 1100000 against 1000000 gives 1.1.
    const double close = std::stod(series.body.at("values")[0].at("close").get<std::string>());
    QVERIFY2(std::fabs(close - euro / dollar) < 1e-5, qPrintable(QString::number(close) + " vs " + QString::number(euro / dollar)));
}

void TestMarket::timeSeriesErrors_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown base") << "XYZ/USD" << "1h" << 404;
    QTest::newRow("unknown quote") << "EUR/XYZ" << "1h" << 404;
    // A symbol with three parts is treated like an unknown one, giving 404, while a bad interval
    // gives 400.
    QTest::newRow("three parts") << "EUR/USD/GBP" << "1h" << 404;
    QTest::newRow("unsupported interval") << "EUR/USD" << "7h" << 400;
}

void TestMarket::timeSeriesErrors()
{
    QFETCH(QString, symbol);
    QFETCH(QString, interval);
    QFETCH(int, status);
    const Market market(_catalog, 1);
    const auto result = market.timeSeries(symbol.toStdString(), interval.toStdString(), 5, june1);
    QCOMPARE(result.status, status);
    // Every failure also carries a non-empty error text.
    QVERIFY(!result.error.empty());
}

void TestMarket::walkIsContinuousAndStaysNearItsBase()
{
    const double daily = 0.01;
    // Seed 9, name TEST and a daily volatility of 0.01; at(m) takes a minute number and returns
    // the walk's offset from its base.
    const RandomWalk walk(9, "TEST", daily, daily * 3.4);
    // The per-minute scale is 0.01 / sqrt(1440), about 0.000264, so steps must stay below about
    // 0.00185.
    const double perMinute = daily / std::sqrt(1440.0);
    // Milliseconds divided by 60000 give the minute index that at() expects.
    const std::int64_t start = june1 / 60000;
    double largestStep = 0;
    double largestValue = 0;
    // Across several block boundaries (every 2^15 minutes).
    for (std::int64_t m = start; m < start + 200000; ++m) {
        // 200000 minutes cover about six boundaries at 32768 minutes each, so a jump at a boundary
        // would show up as a large step.
        largestStep = std::max(largestStep, std::fabs(walk.at(m + 1) - walk.at(m)));
        largestValue = std::max(largestValue, std::fabs(walk.at(m)));
    }
    QVERIFY2(largestStep < 7 * perMinute, qPrintable(QString::number(largestStep / perMinute)));
    QVERIFY(largestStep > 0);
    // The offset must stay within 0.25 throughout the run.
    QVERIFY2(largestValue < 0.25, qPrintable(QString::number(largestValue)));
    // Years away the walk is still near its base instead of drifting off.
    for (int year = 1; year <= 30; ++year)
        QVERIFY(std::fabs(walk.at(start + year * 525600LL)) < 0.25);
}

// Generates a main() with no application object that runs every private slot; the .moc include is
// required for the Q_OBJECT class declared in this file.
QTEST_APPLESS_MAIN(TestMarket)
#include "tst_market.moc"
