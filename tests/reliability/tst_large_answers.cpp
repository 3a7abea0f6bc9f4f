// The two largest answers the program must cope with, a 10 MB board answer and a board of
// 100,000 rows, each fetched and decoded through the whole data chain in a child process of its
// own, whose peak resident memory must stay under 300 MB. In a sanitizer build the peak is the
// memory before the request plus the most the heap grew by (see ProcessMemory::isHeapCounted).
//
// The child is this executable started with --decode-board; it prints one line of figures.
#include "data_chain.h"
#include "finance_api_faults.h"
#include "process_memory.h"
#include "support/finance_api_process.h"
#include "utils/log_service.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

constexpr qint64 peakLimitBytes = 300LL * 1024 * 1024;
const char *const tokenVariable = "KELVO_TEST_API_TOKEN";

// Child: fetch the board once from argv[2] and report rows, result and memory.
int decodeBoard(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir logDir;
    LogService::initializeIn(logDir.path()).waitForFinished();
    ProcessMemory::countHeap();
    const qint64 before = ProcessMemory::residentBytes();
    const qint64 heapBefore = ProcessMemory::liveHeapBytes();
    ProcessMemory::resetPeakLiveHeap();

    const QString token = qEnvironmentVariable(tokenVariable);
    DataChain chain(QUrl(QString::fromLocal8Bit(argv[2])), token, DataChain::Options{});
    const auto result = DataChain::await(chain.board().call(), 170s);
    const bool ok = result && result->isSuccess();
    const qint64 heapGrowth = ProcessMemory::isHeapCounted() ? ProcessMemory::peakLiveHeapBytes() - heapBefore : -1;
    std::printf("ok=%d rows=%lld rss_before=%lld peak=%lld heap_growth=%lld message=%s\n", ok ? 1 : 0,
                ok ? static_cast<long long>(result->value().size()) : -1LL, static_cast<long long>(before),
                static_cast<long long>(ProcessMemory::peakResidentBytes()), static_cast<long long>(heapGrowth),
                result && result->isFailure() ? qPrintable(result->error().displayMessage()) : "");
    return 0;
}

} // namespace

class TestLargeAnswers : public QObject
{
    Q_OBJECT

private:
    const QString _token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    FinanceApiProcess _server;
    QNetworkAccessManager *_network = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY2(_server.start(_token, {QStringLiteral("--now"), QStringLiteral("2025-06-01T12:00:00Z")}),
                 qPrintable(_server.errorString()));
        _network = new QNetworkAccessManager(this);
    }

    void decodesWithinThePeakMemoryLimit_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<qint64>("rows");
        // 51 real rows; the oversized answer pads the first one, the huge board adds rows.
        QTest::newRow("10 MB answer") << QStringLiteral("mode=oversized&bytes=10485760") << qint64(51);
        QTest::newRow("100,000-row board") << QStringLiteral("mode=huge&rows=100000") << qint64(100051);
    }

    void decodesWithinThePeakMemoryLimit()
    {
        QFETCH(QString, fault);
        QFETCH(qint64, rows);
        FinanceApiFaults faults(_network, _server.baseUrl(), _token);
        QVERIFY(faults.clearAll());
        QVERIFY(faults.set(QStringLiteral("/FinanceApi/Home/currencies"), QUrlQuery(fault)));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(tokenVariable), _token);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--decode-board"), _server.baseUrl().toString()});
        QVERIFY(child.waitForFinished(180000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QHash<QString, QString> figures;
        for (const QString &item : line.split(u' ')) {
            const qsizetype equals = item.indexOf(u'=');
            if (equals > 0)
                figures.insert(item.left(equals), item.mid(equals + 1));
        }
        QVERIFY2(figures.value(QStringLiteral("ok")) == u"1", qPrintable(line));
        QCOMPARE(figures.value(QStringLiteral("rows")).toLongLong(), rows);
        const qint64 before = figures.value(QStringLiteral("rss_before")).toLongLong();
        const qint64 resident = figures.value(QStringLiteral("peak")).toLongLong();
        const qint64 heapGrowth = figures.value(QStringLiteral("heap_growth")).toLongLong();
        // Under AddressSanitizer: memory before the request plus the most the heap grew by.
        const qint64 peak = heapGrowth >= 0 ? before + heapGrowth : resident;
        const auto mb = [](qint64 bytes) { return double(bytes) / (1024 * 1024); };
        if (heapGrowth >= 0) {
            qInfo("%s: peak %.1f MB = %.1f MB resident before the request + %.1f MB most heap growth "
                  "(resident peak with the sanitizer's own overhead: %.1f MB)",
                  QTest::currentDataTag(), mb(peak), mb(before), mb(heapGrowth), mb(resident));
        } else {
            qInfo("%s: peak resident memory %.1f MB (%.1f MB before the request)", QTest::currentDataTag(), mb(peak),
                  mb(before));
        }
        QVERIFY2(peak > 0 && peak < peakLimitBytes, qPrintable(line));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--decode-board") == 0)
        return decodeBoard(argc, argv);
    QCoreApplication app(argc, argv);
    TestLargeAnswers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_large_answers.moc"
