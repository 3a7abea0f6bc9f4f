// The window under what once froze it, measured as a person feels it: the longest time the UI
// thread went without a turn (UiStallProbe) and, where memory was the trouble, the most the
// process grew by. The share sheet over a megabyte value, the first notification of a run,
// checker answers of 100,000 records, a chart answer of 100,000 candles and the management
// dialog over a board of 10,000 records, each through the real root view over the fake chain.

#include "checker_fixture.h"
#include "page_harness.h"
#include "process_memory.h"
#include "program_shell.h"
#include "program_fixture.h"
#include "ui_stall_probe.h"
#include "core/async/future_then.h"
#include "data/data_source/finance_api_remote_data_source.h"
#include "data/repository/finance_api_repository_impl.h"
#include "presentation/controllers/bin_checker_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/swift_checker_page_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/utils.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace CheckerData;

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// The program's root view over the fake chain, in English.
struct Shell : ProgramFixture
{
    using ProgramFixture::ProgramFixture;

    bool home() { return homePage(); }
    bool open(const QString &route, const QString &page)
    {
        return home() && navigator->push(route)
            && QTest::qWaitFor([this, page] { return find(page) != nullptr; }, 10000);
    }
    // Enter on a control, as the keyboard presses it: the card's share button may lie below
    // the list's edge, out of the mouse's reach.
    void press(QQuickItem *item)
    {
        QVERIFY(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
    }
    void type(const QString &field, const QString &text)
    {
        click(find(field));
        RootView::type(window, text);
    }
    // Returns once a frame drawn after this call is on screen.
    bool nextFrame()
    {
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        return swapped.wait(5000);
    }
};

double inMegabytes(qint64 bytes)
{
    return double(bytes) / megabyte;
}

// `count` board records, none registered, symbols C0, C1, ...
QList<CurrenciesBoardResponse> longBoard(int count)
{
    QList<CurrenciesBoardResponse> board;
    board.reserve(count);
    for (int i = 0; i < count; ++i) {
        CurrenciesBoardResponse::Fields fields;
        fields.title = QStringLiteral("Currency %1").arg(i);
        fields.symbol = QStringLiteral("C%1").arg(i);
        fields.price = 1000 + i;
        fields.isRegister = false;
        fields.order = i;
        board.append(CurrenciesBoardResponse(fields));
    }
    return board;
}

// `count` hourly candles, newest first as a careless service might send them; candle i (oldest
// first) closes at 1000 + i.
TimeSeriesResponse candles(int count)
{
    QList<TimeSeriesValues> values;
    values.reserve(count);
    const QDateTime start(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = count - 1; i >= 0; --i) {
        const double close = 1000 + i;
        values.append(TimeSeriesValues({.datetime = start.addSecs(3600LL * i), .open = close - 0.5,
                                        .high = close + 1, .low = close - 1, .close = close}));
    }
    return TimeSeriesResponse({.values = values});
}

bool nextFrame(QQuickWindow *window)
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(5000);
}

// The service's candles as the network client hands them on, parsed: one body a call, taken
// from `bodies`; every other call fails.
class CandleSource : public FinanceApiRemoteDataSource
{
public:
    QList<JsonValue> bodies;

    QFuture<ApiResult<JsonValue>> fetchTimeSeries(const TimeSeriesRequest &) override
    {
        if (bodies.isEmpty())
            return none();
        return QtFuture::makeReadyFuture(ApiResult<JsonValue>::success(bodies.takeFirst()));
    }
    QFuture<ApiResult<JsonValue>> fetchCurrencies(const QString &) override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchGroupIdCurrencies(const QString &) override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchCurrenciesBoard(const QString &) override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchLetterRandom() override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchPrefLang() override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchIban(const QString &) override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchBin(const QString &) override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchSwift(const SwiftRequest &) override { return none(); }
    QFuture<ApiResult<JsonValue>> fetchVat(const VatRequest &) override { return none(); }

private:
    static QFuture<ApiResult<JsonValue>> none()
    {
        return QtFuture::makeReadyFuture(
            ApiResult<JsonValue>::failure(ErrorResponse::withMessage(QStringLiteral("Not asked for"))));
    }
};

} // namespace

class TestWindowStalls : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

