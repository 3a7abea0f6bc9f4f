// The soak: the data chain against the local Finance API for many refresh cycles, as the board
// refreshes every minute, with the minute shortened. Each cycle fetches the board, the grouped
// rates and a letter; the repository's clock moves a minute per cycle, so its five-minute cache
// expires and refills as it would in use. Resident memory is reported after the first 100
// cycles and at the end; growing by more than the allowed amount between the two fails.
//
//   kelvo_soak [--cycles N] [--pause-ms M] [--allowed-growth-mb X]
#include "core/async/future_then.h"
#include "data_chain.h"
#include "process_memory.h"
#include "support/finance_api_process.h"
#include "utils/log_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024 * 1024);
}

// Drives the cycles: the three fetches of a cycle run at once, the next cycle starts a short
// pause after the last of them answered.
class Soak : public QObject
{
public:
    Soak(DataChain *chain, int cycles, std::chrono::milliseconds pause, std::chrono::steady_clock::duration *clockOffset)
        : _chain(chain), _cycles(cycles), _pause(pause), _clockOffset(clockOffset)
    {
    }

    void start() { QTimer::singleShot(0, this, [this] { cycle(); }); }

    qint64 afterFirstHundred = -1;
    int failures = 0;
    int completed = 0;

private:
    void cycle()
    {
        *_clockOffset += 60s; // one board refresh period
        _pending = 3;
        const auto done = [this](bool success) {
            if (!success)
                ++failures;
            if (--_pending == 0)
                finished();
        };
        Async::whenReady(_chain->board().call(), this,
                         [done](const ApiResult<QList<CurrenciesBoardResponse>> &r) { done(r.isSuccess()); });
        Async::whenReady(_chain->groupedRates().call(), this,
                         [done](const ApiResult<CurrencyGroupMap> &r) { done(r.isSuccess()); });
        Async::whenReady(_chain->letter().call(), this, [done](const ApiResult<LetterResponse> &r) { done(r.isSuccess()); });
    }

    void finished()
    {
        ++completed;
        if (completed % 100 == 0) {
            std::printf("cycle %5d: resident %.1f MB, failures %d\n", completed,
                        megabytes(ProcessMemory::residentBytes()), failures);
            std::fflush(stdout);
        }
        if (completed == 100)
            afterFirstHundred = ProcessMemory::residentBytes();
        if (completed >= _cycles) {
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(_pause, this, [this] { cycle(); });
    }

    DataChain *_chain;
    int _cycles;
    std::chrono::milliseconds _pause;
    std::chrono::steady_clock::duration *_clockOffset;
    int _pending = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Refresh cycles of the data chain against the local Finance API"));
    parser.addHelpOption();
    const QCommandLineOption cyclesOption(QStringLiteral("cycles"), QStringLiteral("Refresh cycles (default 2000)."),
                                          QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption pauseOption(QStringLiteral("pause-ms"),
                                         QStringLiteral("Pause between cycles in milliseconds (default 5)."),
                                         QStringLiteral("ms"), QStringLiteral("5"));
    const QCommandLineOption growthOption(QStringLiteral("allowed-growth-mb"),
                                          QStringLiteral("Allowed growth after cycle 100 in MB (default 5)."),
                                          QStringLiteral("mb"), QStringLiteral("5"));
    parser.addOptions({cyclesOption, pauseOption, growthOption});
    parser.process(app);
    const int cycles = qMax(parser.value(cyclesOption).toInt(), 101);
    const auto pause = std::chrono::milliseconds(parser.value(pauseOption).toInt());
    const double allowedGrowth = parser.value(growthOption).toDouble();

    QTemporaryDir logDir;
    LogService::initializeIn(logDir.path()).waitForFinished();

    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    FinanceApiProcess server;
    if (!server.start(token)) {
        std::fprintf(stderr, "cannot start the Finance API: %s\n", qPrintable(server.errorString()));
        return 2;
    }

    auto clockOffset = std::chrono::steady_clock::duration::zero();
    const auto clockStart = std::chrono::steady_clock::now();
    DataChain chain(server.baseUrl(), token,
                    DataChain::Options{.clock = [&clockOffset, clockStart] { return clockStart + clockOffset; }});

    std::printf("soak: %d cycles of board, grouped rates and letter against %s\n", cycles,
                qPrintable(server.baseUrl().toString()));
    std::fflush(stdout);
    Soak soak(&chain, cycles, pause, &clockOffset);
    soak.start();
    app.exec();

    const qint64 end = ProcessMemory::residentBytes();
    const double growth = megabytes(end - soak.afterFirstHundred);
    std::printf("resident memory after 100 cycles: %.1f MB\n", megabytes(soak.afterFirstHundred));
    std::printf("resident memory after %d cycles: %.1f MB (%+.1f MB; allowed %.1f MB)\n", soak.completed,
                megabytes(end), growth, allowedGrowth);
    std::printf("failed fetches: %d of %d\n", soak.failures, soak.completed * 3);
    if (soak.failures > 0) {
        std::printf("FAIL: fetches failed\n");
        return 1;
    }
    if (growth > allowedGrowth) {
        std::printf("FAIL: resident memory grew by %.1f MB\n", growth);
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
