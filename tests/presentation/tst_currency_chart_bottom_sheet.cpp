// The chart sheet through the real QML, and the candles as the software renderer draws them:
// pixels of grabbed frames, the hour labels, the tooltip, the loading, "No Data" and empty
// states, the taps and keys that fetch again, and once against the local Finance API.

#include "app/composition/service_registry.h"
#include "app/startup/appearance_sync.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "l10n/app_translator.h"
#include "page_harness.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/theme_holder.h"
#include "presentation/widgets/chart/candlestick_chart.h"
#include "support/local_finance_api.h"
#include "tst_currency_chart_fixture.h"
#include "utils/formatters/format_number.h"
#include "utils/log_service.h"

#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <time.h>

using namespace ChartData;

// Registers TimeSeriesValues with the meta-type system, so that QList<TimeSeriesValues> can be a
// QTest data column in barsStayInsideThePlot_data.
Q_DECLARE_METATYPE(TimeSeriesValues)

namespace {

// The sheet's QML in the resource system. Sheet::open and againstTheLocalFinanceApi both load it
// with their own initial properties.
const QString sheetUrl = QStringLiteral("qrc:/qt/qml/Kelvo/widgets/chart/CurrencyChartBottomSheet.qml");
// The body colours the pixel tests expect. Green is sampled on a candle whose close is above its
// open, and red on one whose close is below it.
const QColor green(0x29, 0xAA, 0x5F);
const QColor red(0xCE, 0x45, 0x3E);
// The change line is text: the palette's figure colours, which read on the light sheet.
const QColor risingText = AppPalette::forBrightness(false).high;
const QColor fallingText = AppPalette::forBrightness(false).low;
// The background of chartOnWhite. A pixel that still matches it was left undrawn by the chart.
const QColor white(Qt::white);

// The chart alone on white, 500 wide and 232 high (a plot of 210 over the 22-pixel label strip).
const QString chartOnWhite = QStringLiteral(R"(
import QtQuick
import Kelvo
Rectangle {
    color: "white"
    RateChart { objectName: "chart"; width: 500; height: 232; animationDuration: 0 }
}
)");

// Compares only red, green and blue, each within `tolerance`, and ignores alpha. The default of 10
// lets antialiased edge pixels still match.
bool near(const QColor &a, const QColor &b, int tolerance = 10)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of row `y`, in a window of `half` pixels either side of `x`, are `color`.
int runOf(const QImage &image, int x, int y, int half, const QColor &color)
{
    // The window spans 2 * half + 1 pixels, so half = 20 counts over 41. Callers keep x ± half
    // inside the 500-wide frame.
    int count = 0;
    for (int px = x - half; px <= x + half; ++px)
        count += near(image.pixelColor(px, y), color) ? 1 : 0;
    return count;
}

// The centre of group `index` of `count` in a chart `width` wide: equal gaps around groups as wide
// as the body (12, the default spaceM).
double centreOf(double width, int count, int index)
{
    // Example: two candles in 500 give gap = (500 - 24) / 3 ≈ 158.67. The centres are then ≈
    // 164.67 and ≈ 335.33, which the tests round to 165 and 335.
    const double body = 12;
    const double gap = (width - count * body) / (count + 1);
    return gap * (index + 1) + body * index + body / 2;
}

// The row of `value` in a plot 210 high over the range [low, high] padded by 2 %.
double rowOf(double value, double low, double high)
{
    // Row 0 is the top of the plot. Example: rowOf(15, 5, 25) has pad 0.4, so (25.4 - 15) / (25.4
    // - 4.6) = 0.5 and the row is 105.
    const double pad = (high - low) * 0.02;
    return 210 * ((high + pad) - value) / ((high + pad) - (low - pad));
}

// Keeps the items' order, so a comparison of the result checks the order of the labels as well as
// their texts.
QStringList textsOf(const QList<QQuickItem *> &items)
{
    QStringList texts;
    for (QQuickItem *item : items)
        texts.append(item->property("text").toString());
    return texts;
}

} // namespace

// Holds two harnesses. Chart draws the candlestick item alone on white, fed directly from a
// controller. Sheet loads the full bottom sheet QML bound to a controller and an app controller.
class TestCurrencyChartBottomSheet : public QObject
{
    Q_OBJECT

    // The chart item alone, fed from a controller's answer.
    struct Chart
    {
        // data provides the controller and the scripted repository behind it; view hosts
        // chartOnWhite; chart is set by open().
        ChartFixture data;
        PageHarness view;
        CandlestickChart *chart = nullptr;

        bool open()
        {
            // Returns false when the QML fails to load or no CandlestickChart is named "chart", so
            // every test guards it with QVERIFY.
            if (!view.load(chartOnWhite, {}, true))
                return false;
            chart = qobject_cast<CandlestickChart *>(view.find(QStringLiteral("chart")));
            return chart != nullptr;
        }
        void show(const QList<TimeSeriesValues> &candles)
        {
            // The success is queued before init(), so init's fetch receives it. The wait lets the
            // load finish. The groups and bounds are then copied into the item directly, bypassing
            // the sheet QML. Calling show again replaces the data, which the animation test relies
            // on.
            data.repository.timeSeries.answerSuccess(answer(candles));
            data.chart->init(QStringLiteral("EUR/USD"));
            QTRY_VERIFY(!data.chart->isLoading());
            chart->setGroups(data.chart->buildGroups());
            chart->setLowPrice(data.chart->lowPrice());
            chart->setHighPrice(data.chart->highPrice());
        }
        // Every pixel assertion reads this grabbed frame, whose size is the 500 by 232 of
        // chartOnWhite.
        QImage frame() { return view.window().grabWindow(); }
    };

