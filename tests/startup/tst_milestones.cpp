// The real program, started as people start it, against the local Finance API: its start-up
// milestones come in order, the home page after the splash and the board with data after it.

#include "support/finance_api_process.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestMilestones : public QObject
{
    Q_OBJECT

private slots:
    void theBoardIsPaintedAfterTheHomePageAppears()
    {
        FinanceApiProcess server;
        QVERIFY2(server.start(QStringLiteral("milestone-token"), {"--seed", "7"}), qPrintable(server.errorString()));
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        environment.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home.filePath(QStringLiteral("Documents")));
        environment.insert(QStringLiteral("KELVO_API_BASE_URL"), server.baseUrl().toString());
        environment.insert(QStringLiteral("KELVO_API_TOKEN"), server.token());
        environment.insert(QStringLiteral("KELVO_TRACE_STARTUP"), QStringLiteral("1"));
        environment.insert(QStringLiteral("KELVO_QUIT_AFTER"), QStringLiteral("board-painted"));
        // Quitting a frame after the first tiles leaves the currency pictures of Qt's own picture
        // cache in flight, which a leak check at exit reports inside Qt. This test is about the
        // order of the milestones; the program's own objects are checked for leaks by the
        // in-process start-up test.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                                           : asan + QStringLiteral(":detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KELVO_APP_PATH), {});
        QVERIFY(program.waitForStarted(10000));
        QVERIFY2(program.waitForFinished(60000), "the program did not reach board-painted");
        const QString output = QString::fromUtf8(program.readAll());
        QVERIFY2(program.exitCode() == 0, qPrintable(output.right(3000)));
        const QStringList order{QStringLiteral("first-frame"), QStringLiteral("home-shown"), QStringLiteral("board-painted")};
        qsizetype last = -1;
        double lastMs = -1;
        for (const QString &name : order) {
            const QRegularExpression line(QStringLiteral("startup %1 proc_ms=([0-9.]+)").arg(name));
            const QRegularExpressionMatch match = line.match(output);
            QVERIFY2(match.hasMatch(), qPrintable(name + QStringLiteral(" missing in:\n") + output));
            QVERIFY2(match.capturedStart() > last, qPrintable(name + QStringLiteral(" out of order")));
            last = match.capturedStart();
            const double ms = match.captured(1).toDouble();
            QVERIFY(ms >= lastMs);
            lastMs = ms;
        }
    }
};

QTEST_GUILESS_MAIN(TestMilestones)
#include "tst_milestones.moc"