private slots:
    void initTestCase()
    {
        registerApplicationFonts();
        ProcessMemory::countHeap();
    }

    // A bank name of a megabyte held the window 49 seconds when Share was pressed: the sheet laid
    // the whole report out. It lays out each line as a result row does; the report is whole.
    void shareOpensAtOnceOverAMegabyteValue()
    {
        Shell shell(newSettings());
        QVERIFY(shell.open(QStringLiteral("/bin_checker_page"), QStringLiteral("binCheckerPage")));
        auto *controller = shell.navigator->currentScope()->find<BinCheckerPageController>();
        QVERIFY(controller);
        shell.type(QStringLiteral("binField"), QStringLiteral("457173"));
        auto *sheet = &shell.ui.shareSheet();
        QVERIFY(sheet);

        // The sheet is made by an ordinary first report: its making is not what is measured.
        shell.chain.repository.bin.answerSuccess({binRecord(QStringLiteral("457173"), QStringLiteral("Visa"))});
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY(shell.find(QStringLiteral("shareButton")));
        shell.press(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY(shell.find(QStringLiteral("sharePreview")));
        sheet->close();
        QTRY_VERIFY(!shell.find(QStringLiteral("sharePreview")));

        const QString bank(megabyte, u'B');
        shell.chain.repository.bin.answerSuccess({binRecord(QStringLiteral("457173"), QStringLiteral("Visa"), bank)});
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_COMPARE(controller->records().value(0).issuer().value_or(QString()).size(), bank.size());
        QTRY_VERIFY(shell.find(QStringLiteral("shareButton")));
        QVERIFY(shell.nextFrame());

        UiStallProbe probe;
        probe.start();
        shell.press(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("sharePreview")), 60000);
        QVERIFY(shell.nextFrame());
        const qint64 stall = probe.stop();
        qInfo("Share over a 1 MB value: the window stalled at most %lld ms", stall);
        QVERIFY2(stall < 100, qPrintable(QStringLiteral("%1 ms").arg(stall)));

        // What is laid out is cut; what is copied is the whole report.
        const QString shown = shell.find(QStringLiteral("sharePreview"))->property("text").toString();
        QVERIFY2(shown.size() < 20000, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.contains(QStringLiteral("Issuer: ") + QString(100, u'B')));
        QVERIFY(sheet->text().contains(bank));
        sheet->copyText();
        QCOMPARE(QGuiApplication::clipboard()->text(), sheet->text());
        sheet->close();
    }

    // The first notification of a run held the window up to a second while its overlay and the
    // blur's module were made. The overlay is made once the home page has been drawn, a piece at
    // a time, so the notification itself only shows it.
    void theFirstNotificationDoesNotHoldTheWindow()
    {
        Shell shell(newSettings());
        QVERIFY(shell.home());
        QQuickItem *overlay = shell.findAnywhere(QStringLiteral("snackBarLoader"));
        QVERIFY(overlay);
        QTRY_COMPARE_WITH_TIMEOUT(overlay->property("progress").toDouble(), 1.0, 20000);
        QVERIFY(shell.nextFrame());

        UiStallProbe probe;
        probe.start();
        shell.ui.notifier().showSnackBar(QStringLiteral("Connection timed out"));
        QTRY_VERIFY(shell.find(QStringLiteral("snackBarCard")));
        QQuickItem *card = shell.find(QStringLiteral("snackBarCard"));
        QTRY_COMPARE_WITH_TIMEOUT(card->opacity(), 1.0, 5000);
        const qint64 stall = probe.stop();
        qInfo("The first notification: the window stalled at most %lld ms", stall);
        QVERIFY2(stall < 250, qPrintable(QStringLiteral("%1 ms").arg(stall)));
    }

    // Answers of 100,000 records held the window for seconds (BIN 2.3 s) and took 250 to 290 MB:
    // the list shows the first records with a line saying how many it leaves out.
    void aHundredThousandRecordsShowTheirFirstRecords_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("BIN") << QStringLiteral("bin");
        QTest::newRow("SWIFT") << QStringLiteral("swift");
        QTest::newRow("VAT") << QStringLiteral("vat");
    }
    void aHundredThousandRecordsShowTheirFirstRecords()
    {
        QFETCH(QString, tool);
        constexpr int records = 100000;
        Shell shell(newSettings());
        QVERIFY(shell.open(QStringLiteral("/%1_checker_page").arg(tool), tool + QStringLiteral("CheckerPage")));
        RouteScope *scope = shell.navigator->currentScope();
        CheckerPageController *controller = nullptr;
        // Fills the fake answer with `count` records (one first, for the page's first cards).
        std::function<void(int)> answer;
        if (tool == u"bin") {
            controller = scope->find<BinCheckerPageController>();
            shell.type(QStringLiteral("binField"), QStringLiteral("4"));
            answer = [&shell](int count) {
                QList<BinResponse> list;
                list.reserve(count);
                for (int i = 0; i < count; ++i)
                    list.append(binRecord(QString::number(400000 + i), QStringLiteral("Visa"),
                                          QStringLiteral("Bank %1").arg(i)));
                shell.chain.repository.bin.answerSuccess(list);
            };
        } else if (tool == u"swift") {
            auto *swift = scope->find<SwiftCheckerPageController>();
            swift->setBankText(QStringLiteral("bank"));
            controller = swift;
            answer = [&shell](int count) {
                QList<SwiftResponse> list;
                list.reserve(count);
                for (int i = 0; i < count; ++i)
                    list.append(SwiftResponse({.country = QStringLiteral("Germany"),
                                               .countryCode = QStringLiteral("DE"),
                                               .swiftCode = QStringLiteral("BANK%1").arg(i),
                                               .bankName = QStringLiteral("Bank %1").arg(i),
                                               .city = QStringLiteral("Berlin"),
                                               .branch = QStringLiteral("Branch %1").arg(i)}));
                shell.chain.repository.swift.answerSuccess(list);
            };
        } else {
            auto *vat = scope->find<VatCheckerPageController>();
            vat->onCountryChange(QStringLiteral("DE"));
            controller = vat;
            answer = [&shell](int count) {
                QList<VatResponse> list;
                list.reserve(count);
                for (int i = 0; i < count; ++i)
                    list.append(VatResponse({.country = QStringLiteral("DE"),
                                             .type = QStringLiteral("reduced"),
                                             .rate = 7,
                                             .date = QStringLiteral("2024-01-01"),
                                             .category = QStringLiteral("Category %1").arg(i)}));
                shell.chain.repository.vat.answerSuccess(list);
            };
        }
        QVERIFY(controller);
        const QString firstCard = tool + QStringLiteral("Card0");

        // An ordinary answer first: the making of the page's first cards is not what is measured.
        answer(1);
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY(shell.find(firstCard));
        QTRY_VERIFY(!controller->isLoading());
        answer(records);
        QVERIFY(shell.nextFrame());

        ProcessMemory::startPeakWatch();
        UiStallProbe probe;
        probe.start();
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("leftOutNote")), 60000);
        QTRY_VERIFY(shell.find(firstCard));
        QVERIFY(shell.nextFrame());
        const qint64 stall = probe.stop();
        const qint64 growth = ProcessMemory::peakGrowthBytes();
        qInfo("%s, 100,000 records: the window stalled at most %lld ms; memory grew by %.1f MB", qPrintable(tool), stall,
              inMegabytes(growth));

        QCOMPARE(shell.find(tool + QStringLiteral("List"))->property("count").toInt(),
                 int(CheckerPageController::maxShownRecords));
        QCOMPARE(controller->leftOutCount(), records - int(CheckerPageController::maxShownRecords));
        QCOMPARE(shell.find(QStringLiteral("leftOutNote"))->property("text").toString(),
                 QStringLiteral("99,500 more results not shown"));
        QVERIFY2(stall < 250, qPrintable(QStringLiteral("%1 ms").arg(stall)));
        QVERIFY2(growth < 50 * megabyte, qPrintable(QStringLiteral("%1 MB").arg(inMegabytes(growth))));
    }
    // An answer of 100,000 candles held the window 29.9 seconds and took 1.7 GB, and every
    // refresh held it a second again: the sheet built a group, a drawn bar pair and a spoken
    // entry per candle. The answer goes through the program's own repository, which reads it on a
    // worker and keeps only the newest candles the chart can draw; the rest never reach the view.
    // The same answer again, as the minute's refresh brings it, holds the window no longer.
    void aHundredThousandCandlesDrawOnlyTheNewest()
    {
        constexpr int count = 100000;
        const int kept = int(TimeSeriesResponse::maxCandles);
        ProgramShell shell(newSettings(), longBoard(1));
        QVERIFY(shell.home());
        auto &series = shell.chain.repository.timeSeries;
        // The sheet is made over an ordinary answer: its making is not what is measured.
        series.answerSuccess(candles(25));
        shell.click(shell.find(QStringLiteral("boardTile")));
        QTRY_VERIFY(shell.find(QStringLiteral("rateChart")));
        QTRY_COMPARE(shell.findAll(QStringLiteral("chartCandle")).size(), 25);
        CurrencyChartBottomSheetController *chart = shell.chart();
        QVERIFY(chart);
        QTRY_VERIFY(!chart->isLoading());
        QQuickItem *rateChart = shell.find(QStringLiteral("rateChart"));

        // Both answers are parsed before anything is measured, as the network client parses
        // them on its worker; the repository then holds the only reference to each.
        CandleSource source;
        source.bodies = {candles(count).toJson(), candles(count).toJson()};
        FinanceApiRepositoryImpl repository(&source);
        series.hold();
        QVERIFY(nextFrame(shell.window));

        for (const char *round : {"first answer", "refresh"}) {
            ProcessMemory::startPeakWatch();
            UiStallProbe probe;
            probe.start();
            shell.click(shell.find(QStringLiteral("chartSheetHeader")));
            // The sheet's fetch is answered through the repository.
            QTRY_COMPARE(series.pendingCount(), 1);
            Async::whenReady(repository.fetchTimeSeries(series.arguments().constLast()), &repository,
                             [&series](const ApiResult<TimeSeriesResponse> &result) { series.complete(result); });
            QTRY_VERIFY_WITH_TIMEOUT(series.pendingCount() == 0 && !chart->isLoading(), 120000);
            // Every kept candle has its spoken entry, and is drawn, before the measuring ends.
            QTRY_COMPARE_WITH_TIMEOUT(rateChart->property("itemCount").toInt(), kept, 60000);
            QVERIFY(nextFrame(shell.window));
            const qint64 stall = probe.stop();
            const qint64 busy = probe.longestBusy();
            const qint64 growth = ProcessMemory::peakGrowthBytes();
            qInfo("100,000 candles, %s: the window stalled at most %lld ms (%lld ms of its own work); memory grew "
                  "by %.1f MB",
                  round, stall, busy, inMegabytes(growth));

            QCOMPARE(shell.findAll(QStringLiteral("chartCandle")).size(), kept);
            QCOMPARE(chart->candles().size(), kept);
            QCOMPARE(chart->candles().first().close(), 1000.0 + count - kept);
            QCOMPARE(chart->lastPrice(), 1000.0 + count - 1);
            QCOMPARE(chart->lowPrice(), 1000.0 + count - kept - 1);
            QVERIFY2(busy < 100, qPrintable(QStringLiteral("%1: %2 ms").arg(QLatin1StringView(round)).arg(busy)));
            QVERIFY2(growth < 50 * megabyte,
                     qPrintable(QStringLiteral("%1: %2 MB").arg(QLatin1StringView(round)).arg(inMegabytes(growth))));
        }
    }

    // Opening the management dialog over a board of 10,000 records froze the window for 57
    // seconds in all and took 2.3 GB: it built a row per record. Only the rows in view are made.
    void theManagementDialogOpensAtOnceOverTenThousandRecords()
    {
        constexpr int count = 10000;
        ProgramShell shell(newSettings(), longBoard(count));
        QVERIFY(shell.home());
        QTRY_COMPARE(shell.board()->currencies()->count(), count);
        QVERIFY(nextFrame(shell.window));

        ProcessMemory::startPeakWatch();
        UiStallProbe probe;
        probe.start();
        shell.click(shell.find(QStringLiteral("manageCurrencies")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("managementRow")), 300000);
        QObject *dialog = shell.openPopups().value(0);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(nextFrame(shell.window));
        const qint64 stall = probe.stop();
        const qint64 growth = ProcessMemory::peakGrowthBytes();
        const qsizetype rows = shell.findAll(QStringLiteral("managementRow")).size();
        qInfo("The management dialog over 10,000 records: the window stalled at most %lld ms; memory grew by %.1f MB;"
              " %lld rows made",
              stall, inMegabytes(growth), qint64(rows));

        // Every record is chosen (the board shows them all); the first rows say so.
        QVERIFY(shell.find(QStringLiteral("managementRow"))->property("chosen").toBool());
        QCOMPARE(shell.find(QStringLiteral("managementList"))->property("count").toInt(), count);
        QVERIFY2(rows < 100, qPrintable(QString::number(rows)));
        QVERIFY2(stall < 200, qPrintable(QStringLiteral("%1 ms").arg(stall)));
        QVERIFY2(growth < 50 * megabyte, qPrintable(QStringLiteral("%1 MB").arg(inMegabytes(growth))));

        // The last record is reached with the keys and saved away.
        QQuickItem *list = shell.find(QStringLiteral("managementList"));
        QMetaObject::invokeMethod(list, "focusRow", Q_ARG(int, count - 1));
        QTRY_VERIFY(shell.window->activeFocusItem()
                    && shell.window->activeFocusItem()->property("title").toString() == QStringLiteral("Currency 9999"));
        QTest::keyClick(shell.window, Qt::Key_Space);
        QTest::keyClick(shell.window, Qt::Key_Return);
        QTRY_VERIFY(shell.openPopups().isEmpty());
        QCOMPARE(shell.board()->selectedSymbols().size(), count - 1);
        QVERIFY(!shell.board()->selectedSymbols().contains(QStringLiteral("C9999")));
    }
};

QTEST_MAIN(TestWindowStalls)
#include "tst_window_stalls.moc"