    // The sheet on the controller, with an application controller whose language and theme the
    // test can change.
    struct Sheet
    {
        // Members are built in declaration order, and the initialisers depend on it. dir exists
        // before the ini path inside it, prefLang and data before app, dimens before theme, and
        // app and theme before appearance. Destruction runs in reverse, so appearance goes before
        // view.
        ChartFixture data;
        QTemporaryDir dir;
        // Lives in a fresh temporary directory, so each Sheet starts from a file no earlier test
        // has written.
        QSettings preferences{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
        FetchPrefLangUseCase prefLang{&data.repository};
        AppDimensStore dimens{nullptr};
        ThemeHolder theme{&dimens};
        KelvoAppController app{&preferences, &prefLang, &data.notifier};
        PageHarness view;
        AppearanceSync appearance{app, theme};

        bool open(const QString &symbol = QStringLiteral("EUR/USD"))
        {
            // Points the appearance sync at this view's engine before the sheet is created in it.
            appearance.setEngine(&view.engine());
            // Sets the sheet's initial properties. timeSeriesSymbol is the pair the sheet fetches,
            // while title and symbol are display values.
            return view.load(sheetUrl, {{QStringLiteral("controller"), QVariant::fromValue(data.chart.get())},
                                        {QStringLiteral("appController"), QVariant::fromValue(&app)},
                                        {QStringLiteral("timeSeriesSymbol"), symbol},
                                        {QStringLiteral("title"), QStringLiteral("Euro")},
                                        {QStringLiteral("symbol"), QStringLiteral("EUR")}});
        }
        // item() yields null for an unknown name. text() and shown() call through it, so they
        // expect the name to exist.
        QQuickItem *item(const char *name) const { return view.find(QString::fromLatin1(name)); }
        QString text(const char *name) const { return item(name)->property("text").toString(); }
        bool shown(const char *name) const { return item(name)->isVisible(); }
        // Each call the controller makes on the scripted repository counts once. The tests read it
        // to tell whether an action fetched.
        int fetches() const { return data.repository.timeSeries.callCount(); }
    };

    // Loaded once for the whole run. qtTrId("low") and qtTrId("high") in the expectations resolve
    // through it.
    AppTranslator _translator;

private slots:
    void initTestCase()
    {
        // Hours are shown on the machine's clock; the candles here are on UTC's.
        qputenv("TZ", "UTC");
        tzset();
        // English, so that the expected "Open", "No Data" and translated "low"/"high" texts match.
        _translator.load(AppLocale(QStringLiteral("en")));
    }

    // Candles --------------------------------------------------------------------------------

    void risingIsGreenFallingIsRedAndTheWickIsThinner()
    {
        // Traced numbers: the rising candle sits at x 165 and the falling one at x 335. Value 15
        // lies inside both bodies (10..20) at row 105. Value 23 lies above both bodies but inside
        // the wicks (5..25) at row ≈ 24.23, rounded to 24.
        Chart c;
        QVERIFY(c.open());
        // A rising candle, then a falling one, each with a wick from 5 to 25.
        c.show({candle("2025-06-01T10:00:00Z", 10, 25, 5, 20), candle("2025-06-01T11:00:00Z", 20, 25, 5, 10)});
        const QImage image = c.frame();
        const int rising = qRound(centreOf(500, 2, 0));
        const int falling = qRound(centreOf(500, 2, 1));
        const int bodyRow = qRound(rowOf(15, 5, 25));
        const int wickRow = qRound(rowOf(23, 5, 25));

        QVERIFY(near(image.pixelColor(rising, bodyRow), green));
        QVERIFY(near(image.pixelColor(falling, bodyRow), red));
        // The body of 12 pixels may read 11 to 13 after rounding. The wick must read 1 to 3, so it
        // is thinner than the body.
        const int body = runOf(image, rising, bodyRow, 20, green);
        const int wick = runOf(image, rising, wickRow, 20, green);
        QVERIFY2(body >= 11 && body <= 13, qPrintable(QString::number(body)));
        QVERIFY2(wick >= 1 && wick <= 3, qPrintable(QString::number(wick)));
        // The falling candle's wick is as wide as the rising one's.
        QCOMPARE(runOf(image, falling, wickRow, 20, red), wick);
        // Above the high and below the low there is nothing; no grid between the candles.
        QVERIFY(near(image.pixelColor(rising, qRound(rowOf(25, 5, 25)) - 3), white));
        QVERIFY(near(image.pixelColor(rising, qRound(rowOf(5, 5, 25)) + 2), white));
        QVERIFY(near(image.pixelColor(250, bodyRow), white));
    }

