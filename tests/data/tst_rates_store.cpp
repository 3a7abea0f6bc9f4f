// The store of last known rates against a real SQLite file in a temporary folder: what it keeps
// comes back after a restart, the history grows only on change and is pruned, an older file is
// migrated, and every kind of bad file leaves the program running without the store, told once.

#include "data/local/rates_store.h"
#include "data/local/rates_store_schema.h"
#include "data/model/rate_day_summary.h"
#include "data/repository/storing_finance_api_repository.h"
#include "rates_store_fixture.h"
#include "support/fake_finance_api_repository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace StoreData;
using TestSupport::await;


namespace {

// Turns a braced list of records into the list type saveBoard takes.
QList<CurrenciesBoardResponse> boardOf(std::initializer_list<CurrenciesBoardResponse> records)
{
    return QList<CurrenciesBoardResponse>(records);
}

template<typename T>
T decoded(const char *json)
{
    // parseJson's result is dereferenced, so each literal passed here must be valid JSON.
    return T::fromJson(parseJson(QByteArray(json))->toObject());
}

// Counts rate_history rows straight from the file through RawFile, bypassing the store. `where` is
// pasted into the SQL as is, and the default "1" matches every row.
int historyRows(const QString &path, const QString &where = QStringLiteral("1"))
{
    RawFile raw(path);
    return raw.value(QStringLiteral("SELECT COUNT(*) FROM rate_history WHERE ") + where).toInt();
}

// Root may write any file. The checks of a read-only file drop that power from this thread for
// a while; the store's thread, started meanwhile, inherits the narrower set.
class WithoutRootsFileAccess
{
public:
    // When running as root, reads the thread's capability sets and clears the effective bits of
    // the three file-permission overrides. For any other user, or if capget fails, it changes
    // nothing.
    WithoutRootsFileAccess()
    {
        if (geteuid() != 0 || syscall(SYS_capget, &_header, _saved) != 0)
            return;
        // Version 3 uses two 32-bit data words. Capability n lives in word n / 32 at bit n % 32;
        // CAP_DAC_OVERRIDE, number 1, sits in word 0 at bit 1.
        __user_cap_data_struct narrowed[2];
        std::memcpy(narrowed, _saved, sizeof narrowed);
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            narrowed[capability / 32].effective &= ~(1u << (capability % 32));
        // Records whether capset succeeded, so the destructor restores only a set that was
        // actually narrowed.
        _dropped = syscall(SYS_capset, &_header, narrowed) == 0;
    }
    ~WithoutRootsFileAccess()
    {
        if (_dropped)
            syscall(SYS_capset, &_header, _saved);
    }

private:
    // Pid 0 makes capget and capset act on the calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _dropped = false;
};

} // namespace

class TestRatesStore : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    // Only ever increases, so no two cases share a folder or file.
    int _next = 0;

    // A fresh file name for each case.
    QString freshPath() { return _dir.filePath(QStringLiteral("case-%1/rates.sqlite").arg(++_next)); }

