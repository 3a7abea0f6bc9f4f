// The pages' soak: the real program in this process against the local Finance API, on the home
// page with every board row chosen and a chart sheet open, both refreshing on their own timers
// with the minute shortened. The board's refreshes repaint the tiles and the placeholders, the
// chart's rebuild its candles, so what the views keep between refreshes counts too. Resident
// memory is taken once both have refreshed 100 times and again at the end; growing by more than
// the allowed amount between the two fails.
//
//   kelvo_page_soak [--refreshes N] [--period-ms M] [--allowed-growth-mb X]
#include "app/startup/app_startup.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "process_memory.h"
#include "support/finance_api_process.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cstdio>

namespace {

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024 * 1024);
}

struct Counts
{
    int board = 0; // board fetches started by the timer
    int chart = 0; // chart fetches ended
};

} // namespace

int main(int argc, char **argv)
{
    // The program keeps its preferences, log and picture cache under the home folder: a scratch
    // one, made before anything reads the standard locations.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("KELVO"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Refreshes of the board and of an open chart sheet, in the real program"));
    parser.addHelpOption();
    const QCommandLineOption refreshesOption(QStringLiteral("refreshes"),
                                             QStringLiteral("Refreshes of each (default 500)."),
                                             QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption periodOption(QStringLiteral("period-ms"),
                                          QStringLiteral("Refresh period of both in milliseconds (default 20)."),
                                          QStringLiteral("ms"), QStringLiteral("20"));
    const QCommandLineOption growthOption(QStringLiteral("allowed-growth-mb"),
                                          QStringLiteral("Allowed growth after refresh 100 in MB (default 5)."),
                                          QStringLiteral("mb"), QStringLiteral("5"));
    parser.addOptions({refreshesOption, periodOption, growthOption});
    parser.process(app);
    const int refreshes = qMax(parser.value(refreshesOption).toInt(), 101);
    const std::chrono::milliseconds period(qMax(parser.value(periodOption).toInt(), 1));
    const double allowedGrowth = parser.value(growthOption).toDouble();

    {
        // Someone who has used the program before: no first-run steps, the dollar display.
        QSettings preferences;
        preferences.setValue(KelvoAppController::firstUseKey, true);
        preferences.setValue(KelvoAppController::appLocaleKey, QStringLiteral("en"));
        preferences.setValue(KelvoAppController::savedCurrencyDropDownTypeKey, QStringLiteral("dollar"));
    }

    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    FinanceApiProcess server;
    if (!server.start(token, {QStringLiteral("--seed"), QStringLiteral("7")})) {
        std::fprintf(stderr, "cannot start the Finance API: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    AppSettings settings;
    settings.apiBaseUrl = server.baseUrl();
    settings.apiToken = server.token();

    std::printf("page soak: %d refreshes of the board and of a chart sheet, every %lld ms, against %s\n", refreshes,
                qlonglong(period.count()), qPrintable(server.baseUrl().toString()));
    std::fflush(stdout);

    AppStartup startup(settings);
    Counts counts;
    qint64 afterFirstHundred = -1;
    int exitCode = 0;
    QPointer<CurrencyBoardPageController> board;
    QPointer<CurrencyChartBottomSheetController> chart;

    const auto fail = [&](const char *reason) {
        std::printf("FAIL: %s\n", reason);
        exitCode = 1;
        QGuiApplication::exit(1);
    };
    const auto progress = [&] {
        const int done = qMin(counts.board, counts.chart);
        if (done == 100 && afterFirstHundred < 0)
            afterFirstHundred = ProcessMemory::residentBytes();
        static int reported = 0;
        if (done >= reported + 100) {
            reported = done - done % 100;
            std::printf("refresh %4d: resident %.1f MB (board %d, chart %d)\n", reported,
                        megabytes(ProcessMemory::residentBytes()), counts.board, counts.chart);
            std::fflush(stdout);
        }
        if (done >= refreshes)
            QGuiApplication::exit(0);
    };

    QObject::connect(&startup, &AppStartup::failed, &app, [&](const QString &reason) {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(reason));
        fail("the program did not start");
    });
    QObject::connect(&startup, &AppStartup::firstFramePresented, &app, [&] {
        Navigator *navigator = startup.navigator();
        navigator->offAll(QStringLiteral("/home_page"));
        board = navigator->currentScope()->find<CurrencyBoardPageController>();
        if (!board)
            return fail("no board on the home page");
        auto *waiting = new QTimer(&app);
        waiting->start(50);
        QObject::connect(waiting, &QTimer::timeout, &app, [&, waiting, navigator, waited = 0]() mutable {
            waited += 50;
            if (board->currencies()->count() == 0) {
                if (waited > 20000)
                    fail("the board never loaded");
                return;
            }
            waiting->deleteLater();
            // Every row chosen, so every one is a tile; the chart of the first one without cash
            // rates, as a tap on its tile opens it.
            QStringList symbols;
            int chartRow = -1;
            for (const CurrenciesBoardResponse &record : board->currencies()->records()) {
                if (!record.symbol())
                    continue;
                if (chartRow < 0 && !record.isRegister().value_or(false) && *record.symbol() != QLatin1String("KELVO")
                    && *record.symbol() != QLatin1String("IRR"))
                    chartRow = int(symbols.size());
                symbols.append(*record.symbol());
            }
            board->saveCurrencySelection(symbols);
            if (chartRow < 0)
                return fail("no row opens a chart");
            chart = navigator->currentScope()->find<CurrencyChartBottomSheetController>();
            if (!chart)
                return fail("no chart controller on the home page");
            chart->setRefreshInterval(period);
            QObject::connect(chart, &CurrencyChartBottomSheetController::isLoadingChanged, &app, [&] {
                if (!chart->isLoading()) {
                    if (!chart->errorMessage().isEmpty())
                        return fail("a chart refresh failed");
                    ++counts.chart;
                    progress();
                }
            });
            board->openCurrencyChartBottomSheet(symbols.at(chartRow));
            // The flag is shared with the grouped rates' fetch, which a successful board fetch
            // starts before clearing it: it rises once per board fetch.
            QObject::connect(board, &CurrencyBoardPageController::isLoadingChanged, &app, [&] {
                if (board->isLoading()) {
                    ++counts.board;
                    progress();
                }
            });
            QObject::connect(board, &CurrencyBoardPageController::ratesStaleChanged, &app,
                             [&] { fail("board refreshes failed"); });
            board->setRefreshInterval(period);
            board->fetchCurrencies();
        });
    });
    // A run that stalls is a failure, not a hang.
    QTimer::singleShot(std::chrono::minutes(20), &app, [&] { fail("did not finish within 20 minutes"); });

    startup.start();
    const int result = QGuiApplication::exec();
    if (exitCode != 0 || result != 0)
        return 1;

    const qint64 end = ProcessMemory::residentBytes();
    const double growth = megabytes(end - afterFirstHundred);
    std::printf("resident memory after 100 refreshes: %.1f MB\n", megabytes(afterFirstHundred));
    std::printf("resident memory after %d board and %d chart refreshes: %.1f MB (%+.1f MB; allowed %.1f MB)\n",
                counts.board, counts.chart, megabytes(end), growth, allowedGrowth);
    if (growth > allowedGrowth) {
        std::printf("FAIL: resident memory grew by %.1f MB\n", growth);
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