    void onlyTheBottomEdgeHasALine()
    {
        Chart c;
        QVERIFY(c.open());
        c.show(hourly({1, 2, 3}));
        const QImage image = c.frame();
        // The colour is read from the item rather than fixed here. It must appear near both ends
        // of row 209, the last row of the 210-high plot.
        const QColor axis = c.chart->axisColor();
        QVERIFY(near(image.pixelColor(3, 209), axis));
        QVERIFY(near(image.pixelColor(496, 209), axis));
        // The top row and the outer columns at mid-height stay white, so no frame is drawn on the
        // other three sides.
        QVERIFY(near(image.pixelColor(250, 0), white));
        QVERIFY(near(image.pixelColor(0, 100), white));
        QVERIFY(near(image.pixelColor(499, 100), white));
    }

    void aFlatSeriesIsALineAcrossTheMiddle()
    {
        Chart c;
        QVERIFY(c.open());
        c.show({candle("2025-06-01T10:00:00Z", 5, 5, 5, 5), candle("2025-06-01T11:00:00Z", 5, 5, 5, 5)});
        // Equal bounds get no padding, as theVerticalRange shows. The flat candles are therefore
        // drawn as a line near the middle row, 105 or 104, and a close equal to its open reads
        // green.
        QCOMPARE(c.chart->minY(), 5.0);
        QCOMPARE(c.chart->maxY(), 5.0);
        const QImage image = c.frame();
        for (int i = 0; i < 2; ++i) {
            const int x = qRound(centreOf(500, 2, i));
            QVERIFY(near(image.pixelColor(x, 105), green) || near(image.pixelColor(x, 104), green));
            // White five rows above and below, so the line is thin rather than a filled bar.
            QVERIFY(near(image.pixelColor(x, 100), white));
            QVERIFY(near(image.pixelColor(x, 110), white));
        }
    }

    // More candles than the width holds at full size ran off both sides, and prices far beyond
    // the range (its bounds overflowing) were drawn over the labels and out of the box. Every bar
    // stays in the plot, 500 by 210; many candles narrow but keep their gaps.
    void barsStayInsideThePlot_data()
    {
        // Rows: the most candles the response keeps, with closes cycling 10..16; bounds of ±1e308,
        // whose distance does not fit a double; and one high of 1.7e308 among prices near 1.
        QTest::addColumn<QList<TimeSeriesValues>>("candles");
        QList<double> closes;
        for (int i = 0; i < int(TimeSeriesResponse::maxCandles); ++i)
            closes.append(10 + i % 7);
        QTest::newRow("as many candles as are kept") << hourly(closes);
        QTest::newRow("prices of plus and minus 1e308")
            << QList<TimeSeriesValues>{candle("2025-06-01T10:00:00Z", -1e308, 1e308, -1e308, 1e308),
                                       candle("2025-06-01T11:00:00Z", 1e308, 1e308, -1e308, -1e308)};
        QTest::newRow("one price of 1.7e308 among small ones")
            << QList<TimeSeriesValues>{candle("2025-06-01T10:00:00Z", 1, 2, 0.5, 1.5),
                                       candle("2025-06-01T11:00:00Z", 1.5, 1.7e308, 1, 2)};
    }

    void barsStayInsideThePlot()
    {
        QFETCH(QList<TimeSeriesValues>, candles);
        Chart c;
        QVERIFY(c.open());
        c.show(candles);
        const QRectF plot(0, 0, 500, 210);
        // Both bars of every candle must be non-empty and inside the plot. Bar 1 is taken as the
        // body here and in the tooltip tests.
        for (int i = 0; i < candles.size(); ++i) {
            for (int bar = 0; bar < 2; ++bar) {
                const QRectF rect = c.chart->barRect(i, bar);
                QVERIFY2(!rect.isEmpty() && plot.contains(rect),
                         qPrintable(QStringLiteral("candle %1 bar %2: %3,%4 %5x%6")
                                        .arg(i).arg(bar).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
            }
            // Each body ends before the next begins.
            if (i + 1 < candles.size())
                QVERIFY(c.chart->barRect(i, 1).right() < c.chart->barRect(i + 1, 1).left());
        }
        // Nothing green or red below the axis, where the hour labels stand.
        const QImage image = c.frame();
        // Rows 211 to 231 are in the label strip below the axis. Every pixel there is scanned for
        // a candle colour.
        for (int y = 211; y < 232; ++y) {
            for (int x = 0; x < 500; ++x)
                QVERIFY(!near(image.pixelColor(x, y), green) && !near(image.pixelColor(x, y), red));
        }
    }

    void theVerticalRange_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("minY");
        QTest::addColumn<double>("maxY");
        const double inf = std::numeric_limits<double>::infinity();
        // 2 % of the distance 50 is 1, which moves each bound out by 1.
        QTest::newRow("2 % pad each side") << 100.0 << 150.0 << 99.0 << 151.0;
        QTest::newRow("equal bounds, no pad") << 3.0 << 3.0 << 3.0 << 3.0;
        // Infinite bounds fall back to the range 0..1.
        QTest::newRow("infinite bounds become 0 and 1") << -inf << inf << 0.0 << 1.0;
        // Their distance does not fit a double, its 2 % does: the bounds stay finite.
        QTest::newRow("plus and minus 1e308") << -1e308 << 1e308 << -1.04e308 << 1.04e308;
    }

    void theVerticalRange()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, minY);
        QFETCH(double, maxY);
        // A static function, so the range is checked without creating an item.
        const auto [lower, upper] = CandlestickChart::verticalRange(low, high);
        QCOMPARE(lower, minY);
        QCOMPARE(upper, maxY);
    }

