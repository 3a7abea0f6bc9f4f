/*
 * Exercises the process-wide file log: its start banner, the exact text of each kind of entry, the
 * cutting of long quoted text, the setting aside of a full file, owner-only permissions, the order
 * of queued writes, and what happens when the folder is gone or cannot be made. Every LogService
 * call returns a QFuture, and each case waits on it before reading the file, because the write may
 * finish after the call returns. Cases that depend on the log's first start use IN_FRESH_PROCESS
 * to rerun themselves in a child process. The other cases share the log that startFresh starts in
 * _dir, and each one compares only the text appended after the length it read first.
 */
#include "utils/log_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "[2026-12-15T10:11:12.345]" or with three more digits of microseconds.
const QString stamp = QStringLiteral(R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?\])");

// Returns an empty string when the file cannot be opened, so a missing log reads as empty instead
// of failing here.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Puts "[T]" in place of every time stamp, including the optional microsecond digits, so expected
// entries can be compared exactly whatever the time of writing.
QString withoutStamps(QString text)
{
    return text.replace(QRegularExpression(stamp), QStringLiteral("[T]"));
}

// This variable is set only in the child's environment; IN_FRESH_PROCESS runs the case body when
// it is present and delegates to a child when it is absent.
const char childVariable[] = "KELVO_LOG_TEST_CHILD";

// The file log belongs to the process and starts once. A case about starting it runs again, alone,
// in a fresh copy of this program; the copy's verdict is the case's.
bool passesInFreshProcess()
{
    // Qt Test runs only the functions named on its command line, and "function:tag" selects one
    // data row, so the child repeats exactly this case and row.
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        name += u':' + QString::fromLatin1(tag);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test binary, so the child has the same cases but a log that has not been
    // started yet.
    child.start(QCoreApplication::applicationFilePath(), {name});
    // Passes only on a normal exit with code 0 within 60 seconds; a timeout, a crash or any failed
    // check in the child fails the parent case.
    const bool passed = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    // The child's merged output is printed only on failure, so its own failure messages appear
    // above the parent's verdict.
    if (!passed)
        qWarning().noquote() << child.readAll();
    return passed;
}

} // namespace

// Runs the rest of the case only in the fresh copy; the parent checks the copy passed.
#define IN_FRESH_PROCESS()                                                                        \
    do {                                                                                          \
        if (!qEnvironmentVariableIsSet(childVariable)) {                                          \
            QVERIFY2(passesInFreshProcess(), "the case failed in its own process (output above)"); \
            return;                                                                               \
        }                                                                                         \
    } while (false)

class TestLogService : public QObject
{
    Q_OBJECT

private:
    // The shared log's folder, kept for the test object's lifetime; QTemporaryDir deletes it when
    // the object is destroyed.
    QTemporaryDir _dir;