private slots:
    // Saves one value of each kind, each with its own time, in a scope that closes the store, then
    // reopens the file. Each value and its time must read back equal, and a series for another
    // symbol must be absent.
    void everyKindComesBackAfterARestart()
    {
        const QString path = freshPath();
        const QList<CurrenciesBoardResponse> board = {
            CurrenciesBoardResponse::fromJson(parseJson(QByteArray(R"({"title":"US Dollar","symbol":"USD","image":"u.png",
                "order":2,"price":612345,"buyPrice":611000.5,"sellPrice":613000,"isRegister":true,"cashGroupId":"7",
                "cashs":[{"title":"Cash","symbol":"USD","price":600000,"buyPrice":599000,"sellPrice":601000,"exFee":0.5}],
                "remittances":[]})"))->toObject()),
            record(QStringLiteral("EUR"), std::nullopt),
        };
        const auto groups = decoded<CurrencyGroupMap>(R"({"USD_IST":[{"title":"Dollar","symbol":"USD_IST","price":61234.5,
            "current":1,"buyPrice":2,"sellPrice":3,"isRegister":true,"cashGroupId":4,"subCash":false,"exFee":0}],"AED":[]})");
        const auto calculator = decoded<CurrencyGroupMap>(R"({"EUR":[{"title":"Euro","symbol":"EUR","price":70000,
            "current":1,"buyPrice":2,"sellPrice":3,"isRegister":false,"cashGroupId":1,"subCash":true,"exFee":1.25}]})");
        const auto letter = decoded<LetterResponse>(R"({"id":3,"name":"Notice","description":"Closed on Friday",
            "link":"example.org/notice","image":null,"isActive":true,"createdAt":"2026-03-01T10:00:00"})");
        const auto series = decoded<TimeSeriesResponse>(R"({"meta":{"symbol":"EUR/USD","interval":"1h"},"status":"ok",
            "values":[{"datetime":"2026-03-01 10:00:00","open":"1.08","high":"1.09","low":"1.07","close":"1.085"}]})");
        {
            auto store = openStore(path);
            QVERIFY(!store->problem());
            store->saveBoard(board, at(0, 9));
            store->saveBoardRateGroups(groups, at(0, 10));
            store->saveCalculatorCurrencies(calculator, at(0, 11));
            store->saveLetter(letter, at(0, 12));
            // Time series are stored per symbol key: load() does not carry them, and
            // loadTimeSeries fetches one by key.
            store->saveTimeSeries(QStringLiteral("EUR/USD"), series, at(0, 13));
        }
        auto store = openStore(path);
        const StoredRates stored = await(store->load());
        // The saves were never awaited, yet all must be there after the reopen, so closing the
        // first store must not lose queued saves.
        QVERIFY(stored.board && stored.boardRateGroups && stored.calculatorCurrencies && stored.letter);
        QCOMPARE(stored.board->value, board);
        QCOMPARE(stored.board->receivedAt, at(0, 9));
        QCOMPARE(stored.boardRateGroups->value, groups);
        QCOMPARE(stored.boardRateGroups->receivedAt, at(0, 10));
        QCOMPARE(stored.calculatorCurrencies->value, calculator);
        QCOMPARE(stored.letter->value, letter);
        const StoredTimeSeries storedSeries = await(store->loadTimeSeries(QStringLiteral("EUR/USD")));
        QVERIFY(storedSeries);
        QCOMPARE(storedSeries->value, series);
        QCOMPARE(storedSeries->receivedAt, at(0, 13));
        QVERIFY(!await(store->loadTimeSeries(QStringLiteral("GBP/USD"))));
    }

    void anEmptyStoreHasNothing()
    {
        // A new file holds nothing: load gives no value of any kind, and history is an empty list,
        // not a failure.
        auto store = openStore(freshPath());
        const StoredRates stored = await(store->load());
        QVERIFY(!stored.board && !stored.boardRateGroups && !stored.calculatorCurrencies && !stored.letter);
        QVERIFY(await(store->history(QStringLiteral("USD"), at(0, 0), at(9, 0))).isEmpty());
    }

    void historyGrowsOnlyOnChange_data()
    {
        // boards[i] is saved at times[i]; rows is how many USD history rows must result.
        QTest::addColumn<QList<QList<CurrenciesBoardResponse>>>("boards");
        QTest::addColumn<QList<QDateTime>>("times");
        QTest::addColumn<int>("rows");

        // Builds a one-record USD board. Buy and sell default to 10 and 11, so a row can vary the
        // price alone.
        const auto usd = [](std::optional<double> price, std::optional<double> buy = 10, std::optional<double> sell = 11) {
            return QList<CurrenciesBoardResponse>{record(QStringLiteral("USD"), price, buy, sell)};
        };
        // Three saves with identical figures store one row, the first.
        QTest::newRow("same figures three times") << QList{usd(5), usd(5), usd(5)}
                                                  << QList{at(0, 9), at(0, 10), at(0, 11)} << 1;
        // 5, 6, 5: each save differs from the one before, so going back to an earlier price still
        // adds a row.
        QTest::newRow("price changes and back") << QList{usd(5), usd(6), usd(5)}
                                                << QList{at(0, 9), at(0, 10), at(0, 11)} << 3;
        // A change in the sell figure alone, from 11 to 12, also adds a row.
        QTest::newRow("only the sell figure changes") << QList{usd(5), usd(5, 10, 12)}
                                                      << QList{at(0, 9), at(0, 10)} << 2;
        // A price going from 5 to missing counts as a change.
        QTest::newRow("a figure goes missing") << QList{usd(5), usd(std::nullopt)} << QList{at(0, 9), at(0, 10)} << 2;
        // Each day opens with a row, so the day's first figure is known without yesterday's.
        QTest::newRow("unchanged past midnight") << QList{usd(5), usd(5), usd(5)}
                                                 << QList{at(0, 23, 59), at(1, 0, 1), at(1, 9)} << 2;
        // A default record has no symbol and is skipped entirely.
        QTest::newRow("records without a symbol are not kept")
            << QList<QList<CurrenciesBoardResponse>>{{CurrenciesBoardResponse()}} << QList<QDateTime>{at(0, 9)} << 0;
    }

    void historyGrowsOnlyOnChange()
    {
        QFETCH(QList<QList<CurrenciesBoardResponse>>, boards);
        QFETCH(QList<QDateTime>, times);
        QFETCH(int, rows);
        const QString path = freshPath();
        auto store = openStore(path);
        for (qsizetype i = 0; i < boards.size(); ++i)
            store->saveBoard(boards.at(i), times.at(i));
        const QList<RateHistoryEntry> history = await(store->history(QStringLiteral("USD"), at(-1, 0), at(9, 0)));
        QCOMPARE(history.size(), rows);
        if (rows > 0) {
            // The oldest row must be the first save, with its time and price.
            QCOMPARE(history.first().receivedAt, times.first());
            QCOMPARE(history.first().price, boards.first().first().price());
        }
    }

    void historyIsReadPerSymbolAndTimeRange()
    {
        auto store = openStore(freshPath());
        // USD is saved at 5, 6, 4 and EUR at 7, 7, 8. EUR's unchanged second save adds no row, so
        // EUR ends with 2 rows and USD with 3.
        store->saveBoard(boardOf({record(QStringLiteral("USD"), 5), record(QStringLiteral("EUR"), 7)}), at(0, 9));
        store->saveBoard(boardOf({record(QStringLiteral("USD"), 6), record(QStringLiteral("EUR"), 7)}), at(0, 10));
        store->saveBoard(boardOf({record(QStringLiteral("USD"), 4), record(QStringLiteral("EUR"), 8)}), at(0, 11));

        const QList<RateHistoryEntry> usd = await(store->history(QStringLiteral("USD"), at(0, 9, 30), at(0, 11)));
        // Only the second and third USD saves fall in this range, and the save made at the range's
        // end is included.
        QCOMPARE(usd.size(), 2);
        QCOMPARE(usd.at(0).price, 6.0);
        QCOMPARE(usd.at(1).price, 4.0);
        // A record given only a price has no buy figure, and history keeps it missing rather than
        // zero.
        QCOMPARE(usd.at(1).buyPrice, std::nullopt);
        QCOMPARE(await(store->history(QStringLiteral("EUR"), at(0, 0), at(1, 0))).size(), 2);
    }

    void oldHistoryIsPrunedOnceADay()
    {
        const QString path = freshPath();
        // Opening prunes (none has been done yet) and marks the moment.
        auto store = openStore(path, std::chrono::seconds(5), 90);
        const QDateTime opened = QDateTime::currentDateTime();
        {
            // These rows are written behind the store's back, after its opening prune, so only a
            // later prune can remove them.
            RawFile raw(path);
            // Rows left by an earlier run: one past the retention, one within it.
            const QString insert = QStringLiteral("INSERT INTO rate_history (symbol, received_ms, price) VALUES ('%1', %2, 1)");
            QVERIFY(raw.exec(insert.arg(QStringLiteral("OLD")).arg(opened.addDays(-91).toMSecsSinceEpoch())));
            QVERIFY(raw.exec(insert.arg(QStringLiteral("RECENT")).arg(opened.addDays(-80).toMSecsSinceEpoch())));
        }
        // An hour after opening is too soon for another prune, so OLD survives. Awaiting load lets
        // any queued prune finish before the count.
        store->pruneIfDue(opened.addSecs(3600));
        (void)await(store->load());
        QCOMPARE(historyRows(path, QStringLiteral("symbol = 'OLD'")), 1);

        // More than a day after the last prune, OLD, now over 90 days old, goes, while RECENT, 80
        // days old, stays.
        store->pruneIfDue(opened.addSecs(25 * 3600));
        (void)await(store->load());
        QCOMPARE(historyRows(path, QStringLiteral("symbol = 'OLD'")), 0);
        QCOMPARE(historyRows(path, QStringLiteral("symbol = 'RECENT'")), 1);
    }

    void aVersionOneFileIsMigrated()
    {
        const QString path = freshPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            // A file as the first release wrote it.
            RawFile raw(path);
            // The version-one layout: a snapshot table keyed by kind and key, and rate_history as
            // an ordinary rowid table.
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE snapshot (kind TEXT NOT NULL, key TEXT NOT NULL, received_ms "
                                            "INTEGER NOT NULL, body TEXT NOT NULL, PRIMARY KEY (kind, key)) WITHOUT ROWID")));
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE rate_history (symbol TEXT NOT NULL, price REAL, buy_price REAL,"
                                            " sell_price REAL, received_ms INTEGER NOT NULL)")));
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO snapshot VALUES ('letter', '', %1, '{\"name\":\"Kept\"}')")
                                 .arg(at(0, 8).toMSecsSinceEpoch())));
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO rate_history VALUES ('USD', 5, 4, 6, %1)")
                                 .arg(QDateTime::currentDateTime().addDays(-1).toMSecsSinceEpoch())));
            // user_version is the schema number the store reads when it opens the file.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 1")));
        }
        auto store = openStore(path);
        QVERIFY(!store->problem());
        const StoredRates stored = await(store->load());
        QVERIFY(stored.letter);
        QCOMPARE(stored.letter->value.name(), QStringLiteral("Kept"));
        const QDateTime now = QDateTime::currentDateTime();
        // The USD row from a day before the migration is still there.
        QCOMPARE(await(store->history(QStringLiteral("USD"), now.addDays(-2), now)).size(), 1);

        RawFile raw(path);
        // After the open, the file carries the current schema version, and rate_history has been
        // rebuilt WITHOUT ROWID.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), RatesStoreSchema::currentVersion);
        QVERIFY(raw.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'rate_history'"))
                    .toString().contains(QStringLiteral("WITHOUT ROWID")));
    }

    void aBadFileLeavesTheStoreOutOfUseAndSaysSoOnce_data()
    {
        // damage names how the file is spoiled, and problem is what the store must report.
        // movedAside says whether the file is renamed to rates.sqlite.corrupt-* so the next start
        // gets a fresh one.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<RatesStoreProblem>("problem");
        QTest::addColumn<bool>("movedAside");

        QTest::newRow("garbage") << "garbage" << RatesStoreProblem::Corrupt << true;
        QTest::newRow("truncated") << "truncated" << RatesStoreProblem::Corrupt << true;
        // A newer release's file is left for it, untouched.
        QTest::newRow("newer version") << "newer" << RatesStoreProblem::NewerVersion << false;
        // Another connection holds the file locked; the file stays where it is.
        QTest::newRow("locked by another program") << "locked" << RatesStoreProblem::Locked << false;
    }

    void aBadFileLeavesTheStoreOutOfUseAndSaysSoOnce()
    {
        QFETCH(QString, damage);
        QFETCH(RatesStoreProblem, problem);
        QFETCH(bool, movedAside);

        const QString path = freshPath();
        {
            auto store = openStore(path);
            QList<CurrenciesBoardResponse> board;
            for (int i = 0; i < 200; ++i)
                board.append(record(QStringLiteral("S%1").arg(i), i, i, i));
            store->saveBoard(board, at(0, 9));
        }
        std::unique_ptr<RawFile> holder;
        if (damage == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 8 KiB of 'x' replaces the whole file, header included.
            file.write(QByteArray(8192, 'x'));
        } else if (damage == QLatin1String("truncated")) {
            // Cuts the file to half its size.
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
        } else if (damage == QLatin1String("newer")) {
            RawFile(path).exec(QStringLiteral("PRAGMA user_version = 99"));
        } else if (damage == QLatin1String("locked")) {
            // holder keeps its connection open while the store tries to open. EXCLUSIVE locking
            // mode plus an open transaction keeps other connections out until holder is reset.
            holder = std::make_unique<RawFile>(path);
            QVERIFY(holder->exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(holder->exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(holder->exec(QStringLiteral("DELETE FROM snapshot")));
        }
        // The file's bytes just before the store opens, to show later that it was moved or left
        // alone byte for byte.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        auto store = std::make_unique<RatesStore>(RatesStore::Options{path, std::chrono::milliseconds(200), 90});
        // The spy is connected before opened() is awaited, so a problem signalled while opening is
        // counted.
        QSignalSpy told(store.get(), &RatesStore::problemFound);
        // opened() yields false for each row's damage.
        QVERIFY(!await(store->opened()));
        // Later work is answered as by an empty store, and says nothing more.
        store->saveBoard(boardOf({record(QStringLiteral("USD"), 1)}), at(0, 10));
        const StoredRates stored = await(store->load());
        QVERIFY(!stored.board);
        // Only one signal, despite the failed open, the save and the load.
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().value<RatesStoreProblem>(), problem);
        QCOMPARE(store->problem(), problem);
        holder.reset();

        // Moved-aside copies are named rates.sqlite.corrupt- plus a suffix, in the same folder.
        const QStringList aside = QFileInfo(path).dir().entryList({QStringLiteral("rates.sqlite.corrupt-*")});
        if (movedAside) {
            QVERIFY(!QFile::exists(path));
            QCOMPARE(aside.size(), 1);
            QFile kept(QFileInfo(path).dir().filePath(aside.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            // The copy holds the damaged bytes as they were, unrepaired.
            QCOMPARE(kept.readAll(), before);
            // The next start makes a fresh store.
            store.reset();
            auto next = openStore(path);
            // With the bad file gone, the next store opens empty and reports no problem.
            QVERIFY(!next->problem());
        } else {
            // Newer and locked files are neither renamed nor written: their bytes equal those read
            // before opening.
            QVERIFY(aside.isEmpty());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }

    void aFolderThatCannotBeMadeLeavesTheStoreOutOfUse()
    {
        // A plain file stands where the store's folder must be, so the folder cannot be created
        // and the store reports CannotOpen, once.
        const QString blocker = _dir.filePath(QStringLiteral("a-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Only the path is given; the other options keep their defaults.
        auto store = std::make_unique<RatesStore>(RatesStore::Options{blocker + QStringLiteral("/rates.sqlite")});
        QSignalSpy told(store.get(), &RatesStore::problemFound);
        QVERIFY(!await(store->opened()));
        QCOMPARE(told.count(), 1);
        QCOMPARE(store->problem(), RatesStoreProblem::CannotOpen);
    }

    void aReadOnlyFileIsLeftAsItIs()
    {
        const QString path = freshPath();
        {
            auto store = openStore(path);
            store->saveLetter(decoded<LetterResponse>(R"({"name":"Kept"})"), at(0, 9));
        }
        // Owner read only: no write bit for anyone.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            // Scoped so the capabilities come back before the checks after the block; the store
            // and its thread are created inside it.
            WithoutRootsFileAccess asAnOrdinaryUser;
            auto store = std::make_unique<RatesStore>(RatesStore::Options{path});
            QSignalSpy told(store.get(), &RatesStore::problemFound);
            QVERIFY(!await(store->opened()));
            QCOMPARE(told.count(), 1);
            QCOMPARE(store->problem(), RatesStoreProblem::ReadOnly);
        }
        // The open must not restore any write bit, and the file's bytes must be unchanged.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void aFullDiskEndsTheStoreButKeepsWhatItHeld()
    {
        const QString path = freshPath();
        auto store = openStore(path);
        // Saving the letter and awaiting load makes it part of the file before the fault starts.
        store->saveLetter(decoded<LetterResponse>(R"({"name":"Kept"})"), at(0, 9));
        (void)await(store->load());
        QSignalSpy told(store.get(), &RatesStore::problemFound);

        // A file-size limit stands in for a full disk: a write past it fails as it would there.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // A 64 KiB soft limit on file size for this process.
        limit.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        QList<CurrenciesBoardResponse> big;
        for (int i = 0; i < 400; ++i)
            big.append(record(QStringLiteral("SYMBOL-%1-").arg(i) + QString(200, u'x'), i, i, i));
        store->saveBoard(big, at(0, 10));
        const StoredRates duringTheFault = await(store->load());
        // QTRY_COMPARE polls, giving the signal time to arrive from the store's thread.
        QTRY_COMPARE(told.count(), 1);
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        // Once the fault is hit, the store answers as if empty: even the letter saved earlier is
        // not returned.
        QVERIFY(!duringTheFault.letter);
        QCOMPARE(store->problem(), RatesStoreProblem::DiskFull);
        // A second save after DiskFull raises no second signal.
        store->saveBoard(big, at(0, 11));
        (void)await(store->load());
        QCOMPARE(told.count(), 1);

        // Reopened without the limit: the file is whole, the letter is kept and the failed board
        // is absent.
        store.reset();
        auto next = openStore(path);
        QVERIFY(!next->problem());
        const StoredRates kept = await(next->load());
        QVERIFY(kept.letter);
        QVERIFY(!kept.board);
        QCOMPARE(RawFile(path).value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    void theFilesAreTheOwnersAlone()
    {
        const QString path = freshPath();
        auto store = openStore(path);
        store->saveBoard(boardOf({record(QStringLiteral("USD"), 1)}), at(0, 9));
        (void)await(store->load());
        // Every group and other bit, read, write and execute.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            // The database and its -wal and -shm files must all exist while the store is open, and
            // none may give access to group or others.
            QVERIFY2(QFile::exists(path + suffix), qPrintable(suffix));
            QCOMPARE(QFileInfo(path + suffix).permissions() & others, QFile::Permissions());
        }
        // The owner must still be able to write the main file.
        QVERIFY(QFileInfo(path).permissions() & QFile::WriteOwner);
    }

    void twoProgramsWriteOneFile()
    {
        const QString path = freshPath();
        // Creating and closing a store first gives the file its schema before the two writers
        // start.
        openStore(path).reset();
        // The writer program must sit next to this test binary. Each run gets the path, its own
        // label and the number of saves.
        const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/rates_store_writer");
        constexpr int saves = 150;
        QProcess first;
        QProcess second;
        first.start(writer, {path, QStringLiteral("A"), QString::number(saves)});
        second.start(writer, {path, QStringLiteral("B"), QString::number(saves)});
        // Both writers run at once against the same file; each must finish within a minute and
        // exit with 0.
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        RawFile raw(path);
        // The file must pass SQLite's integrity check after the concurrent writes.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Every save changed every record: nothing was lost to the other writer.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM rate_history WHERE symbol LIKE 'A%'")).toInt(), 3 * saves);
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM rate_history WHERE symbol LIKE 'B%'")).toInt(), 3 * saves);
    }

    void aYearOfRefreshesStaysSmall()
    {
        // Every six hours for a year, all 51 records of the board change: a history of 75,000
        // rows, of which the retention keeps 90 days. The program restarts after half a year;
        // each close folds the WAL into the file, so the file's size is all there is.
        const QString path = freshPath();
        const QDateTime start = at(0, 0);
        // Four refreshes a day, six hours apart. A step's time is step * 24 / 4 * 3600 seconds
        // after start, so step 5 lands 30 hours in.
        constexpr int perDay = 4;
        const auto refresh = [&](int fromDay, int toDay) -> qint64 {
            auto store = openStore(path);
            for (int step = fromDay * perDay; step < toDay * perDay; ++step) {
                QList<CurrenciesBoardResponse> board;
                for (int i = 0; i < 51; ++i)
                    board.append(record(QStringLiteral("SYM%1").arg(i), 600000.0 + step * 7 + i, 599000.0 + step, 601000.0 + step));
                store->saveBoard(board, start.addSecs(qint64(step) * 24 / perDay * 3600));
            }
            (void)await(store->load(), std::chrono::minutes(2));
            store.reset();
            // -1 marks a -wal file left after closing, which fails the positive-size check below.
            return QFile::exists(path + QStringLiteral("-wal")) ? -1 : QFileInfo(path).size();
        };
        const qint64 halfYear = refresh(0, 182);
        const qint64 year = refresh(182, 365);
        QVERIFY(halfYear > 0 && year > 0);
        qInfo("the store after half a year: %lld bytes, after a year: %lld bytes", halfYear, year);
        // 90 days x 4 refreshes x 51 records: about 18,400 rows of some 50 bytes.
        QVERIFY2(year < 2 * 1024 * 1024, qPrintable(QString::number(year)));
        // The second half-year may add at most 10% over the first, so pruning must stop the file
        // from growing with time.
        QVERIFY2(year < halfYear * 11 / 10, qPrintable(QStringLiteral("%1 after a year, %2 after half").arg(year).arg(halfYear)));
        // No row received more than 91 days before the end of the simulated year remains.
        QCOMPARE(historyRows(path, QStringLiteral("received_ms < %1").arg(start.addDays(365 - 91).toMSecsSinceEpoch())), 0);
    }

    void forgettingLeavesNothing()
    {
        const QString path = freshPath();
        auto store = openStore(path);
        // A distinctive symbol that is easy to search for in the raw bytes later.
        store->saveBoard(boardOf({record(QStringLiteral("USDSECRETMARK"), 1)}), at(0, 9));
        store->saveLetter(decoded<LetterResponse>(R"({"name":"Kept"})"), at(0, 9));
        // forget() must report success before anything is checked.
        QVERIFY(await(store->forget()));
        const StoredRates stored = await(store->load());
        QVERIFY(!stored.board && !stored.letter);
        QCOMPARE(historyRows(path), 0);
        store.reset();
        // After closing, neither the file nor its WAL may contain the marker bytes, so forgotten
        // rows must not linger in free pages.
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(path + suffix);
            // A missing file is fine; only files that open are searched.
            if (file.open(QIODevice::ReadOnly))
                QVERIFY(!file.readAll().contains("USDSECRETMARK"));
        }
    }

    void aDaySummaryReadsTheHistoryInAnyOrder_data()
    {
        QTest::addColumn<QList<RateHistoryEntry>>("entries");
        QTest::addColumn<QList<double>>("expected"); // first, high, low, latest
        QTest::addColumn<QList<int>>("hours");       // of the same four

        // The entries differ only in price and in the hour passed on; buy and sell are left empty.
        const auto at9 = [](double price, int hour) {
            return RateHistoryEntry{QStringLiteral("USD"), price, {}, {}, at(0, hour)};
        };
        QTest::newRow("in order") << QList{at9(5, 9), at9(8, 10), at9(3, 11), at9(6, 12)}
                                  << QList<double>{5, 8, 3, 6} << QList{9, 10, 11, 12};
        QTest::newRow("out of order") << QList{at9(6, 12), at9(3, 11), at9(5, 9), at9(8, 10)}
                                      << QList<double>{5, 8, 3, 6} << QList{9, 10, 11, 12};
        // A level reached twice is dated the first time.
        QTest::newRow("ties keep the earliest") << QList{at9(5, 9), at9(7, 10), at9(7, 11), at9(5, 12)}
                                                << QList<double>{5, 7, 5, 5} << QList{9, 10, 9, 12};
        // An entry without a price is ignored, so the single priced entry is first, high, low and
        // latest at once.
        QTest::newRow("entries without the figure are skipped")
            << QList{RateHistoryEntry{QStringLiteral("USD"), {}, {}, {}, at(0, 8)}, at9(4, 9)}
            << QList<double>{4, 4, 4, 4} << QList{9, 9, 9, 9};
    }

    void aDaySummaryReadsTheHistoryInAnyOrder()
    {
        QFETCH(QList<RateHistoryEntry>, entries);
        QFETCH(QList<double>, expected);
        QFETCH(QList<int>, hours);
        // The member pointer chooses which figure is summarized, here the price.
        const std::optional<RateDaySummary> day = RateDaySummary::of(entries, &RateHistoryEntry::price);
        QVERIFY(day);
        const QList<RateDaySummary::Point> points{day->first, day->high, day->low, day->latest};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(points.at(i).value, expected.at(i));
            QCOMPARE(points.at(i).at, at(0, hours.at(i)));
        }
        // No entry has a buy figure, so the buy summary is empty.
        QVERIFY(!RateDaySummary::of(entries, &RateHistoryEntry::buyPrice));
    }

    void theRepositoryKeepsRatesAndNothingElse()
    {
        const QString path = freshPath();
        auto store = openStore(path);
        FakeFinanceApiRepository remote;
        // The clock returns the same time on every call, so receivedAt can be compared exactly.
        StoringFinanceApiRepository repository(&remote, store.get(), nullptr, [] { return at(0, 9); });

        remote.currenciesBoard.answerSuccess(boardOf({record(QStringLiteral("USD"), 5)}));
        const auto board = await(repository.fetchCurrenciesBoard(QStringLiteral("4")));
        QVERIFY(board.isSuccess());
        QCOMPARE(board.value().first().price(), 5.0);

        // A failure is passed on and keeps the stored board.
        remote.currenciesBoard.answerFailure(QStringLiteral("down"));
        const auto failed = await(repository.fetchCurrenciesBoard(QStringLiteral("4")));
        QCOMPARE(failed.error().displayMessage(), QStringLiteral("down"));

        // The look-ups pass through and are never written.
        remote.iban.answerSuccess(IbanResponse::fromJson(parseJson(QByteArray(R"({"valid":true,"iban":"DE89370400440532013000"})"))->toObject()));
        QVERIFY(await(repository.fetchIban(QStringLiteral("DE89370400440532013000"))).isSuccess());

        // The stored board still holds the 5 from the first success, untouched by the failure
        // after it.
        const StoredRates stored = await(repository.storedRates());
        QVERIFY(stored.board);
        QCOMPARE(stored.board->value.first().price(), 5.0);
        QCOMPARE(stored.board->receivedAt, at(0, 9));
        store.reset();
        // The IBAN that was looked up must appear nowhere in the file or its WAL.
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(path + suffix);
            if (file.open(QIODevice::ReadOnly))
                QVERIFY(!file.readAll().contains("DE89370400440532013000"));
        }
    }
};

QTEST_GUILESS_MAIN(TestRatesStore)
#include "tst_rates_store.moc"