    void hourLabels_data()
    {
        QTest::addColumn<int>("candles");
        QTest::addColumn<QStringList>("labels");
        // 25 hourly candles from 00:00 end at the next 00:00. Every second one, indices 0, 2, …,
        // 24, gives 13 labels.
        QTest::newRow("25: every second, from the oldest")
            << 25 << QStringList{"00", "02", "04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "00"};
        QTest::newRow("20: every second") << 20 << QStringList{"00", "02", "04", "06", "08", "10", "12", "14", "16", "18"};
        // 20 candles already thin to every second hour, while 19 label each one. The switch
        // therefore falls between 19 and 20.
        QTest::newRow("19: every candle") << 19
                                          << QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                         "10", "11", "12", "13", "14", "15", "16", "17", "18"};
        QTest::newRow("one candle") << 1 << QStringList{"00"};
    }

    void hourLabels()
    {
        QFETCH(int, candles);
        QFETCH(QStringList, labels);
        Chart c;
        QVERIFY(c.open());
        QList<double> closes;
        // The closes cycle 10, 11, 12 so the candles vary. Only their number matters here.
        for (int i = 0; i < candles; ++i)
            closes.append(10 + i % 3);
        c.show(hourly(closes));
        // The retry covers labels that become visible only after the item lays them out.
        QTRY_COMPARE(textsOf(c.view.findVisible(QStringLiteral("chartHourLabel"))), labels);
        // Each stands centred under its candle, 6 pixels below the axis, in type of size 10.
        const int step = labels.size() == candles ? 1 : 2;
        const QList<QQuickItem *> shown = c.view.findVisible(QStringLiteral("chartHourLabel"));
        for (int i = 0; i < shown.size(); ++i) {
            QQuickItem *label = shown.at(i);
            // Label i must centre on candle i * step within half a pixel. With 25 candles, gap =
            // (500 - 300) / 26 ≈ 7.69, so label 1 sits over candle 2 at ≈ 7.69 * 3 + 24 + 6 ≈
            // 53.08.
            QVERIFY(std::abs(label->x() + label->width() / 2 - centreOf(500, candles, i * step)) < 0.5);
            // The label's top is the plot height 210 plus 6.
            QCOMPARE(label->y(), 210.0 + 6);
            QCOMPARE(label->property("font").value<QFont>().pixelSize(), 10);
        }
    }

    void pointingFindsTheCandle_data()
    {
        // A single candle centres at x 250: gap (500 - 12) / 2 = 244, plus half the body. The body
        // reaches ±6, and the tolerance adds 4. So 9.5 is caught and 10.5 is not.
        QTest::addColumn<double>("dx"); // from the candle's centre
        QTest::addColumn<double>("value"); // on the chart's scale
        QTest::addColumn<bool>("found");
        QTest::newRow("on the wick") << 0.0 << 15.0 << true;
        QTest::newRow("within 4 pixels of the wick") << 4.5 << 15.0 << true;
        QTest::newRow("on the body beside the wick") << 5.5 << 15.0 << true;
        QTest::newRow("within 4 pixels of the body") << 9.5 << 15.0 << true;
        QTest::newRow("past the body's reach: nothing") << 10.5 << 15.0 << false;
        // Value 26 maps to row ≈ -6.06, above the top of the plot and more than the tolerance
        // above the high.
        QTest::newRow("above the high's reach: nothing") << 0.0 << 26.0 << false;
    }

    void pointingFindsTheCandle()
    {
        QFETCH(double, dx);
        QFETCH(double, value);
        QFETCH(bool, found);
        Chart c;
        QVERIFY(c.open());
        c.show({candle("2025-06-01T10:00:00Z", 10, 25, 5, 20.5)});
        // touchAt takes item coordinates. touchedIndex gives the candle hit, or -1 for none.
        c.chart->touchAt(QPointF(centreOf(500, 1, 0) + dx, rowOf(value, 5, 25)));
        QCOMPARE(c.chart->touchedIndex(), found ? 0 : -1);
    }