    // This process's log, in _dir. Cases that start a log elsewhere run in processes of their own.
    QString startFresh()
    {
        // Waiting ensures the file and its banner exist before the path is read. Callers that add
        // entries read the file length first, so text from earlier cases or rows is not compared.
        LogService::initializeIn(_dir.path()).waitForFinished();
        return LogService::logFilePath();
    }

private slots:
    void startTruncatesAndWritesTheBanner()
    {
        IN_FRESH_PROCESS();
        // An earlier run's content is left in the file so the checks below show that starting the
        // log truncates it.
        const QString path = QDir(_dir.path()).filePath(QStringLiteral("app_logs.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left over from the previous run\n");
        old.close();
        // The older part of that run's log goes too.
        const QString older = QDir(_dir.path()).filePath(QStringLiteral("app_logs.1.txt"));
        QFile oldOlder(older);
        QVERIFY(oldOlder.open(QIODevice::WriteOnly));
        oldOlder.close();

        // The log file is app_logs.txt directly in the given folder.
        QCOMPARE(startFresh(), path);
        QVERIFY(!QFile::exists(older));
        const QStringList lines = readAll(path).split(u'\n');
        // The banner is two lines, the start line and a device line, each ending in a newline;
        // splitting therefore gives a third, empty element.
        QCOMPARE(lines.size(), 3);
        QVERIFY(QRegularExpression(u'^' + stamp + QStringLiteral(" === App Started ===$")).match(lines[0]).hasMatch());
        QVERIFY(QRegularExpression(u'^' + stamp + QStringLiteral(" Device: \\S+ .+$")).match(lines[1]).hasMatch());
        QCOMPARE(lines[2], QString());
        // A second initialisation in the same run changes nothing.
        LogService::initialize().waitForFinished();
        QCOMPARE(readAll(path).split(u'\n').size(), 3);
    }

    void entryFormats_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // kind chooses which LogService call entryFormats makes. The expected text already has its
        // stamps replaced by "[T]".
        QTest::newRow("plain") << 0 << "[T] hello\n";
        QTest::newRow("tagged") << 1 << "[T][API] hello\n";
        // API and error entries end with blank lines. A missing status is written as "Unknown",
        // and the request appears as "None" in both API rows.
        QTest::newRow("api with status")
            << 2 << "[T][API] API Call: https://x/y?a=1\nMethod: GET\nRequest: None\nStatus: 200\nResponse: {\"a\":1}\n\n\n";
        QTest::newRow("api without status")
            << 3 << "[T][API] API Call: https://x/y\nMethod: GET\nRequest: None\nStatus: Unknown\nResponse: null\n\n\n";
        // With a trace, the entry is "Stack trace:\n" followed by the trace as given and two
        // newlines, so the trace's own trailing newline becomes the third one.
        QTest::newRow("error with stack trace")
            << 4 << "[T][ERROR] ERROR: API ERROR [Attempt 1]\nError details: boom\nStack trace:\n#0 main\n\n\n";
        QTest::newRow("error without stack trace") << 5 << "[T][ERROR] ERROR: Uncaught Platform Error\nError details: boom\n\n\n";
    }
    void entryFormats()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const QString path = startFresh();
        // The shared log already holds the banner and the entries of earlier rows; only the text
        // after this length belongs to this row.
        const qsizetype bannerLength = readAll(path).size();
        QFuture<void> written;
        switch (kind) {
        case 0: written = LogService::log(QStringLiteral("hello")); break;
        case 1: written = LogService::log(QStringLiteral("hello"), QStringLiteral("API")); break;
        case 2: written = LogService::logApi(QStringLiteral("https://x/y?a=1"), QStringLiteral("GET"), QStringLiteral("{\"a\":1}"), 200); break;
        case 3: written = LogService::logApi(QStringLiteral("https://x/y"), QStringLiteral("GET"), QStringLiteral("null"), std::nullopt); break;
        case 4: written = LogService::logError(QStringLiteral("API ERROR [Attempt 1]"), QStringLiteral("boom"), QStringLiteral("#0 main\n")); break;
        case 5: written = LogService::logError(QStringLiteral("Uncaught Platform Error"), QStringLiteral("boom")); break;
        }
        // Reading the file before the future finishes could miss the entry.
        written.waitForFinished();
        QCOMPARE(withoutStamps(readAll(path).mid(bannerLength)), expected);
    }

    void longResponsesAreCutToTheirHead_data()
    {
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("logged");
        const QString emoji = QStringLiteral("\U0001F600"); // four bytes, two UTF-16 units
        // The limit is 4096 bytes of UTF-8: a response of exactly that size is logged whole, with
        // no note.
        QTest::newRow("exactly the limit") << QString(4096, u'a') << QString(4096, u'a');
        QTest::newRow("one byte over")
            << QString(4097, u'a') << QString(4096, u'a') + QStringLiteral("... [1 more bytes not logged]");
        // 1048576 bytes minus the 4096 kept leaves 1044480 bytes counted in the note.
        QTest::newRow("a megabyte") << QString(1 << 20, u'x')
                                    << QString(4096, u'x') + QStringLiteral("... [1044480 more bytes not logged]");
        // é takes two bytes, so 3000 of them make 6000 bytes; 2048 characters fill the 4096-byte
        // head, and 6000 minus 4096 leaves 1904.
        QTest::newRow("two-byte characters counted as bytes")
            << QString(3000, QChar(0xE9)) << QString(2048, QChar(0xE9)) + QStringLiteral("... [1904 more bytes not logged]");
        // One byte plus 1024 four-byte emoji is 4097 bytes. Cutting at 4096 would split the last
        // emoji, so the whole emoji is left out: 1 + 1023 × 4 = 4093 bytes are kept and 4 are
        // reported.
        QTest::newRow("a surrogate pair is never split")
            << u'a' + emoji.repeated(1024) << u'a' + emoji.repeated(1023) + QStringLiteral("... [4 more bytes not logged]");
    }
    void longResponsesAreCutToTheirHead()
    {
        QFETCH(QString, response);
        QFETCH(QString, logged);
        const QString path = startFresh();
        const qsizetype bannerLength = readAll(path).size();
        // Only the response is long here, so the rest of the entry must keep its usual shape
        // around the cut head.
        LogService::logApi(QStringLiteral("https://x/y"), QStringLiteral("GET"), response, 200).waitForFinished();
        QCOMPARE(withoutStamps(readAll(path).mid(bannerLength)),
                 QStringLiteral("[T][API] API Call: https://x/y\nMethod: GET\nRequest: None\nStatus: 200\nResponse: ")
                     + logged + QStringLiteral("\n\n\n"));
    }

    // An error can quote the offending key or value whole: a 10 MB key in an answer that comes
    // every minute would add 10 MB to the log each time. Every text an entry quotes is cut to its
    // head, with the count of what was left out, and the entry keeps its shape.
    void everyEntryIsBounded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // 10 × 1024 × 1024 = 10485760 ASCII bytes; keeping 4096 leaves 10481664, so every kind of
        // entry shows the same head.
        const QString head = QString(4096, u'k') + QStringLiteral("... [10481664 more bytes not logged]");
        QTest::newRow("message") << 0 << "[T] " + head + "\n";
        QTest::newRow("error details")
            << 1 << "[T][ERROR] ERROR: Unexpected response from server\nError details: " + head + "\n\n\n";
        QTest::newRow("error message") << 2 << "[T][ERROR] ERROR: " + head + "\nError details: boom\n\n\n";
        // This row ends with two newlines, not three, because the cut trace has no trailing
        // newline of its own.
        QTest::newRow("stack trace")
            << 3 << "[T][ERROR] ERROR: Qt Quick UI error\nError details: boom\nStack trace:\n" + head + "\n\n";
        QTest::newRow("address")
            << 4 << "[T][API] API Call: " + head + "\nMethod: GET\nRequest: None\nStatus: 200\nResponse: {}\n\n\n";
    }
    void everyEntryIsBounded()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const QString huge(10 * 1024 * 1024, u'k');
        const QString path = startFresh();
        // The size is in bytes and read before writing, so seeking to it reads this row's entry
        // alone, even though earlier rows wrote to the same log.
        const qsizetype before = QFileInfo(path).size();
        QFuture<void> written;
        switch (kind) {
        case 0: written = LogService::log(huge); break;
        case 1: written = LogService::logError(QStringLiteral("Unexpected response from server"), huge); break;
        case 2: written = LogService::logError(huge, QStringLiteral("boom")); break;
        case 3: written = LogService::logError(QStringLiteral("Qt Quick UI error"), QStringLiteral("boom"), huge); break;
        case 4: written = LogService::logApi(huge, QStringLiteral("GET"), QStringLiteral("{}"), 200); break;
        }
        written.waitForFinished();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(before));
        const QByteArray entry = file.readAll();
        // An entry of 5000 bytes or more would mean the 10 MiB text was not cut; the actual size
        // is printed on failure.
        QVERIFY2(entry.size() < 5000, qPrintable(QString::number(entry.size())));
        QCOMPARE(withoutStamps(QString::fromUtf8(entry)), expected);
    }

    // A long run's log is set aside as one older file when it reaches its limit, so the two
    // together never hold much more than twice the limit, and no entry is split or lost on the way.
    void aFullLogIsSetAsideAsOneOlderFile()
    {
        IN_FRESH_PROCESS();
        QTemporaryDir dir;
        // A log in a folder of its own lets the case count the files there and find the older one
        // by name.
        LogService::initializeIn(dir.path()).waitForFinished();
        const QString path = LogService::logFilePath();
        const QString older = QDir(dir.path()).filePath(QStringLiteral("app_logs.1.txt"));
        const QString filler(4000, u'f');
        // Every entry is more than 4000 bytes once the stamp and the "#N " prefix are added.
        // maxLogFileBytes / 4000 + 1 such entries are therefore more than one file holds, which
        // forces the file to be set aside.
        const int perFile = int(LogService::maxLogFileBytes / 4000) + 1;
        QFuture<void> last;
        int written = 0;
        const auto writeEntries = [&](int count) {
            for (int i = 0; i < count; ++i)
                last = LogService::log(QStringLiteral("#%1 ").arg(written++) + filler);
            last.waitForFinished();
        };

        writeEntries(perFile);
        QVERIFY(QFile::exists(older));
        // The older file must not go over the limit, so the entry that would pass it starts the
        // new current file instead.
        QVERIFY(QFileInfo(older).size() <= LogService::maxLogFileBytes);
        QVERIFY(QFileInfo(path).size() > 0);
        // The file that was set aside must also stay closed to group and others.
        QCOMPARE(QFileInfo(older).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // The older file then the current one hold every entry in order, each whole.
        const QStringList lines = (readAll(older) + readAll(path)).split(u'\n', Qt::SkipEmptyParts);
        // Two banner lines come first, then one line per entry, so no entry was dropped or split
        // across the two files.
        QCOMPARE(lines.size(), 2 + written);
        for (int i = 0; i < written; ++i)
            QVERIFY2(withoutStamps(lines[2 + i]) == QStringLiteral("[T] #%1 ").arg(i) + filler, qPrintable(QString::number(i)));

        // Filled again: the older file is replaced, never a second one kept.
        writeEntries(perFile);
        // After a second filling, only the current file and one older file remain in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        QVERIFY(QFileInfo(older).size() <= LogService::maxLogFileBytes);
        QVERIFY(QFileInfo(path).size() <= LogService::maxLogFileBytes);
        // The banner was in the first older file; the second setting aside replaced that file, so
        // the banner is gone.
        QVERIFY(!readAll(older).contains(QStringLiteral("=== App Started ===")));
        // The newest entry is the last line of the current file, whole.
        QVERIFY(readAll(path).endsWith(QStringLiteral("#%1 ").arg(written - 1) + filler + u'\n'));
    }

    // People type IBANs and card numbers, and the answers about them are logged.
    void theLogIsReadableByItsOwnerOnly_data()
    {
        QTest::addColumn<bool>("leftOver");     // a file of an earlier run is there, open to all
        QTest::addColumn<bool>("removedMidRun"); // the file goes away and an entry brings it back
        QTest::newRow("new file") << false << false;
        QTest::newRow("earlier run's file") << true << false;
        QTest::newRow("file made again by an entry") << false << true;
    }
    void theLogIsReadableByItsOwnerOnly()
    {
        IN_FRESH_PROCESS();
        QFETCH(bool, leftOver);
        QFETCH(bool, removedMidRun);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("app_logs.txt"));
        // The left-over file is opened to group and others, so the check shows that starting the
        // log narrows an existing file's permissions, not only a new file's.
        if (leftOver) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        LogService::initializeIn(dir.path()).waitForFinished();
        // Removing the file after the start makes the next entry create it again, and the new file
        // must be owner-only too.
        if (removedMidRun)
            QVERIFY(QFile::remove(path));
        LogService::log(QStringLiteral("DE89 3704 0044 0532 0130 00")).waitForFinished();
        // Finding the text shows the entry reached this file before its permissions are checked.
        QVERIFY(readAll(path).contains(QStringLiteral("DE89")));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        // No group or other bit may be set, and the owner must keep both read and write.
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner | QFile::WriteOwner);
    }

    void entriesKeepTheirOrder()
    {
        const QString path = startFresh();
        const qsizetype before = readAll(path).size();
        QFuture<void> last;
        // 200 entries are queued without waiting between them, and the file must hold them in call
        // order.
        for (int i = 0; i < 200; ++i)
            last = LogService::log(QString::number(i));
        last.waitForFinished();
        QStringList numbers = withoutStamps(readAll(path).mid(before)).split(u'\n');
        // Splitting leaves empty strings, such as the one after the final newline, and those are
        // removed before counting.
        numbers.removeAll(QString());
        QCOMPARE(numbers.size(), 200);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(numbers[i], QStringLiteral("[T] %1").arg(i));
    }

    void aVanishedFolderLosesEntriesButNotTheProgram()
    {
        IN_FRESH_PROCESS();
        QTemporaryDir doomed;
        LogService::initializeIn(doomed.path()).waitForFinished();
        // The folder is deleted after the log has started. The next entry must not crash the
        // program, and it must not bring the file back.
        QVERIFY(doomed.remove());
        LogService::logError(QStringLiteral("lost"), QStringLiteral("entry")).waitForFinished();
        QVERIFY(!QFile::exists(doomed.path() + QStringLiteral("/app_logs.txt")));
    }

    void anUncreatableFolderMeansNoFileLog()
    {
        IN_FRESH_PROCESS();
        QTemporaryDir base;
        QFile blocker(base.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A path below a plain file can never be created.
        LogService::initializeIn(base.filePath(QStringLiteral("file/Documents"))).waitForFinished();
        // Initialisation still counts as done. With no file, the path is empty, and the later
        // entry must go nowhere without failing.
        QVERIFY(LogService::isInitialized());
        QCOMPARE(LogService::logFilePath(), QString());
        LogService::log(QStringLiteral("goes nowhere")).waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestLogService)
#include "tst_log_service.moc"