    // Pointing at a candle shows its hour, then its open, high, low and close as the figures are
    // written, labels before prices, left to right; pointing away hides it.
    void theTooltipReadsTheCandle_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("lines");
        // The rows check the hour and the four prices to four decimals. The second candle also
        // checks the thousands separator in 1,234.5000 and 1,250.2500.
        QTest::newRow("rising") << 0 << "10:00"
                                << QStringList{"Open", "10.0000", "High", "25.0000", "Low", "5.0000", "Close",
                                               "20.0000"};
        QTest::newRow("falling") << 1 << "11:00"
                                 << QStringList{"Open", "1,234.5000", "High", "1,250.2500", "Low", "5.0000", "Close",
                                                "10.1250"};
    }

    void theTooltipReadsTheCandle()
    {
        QFETCH(int, index);
        QFETCH(QString, time);
        QFETCH(QStringList, lines);
        Chart c;
        QVERIFY(c.open());
        c.show({candle("2025-06-01T10:00:00Z", 10, 25, 5, 20),
                candle("2025-06-01T11:00:00Z", 1234.5, 1250.25, 5, 10.125)});
        // The tooltip exists from the start but stays hidden until a candle is pointed at.
        QQuickItem *tip = c.view.find(QStringLiteral("chartTooltip"));
        QVERIFY(tip);
        QVERIFY(!tip->isVisible());
        const QRectF body = c.chart->barRect(index, 1);
        // The body rectangle is in item coordinates. It is mapped to the scene before the mouse
        // moves there.
        QTest::mouseMove(&c.view.window(), c.chart->mapToScene(body.center()).toPoint());
        QTRY_VERIFY(tip->isVisible());
        QCOMPARE(c.chart->touchedIndex(), index);
        QCOMPARE(c.view.find(QStringLiteral("chartTooltipTime"))->property("text").toString(), time);
        // In reading order: the grid's cells as laid out, left to right, row by row. The grid
        // places its cells on the frame after they appear, so the order is read until it settles.
        const auto shown = [tip] {
            QList<QQuickItem *> cells = PageHarness::findAll(tip, QStringLiteral("chartTooltipLabel"))
                + PageHarness::findAll(tip, QStringLiteral("chartTooltipPrice"));
            std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) {
                const QPointF pa = a->mapToScene({0, 0});
                const QPointF pb = b->mapToScene({0, 0});
                // Cells whose tops fuzzily share a y count as one row and are ordered by x.
                // Otherwise the higher cell comes first.
                return qFuzzyCompare(pa.y(), pb.y()) ? pa.x() < pb.x() : pa.y() < pb.y();
            });
            QStringList texts;
            for (QQuickItem *cell : cells)
                texts.append(cell->property("text").toString());
            return texts;
        };
        QTRY_COMPARE(shown(), lines);
        // Beside the candle, not over it, and inside the chart.
        const QRectF tipArea(tip->mapToScene({0, 0}), tip->size());
        QVERIFY(!tipArea.intersects(QRectF(c.chart->mapToScene(body.topLeft()), body.size())));
        QVERIFY(tipArea.left() >= 0 && tipArea.right() <= 500);
        // x 250 lies between reach of the candles, which extends to 175 and from 325, so pointing
        // there selects nothing.
        QTest::mouseMove(&c.view.window(), QPoint(250, 100));
        QTRY_VERIFY(!tip->isVisible());
    }

    void aChangeOfDataAnimatesOnlyOnScreen()
    {
        Chart c;
        QVERIFY(c.open());
        // The first show runs with the duration of 0 from chartOnWhite. The second, with 150 ms
        // set, must be animating right after the new groups arrive and finish within a second.
        c.show(hourly({1, 2, 3}));
        c.chart->setAnimationDuration(150);
        c.show(hourly({3, 2, 1}));
        QVERIFY(c.chart->animating());
        QTRY_VERIFY_WITH_TIMEOUT(!c.chart->animating(), 1000);
        // A hidden chart takes the new data without animating.
        c.chart->setVisible(false);
        c.show(hourly({5, 6, 7}));
        QVERIFY(!c.chart->animating());
    }

    // The sheet --------------------------------------------------------------------------------

    void openingShowsProgressUntilTheFetchEnds()
    {
        Sheet s;
        // Keeps the fetch pending, so the loading state can be observed.
        s.data.repository.timeSeries.hold();
        QVERIFY(s.open());
        // Loading the sheet starts exactly one fetch by itself.
        QCOMPARE(s.fetches(), 1);
        QVERIFY(s.shown("chartProgress"));
        QVERIFY(!s.shown("rateChart"));
        QVERIFY(!s.shown("chartError"));
        // The first sheet's figures read zero while it loads.
        QCOMPARE(s.text("chartLastPrice"), QStringLiteral("0.0000"));
        QCOMPARE(s.text("chartChange"), QStringLiteral("0.0000٪ ↑"));

        QList<double> closes;
        for (int i = 0; i < 25; ++i)
            closes.append(100 + i);
        // Answers the held call with 25 hourly closes, 100 to 124.
        QVERIFY(s.data.repository.timeSeries.completeSuccess(answer(hourly(closes))));
        QTRY_VERIFY(s.shown("rateChart"));
        QVERIFY(!s.shown("chartProgress"));
        QVERIFY(!s.shown("chartError"));
        // The last close is 124. The expected low 99 and high 125 lie one below the lowest close
        // and one above the highest.
        QCOMPARE(s.text("chartLastPrice"), QStringLiteral("124.0000"));
        QCOMPARE(s.text("chartLow"), QStringLiteral("%1: 99.0000").arg(qtTrId("low")));
        QCOMPARE(s.text("chartHigh"), QStringLiteral("%1: 125.0000").arg(qtTrId("high")));
        // 25 candles give 13 hour labels, as in hourLabels.
        QCOMPARE(s.view.findVisible(QStringLiteral("chartHourLabel")).size(), 13);
        // The spoken summary opens with the first and last hour labels.
        QVERIFY(s.item("rateChart")->property("summary").toString().startsWith(QStringLiteral("00 – 00, ")));
    }

    // A sheet for another currency starts empty under its progress ring; the same currency
    // again keeps its figures in view while they are fetched anew.
    void whileLoadingOnlyTheSameCurrencysFiguresShow_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("lastPrice");
        QTest::newRow("another currency") << "GBP/USD" << "0.0000";
        QTest::newRow("the same currency") << "EUR/USD" << "110.0000";
    }
    void whileLoadingOnlyTheSameCurrencysFiguresShow()
    {
        QFETCH(QString, before);
        QFETCH(QString, lastPrice);
        Sheet s;
        s.data.repository.timeSeries.answerSuccess(answer(hourly({100, 110})));
        // The controller first loads `before`, leaving 110 as its last price. The sheet's own
        // fetch is then held.
        s.data.chart->init(before);
        QTRY_VERIFY(!s.data.chart->isLoading());
        s.data.repository.timeSeries.hold();
        QVERIFY(s.open());
        QVERIFY(s.shown("chartProgress"));
        QVERIFY(!s.shown("rateChart"));
        // Under another symbol the figures read zero. For the same symbol, 110 stays in view while
        // the new fetch runs.
        QCOMPARE(s.text("chartLastPrice"), lastPrice);
        // The sheet fetches its own timeSeriesSymbol, whatever the controller held before.
        QCOMPARE(s.data.repository.timeSeries.arguments().last().symbol(), QStringLiteral("EUR/USD"));
    }

    void aFailureShowsNoDataInRedAndZeroFigures()
    {
        Sheet s;
        // The failure text never reaches the screen or the notifier. The sheet shows "No Data" in
        // its box and zero figures.
        s.data.repository.timeSeries.answerFailure(QStringLiteral("Connection timed out"));
        QVERIFY(s.open());
        QTRY_VERIFY(s.shown("chartError"));
        QCOMPARE(s.text("chartError"), QStringLiteral("No Data"));
        QCOMPARE(s.item("chartError")->property("color").value<QColor>(), QColor(0xFF, 0x52, 0x52));
        QVERIFY(!s.shown("rateChart"));
        QVERIFY(!s.shown("chartProgress"));
        QCOMPARE(s.text("chartLastPrice"), QStringLiteral("0.0000"));
        QCOMPARE(s.text("chartChange"), QStringLiteral("0.0000٪ ↑"));
        // A change of zero takes the rising colour and the up arrow.
        QCOMPARE(s.item("chartChange")->property("color").value<QColor>(), risingText);
        QVERIFY(s.data.notifier.messages.isEmpty());
    }

    void aSuccessfulEmptyAnswerLeavesTheBoxBlank()
    {
        Sheet s;
        // A success with no candles shows none of the chart, the error or the progress ring.
        s.data.repository.timeSeries.answerSuccess(answer({}));
        QVERIFY(s.open());
        QTRY_VERIFY(!s.data.chart->isLoading());
        QVERIFY(!s.shown("rateChart"));
        QVERIFY(!s.shown("chartError"));
        QVERIFY(!s.shown("chartProgress"));
    }

    void aFallOfTwoAndAHalfPercentReadsRedAndDown()
    {
        Sheet s;
        // (97.5 - 100) / 100 * 100 = -2.5. The figure reads 2.5000 with a down arrow rather than a
        // minus sign, in the falling colour.
        s.data.repository.timeSeries.answerSuccess(answer(hourly({100, 97.5})));
        QVERIFY(s.open());
        QTRY_COMPARE(s.text("chartChange"), QStringLiteral("2.5000٪ ↓"));
        QCOMPARE(s.item("chartChange")->property("color").value<QColor>(), fallingText);
        QCOMPARE(s.text("chartLastPrice"), QStringLiteral("97.5000"));
    }

    void aChangeOfLanguageOrThemeFetchesAgain_data()
    {
        QTest::addColumn<bool>("theme");
        QTest::newRow("theme") << true;
        QTest::newRow("language") << false;
    }

    void aChangeOfLanguageOrThemeFetchesAgain()
    {
        QFETCH(bool, theme);
        Sheet s;
        // Set to English before opening, so the later switch to "fa" is a real change and this
        // call is not counted as a fetch.
        s.app.changeLocale(QStringLiteral("en"));
        s.data.repository.timeSeries.answerSuccess(answer(hourly({1, 2})));
        // A symbol other than the default, to show that the renewed fetch reuses the sheet's own
        // symbol.
        QVERIFY(s.open(QStringLiteral("AED/USD")));
        QTRY_VERIFY(!s.data.chart->isLoading());
        QCOMPARE(s.fetches(), 1);
        if (theme)
            s.app.toggleTheme();
        else
            s.app.changeLocale(QStringLiteral("fa"));
        // Checked without waiting: the new fetch starts inside toggleTheme() or changeLocale()
        // itself.
        QCOMPARE(s.fetches(), 2);
        QCOMPARE(s.data.repository.timeSeries.arguments().last().symbol(), QStringLiteral("AED/USD"));
    }

    void tapsAndKeysFetchAgain()
    {
        Sheet s;
        s.data.repository.timeSeries.answerSuccess(answer(hourly({1, 2, 3})));
        QVERIFY(s.open());
        QTRY_VERIFY(s.shown("rateChart"));
        QCOMPARE(s.fetches(), 1);

        // A click on the header fetches again, and the chart returns once the answer arrives.
        s.view.click(s.item("chartSheetHeader"));
        QTRY_COMPARE(s.fetches(), 2);
        QTRY_VERIFY(s.shown("rateChart"));
        // On a candle: the tooltip shows and the box still fetches.
        QQuickItem *chart = s.item("rateChart");
        // The body of the middle of three candles, clicked in scene coordinates.
        const QRectF body = qobject_cast<CandlestickChart *>(chart)->barRect(1, 1);
        QTest::mouseClick(&s.view.window(), Qt::LeftButton, Qt::NoModifier,
                          chart->mapToScene(body.center()).toPoint());
        QTRY_COMPARE(s.fetches(), 3);

        // Return on the focused header and Space on the focused box each fetch at once, without
        // waiting.
        s.item("chartSheetHeader")->forceActiveFocus();
        QTest::keyClick(&s.view.window(), Qt::Key_Return);
        QCOMPARE(s.fetches(), 4);
        s.item("chartBox")->forceActiveFocus();
        QTest::keyClick(&s.view.window(), Qt::Key_Space);
        QCOMPARE(s.fetches(), 5);
    }

    void theCloseButtonAsksToClose()
    {
        Sheet s;
        s.data.repository.timeSeries.answerSuccess(answer(hourly({1, 2})));
        QVERIFY(s.open());
        // A string-based spy on the sheet's root item.
        QSignalSpy closing(s.view.item(), SIGNAL(closeRequested()));
        const int before = s.fetches();
        s.view.click(s.item("chartSheetClose"));
        QCOMPARE(closing.count(), 1);
        // Closing asks once and starts no fetch.
        QCOMPARE(s.fetches(), before);
    }

    void theFiguresStayLeftToRightInARightToLeftLayout()
    {
        Sheet s;
        s.data.repository.timeSeries.answerSuccess(answer(hourly({1, 2})));
        QVERIFY(s.open());
        // Written as attached properties through QQmlProperty with the item's context.
        // childrenInherit mirrors the whole sheet, not only the root.
        QQmlProperty(s.view.item(), QStringLiteral("LayoutMirroring.enabled"), qmlContext(s.view.item()))
            .write(true);
        QQmlProperty(s.view.item(), QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(s.view.item()))
            .write(true);
        // Once mirrored, the close button and the change and last-price figures sit within 100 px
        // of the left edge. Low still stands to the left of high.
        QTRY_VERIFY(s.item("chartSheetClose")->mapToScene({0, 0}).x() < 100);
        QVERIFY(s.item("chartChange")->mapToScene({0, 0}).x() < 100);
        QVERIFY(s.item("chartLastPrice")->mapToScene({0, 0}).x() < 100);
        QVERIFY(s.item("chartLow")->mapToScene({0, 0}).x() < s.item("chartHigh")->mapToScene({0, 0}).x());
    }

    // Figures of 1e308 ran off the sheet. Each figure keeps to the sheet's width: a long one is
    // drawn smaller, and past the least size cut with "…", the whole figure kept for the ear.
    void figuresKeepToTheSheet_data()
    {
        QTest::addColumn<QList<double>>("closes");
        QTest::addColumn<bool>("lastPriceShrinks");
        QTest::addColumn<bool>("lastPriceCut");
        QTest::newRow("ordinary prices at full size") << QList<double>{100, 110} << false << false;
        // A price of 1e50 is drawn in a smaller type but whole. From 1 to 1e300 the change is
        // about 1e302 %, long enough to be cut.
        QTest::newRow("a long price drawn smaller, whole") << QList<double>{1e49, 1e50} << true << false;
        QTest::newRow("1e300 and a change of 1e302 percent cut") << QList<double>{1, 1e300} << true << true;
        QTest::newRow("1e308 cut") << QList<double>{1e306, 1e308} << true << true;
    }

    void figuresKeepToTheSheet()
    {
        QFETCH(QList<double>, closes);
        QFETCH(bool, lastPriceShrinks);
        QFETCH(bool, lastPriceCut);
        Sheet s;
        s.data.repository.timeSeries.answerSuccess(answer(hourly(closes)));
        QVERIFY(s.open());
        QTRY_VERIFY(s.shown("rateChart"));
        // The sheet root's width is the right edge no figure may pass, with half a pixel of slack.
        const qreal right = s.view.item()->width();
        for (const char *name : {"chartChange", "chartLastPrice", "chartLow", "chartHigh"}) {
            QQuickItem *figure = s.item(name);
            const QString value = figure->property("value").toString();
            const QString shown = figure->property("text").toString();
            QVERIFY2(figure->mapToScene({figure->width(), 0}).x() <= right + 0.5,
                     qPrintable(QStringLiteral("%1 runs off: %2").arg(QLatin1String(name), shown)));
            // The shown text is either the whole value or a prefix of it followed by "…" (U+2026).
            QVERIFY2(shown == value || (shown.endsWith(u'\u2026') && value.startsWith(shown.chopped(1))),
                     qPrintable(shown));
            // The accessible name always carries the full value, even when the text is cut.
            const QQmlProperty spoken(figure, QStringLiteral("Accessible.name"), qmlContext(figure));
            QCOMPARE(spoken.read().toString(), value);
        }
        // The low figure ends before the high figure begins, so the two never overlap.
        QVERIFY(s.item("chartLow")->mapToScene({s.item("chartLow")->width(), 0}).x()
                <= s.item("chartHigh")->mapToScene({0, 0}).x());
        QQuickItem *lastPrice = s.item("chartLastPrice");
        // value is the last close formatted to four decimals. A pixel size under 36 is taken as
        // shrunk, and cut must match the row.
        QCOMPARE(lastPrice->property("value").toString(), formatNumber(closes.last(), 4));
        QCOMPARE(lastPrice->property("font").value<QFont>().pixelSize() < 36, lastPriceShrinks);
        QCOMPARE(lastPrice->property("cut").toBool(), lastPriceCut);
    }

    void everyFigureHasAnAccessibleName()
    {
        Sheet s;
        s.data.repository.timeSeries.answerSuccess(answer(hourly({100, 110})));
        QVERIFY(s.open());
        QTRY_VERIFY(s.shown("rateChart"));
        // Each figure and the chart must expose a non-empty Accessible.name.
        for (const char *name : {"chartChange", "chartLastPrice", "chartLow", "chartHigh", "rateChart"}) {
            const QQmlProperty accessibleName(s.item(name), QStringLiteral("Accessible.name"), qmlContext(s.item(name)));
            QVERIFY2(accessibleName.isValid(), name);
            QVERIFY2(!accessibleName.read().toString().isEmpty(), name);
        }
        // For closes 100 and 110, the summary names the hour span 00 – 01, the low 99.0000 and the
        // high 111.0000.
        const QString summary = s.item("rateChart")->property("summary").toString();
        QVERIFY2(summary.contains(QStringLiteral("00 – 01")) && summary.contains(QStringLiteral("99.0000"))
                     && summary.contains(QStringLiteral("111.0000")),
                 qPrintable(summary));
    }

    // Against the local Finance API: 25 hourly candles, and figures that match them exactly.
    void againstTheLocalFinanceApi()
    {
        LocalFinanceApi local;
        // Starts the local service with a token and seed 7. On failure its error text becomes the
        // message.
        QVERIFY2(local.start(QStringLiteral("chart-token"), {"--seed", "7"}), qPrintable(local.errorString()));
        ServiceRegistry *registry = local.registry();
        RecordingNotifier notifier;
        // The controller uses the registry's own use case, so the candles come through the full
        // stack rather than a scripted repository.
        CurrencyChartBottomSheetController chart({registry->useCases().fetchTimeSeries, notifier});
        AppDimensStore dimens(nullptr);
        ThemeHolder theme(&dimens);
        KelvoAppController app(registry->preferences(), &registry->useCases().fetchPrefLang, &notifier);
        AppearanceSync appearance(app, theme);
        PageHarness view;
        QVERIFY(view.load(sheetUrl, {{QStringLiteral("controller"), QVariant::fromValue(&chart)},
                                     {QStringLiteral("appController"), QVariant::fromValue(&app)},
                                     {QStringLiteral("timeSeriesSymbol"), QStringLiteral("EUR/USD")}}));
        // Up to 15 s for the real fetch.
        QTRY_VERIFY_WITH_TIMEOUT(!chart.isLoading(), 15000);
        QCOMPARE(chart.errorMessage(), QString());
        const QList<TimeSeriesValues> &candles = chart.candles();
        QCOMPARE(candles.size(), 25);
        // Consecutive candles are exactly 3600 s apart.
        for (int i = 1; i < candles.size(); ++i)
            QCOMPARE(candles.at(i - 1).datetime().secsTo(candles.at(i).datetime()), 3600);
        // The extremes and the change are recomputed here from the candles the controller holds.
        // The change is taken from the close of candle 23, the one before the last.
        double high = candles.first().high();
        double low = candles.first().low();
        for (const TimeSeriesValues &candle : candles) {
            high = std::max(high, candle.high());
            low = std::min(low, candle.low());
        }
        const double previous = candles.at(23).close();
        const double change = (candles.last().close() - previous) / previous * 100;
        QCOMPARE(chart.lastPrice(), candles.last().close());
        QCOMPARE(chart.highPrice(), high);
        QCOMPARE(chart.lowPrice(), low);
        QCOMPARE(chart.changePercent(), change);
        QQuickItem *lastPrice = view.find(QStringLiteral("chartLastPrice"));
        // The shown last price equals formatNumber of the last close at four decimals.
        QCOMPARE(lastPrice->property("text").toString(), formatNumber(candles.last().close(), 4));
        QTRY_COMPARE(view.findVisible(QStringLiteral("chartHourLabel")).size(), 13);
        // A successful fetch sends nothing to the notifier.
        QVERIFY(notifier.messages.isEmpty());
    }
};

// Creates the application and runs the private slots as tests. The moc include supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(TestCurrencyChartBottomSheet)
#include "tst_currency_chart_bottom_sheet.moc"
