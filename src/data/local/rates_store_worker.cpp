#include "data/local/rates_store_worker.h"

#include "core/config/private_file.h"
#include "data/local/rates_store_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The store's own trouble on the console; QT_LOGGING_RULES can quiet it like the others.
Q_LOGGING_CATEGORY(lcStore, "kelvo.store")

// SQLite's primary result codes, as QSQLITE reports them in nativeErrorCode().
enum SqliteCode {
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteReadOnly = 8,
    sqliteIoError = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteCantOpen = 14,
    sqliteNotADatabase = 26,
};

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? (code & 0xff) : -1;
}

RatesStoreProblem problemOf(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case sqliteBusy:
    case sqliteLocked:
        return RatesStoreProblem::Locked;
    case sqliteReadOnly:
        return RatesStoreProblem::ReadOnly;
    case sqliteCorrupt:
    case sqliteNotADatabase:
        return RatesStoreProblem::Corrupt;
    // A write the file system refused: no space, or a size limit (SQLite reports the latter as
    // an I/O error).
    case sqliteFull:
    case sqliteIoError:
        return RatesStoreProblem::DiskFull;
    default:
        return RatesStoreProblem::CannotOpen;
    }
}

QVariant nullable(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

std::optional<double> optionalDouble(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QDateTime fromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

// A null text binds as SQL NULL; the snapshots without a key are kept under the empty one.
QString keyText(const QString &key)
{
    return key.isNull() ? QStringLiteral("") : key;
}

// The file's companions in WAL mode.
const QString walSuffix = QStringLiteral("-wal");
const QString shmSuffix = QStringLiteral("-shm");

} // namespace

RatesStoreWorker::RatesStoreWorker(Options options)
    : _options(std::move(options))
    , _connectionName(QStringLiteral("kelvo-rates-%1").arg(quintptr(this), 0, 16))
{
}

RatesStoreWorker::~RatesStoreWorker()
{
    closeConnection();
}

bool RatesStoreWorker::exec(const QString &statement, QSqlError *error)
{
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

bool RatesStoreWorker::openConnection(QSqlError *error)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connectionName);
    database.setDatabaseName(_options.filePath);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(_options.busyTimeout.count()));
    if (!database.open()) {
        *error = database.lastError();
        return false;
    }
    return true;
}

void RatesStoreWorker::closeConnection()
{
    if (!QSqlDatabase::contains(_connectionName))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(_connectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(_connectionName);
    _open = false;
}

void RatesStoreWorker::open(const QDateTime &now)
{
    if (_open || _failed)
        return;
    _openedAt = now;
    const QFileInfo file(_options.filePath);
    if (!QDir().mkpath(file.absolutePath())) {
        fail(RatesStoreProblem::CannotOpen, QStringLiteral("cannot make the folder %1").arg(file.absolutePath()));
        return;
    }
    // Made empty with the owner's mode before SQLite sees it: SQLite gives its -wal and -shm
    // files the mode of the database file. An existing file loses what others may do with it,
    // but is never made writable: a file someone made read-only stays so.
    if (!file.exists()) {
        if (QString reason; !PrivateFile::restrictToOwner(_options.filePath, &reason)) {
            fail(RatesStoreProblem::CannotOpen, reason);
            return;
        }
    } else {
        const QFile::Permissions owners = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        const QFile::Permissions mode = file.permissions();
        if ((mode & ~owners) && !QFile::setPermissions(_options.filePath, mode & owners))
            qCWarning(lcStore).noquote() << "cannot narrow the permissions of" << _options.filePath;
    }

    QSqlError error;
    if (!openConnection(&error)) {
        fail(problemOf(error), error.text());
        return;
    }
    // Readers never wait for the writer, and two windows on one file take turns; NORMAL sync is
    // safe against corruption in WAL mode and keeps a minute's write to one fsync at checkpoints.
    QSqlQuery mode(QSqlDatabase::database(_connectionName, false));
    if (!mode.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !mode.next()) {
        fail(problemOf(mode.lastError()), mode.lastError().text());
        return;
    }
    if (mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        qCWarning(lcStore).noquote() << "the store runs in journal mode" << mode.value(0).toString();
    mode.finish();
    // The WAL file is cut back to this size after each checkpoint, so it does not stay at its
    // largest ever.
    if (!exec(QStringLiteral("PRAGMA synchronous = NORMAL"), &error)
        || !exec(QStringLiteral("PRAGMA journal_size_limit = 1048576"), &error)) {
        fail(problemOf(error), error.text());
        return;
    }

    QSqlQuery check(QSqlDatabase::database(_connectionName, false));
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
        fail(problemOf(check.lastError()), check.lastError().text());
        return;
    }
    if (check.value(0).toString() != QLatin1String("ok")) {
        fail(RatesStoreProblem::Corrupt, check.value(0).toString());
        return;
    }
    check.finish();

    QSqlDatabase database = QSqlDatabase::database(_connectionName, false);
    switch (RatesStoreSchema::migrate(database, &error)) {
    case RatesStoreSchema::Outcome::UpToDate:
        break;
    case RatesStoreSchema::Outcome::NewerVersion:
        fail(RatesStoreProblem::NewerVersion, QStringLiteral("the file was written by a newer release"));
        return;
    case RatesStoreSchema::Outcome::Failed:
        fail(problemOf(error), error.text());
        return;
    }
    // A write now, so a file that can be read but not written is found at the start rather than
    // at the first answer.
    QSqlQuery probe(QSqlDatabase::database(_connectionName, false));
    probe.prepare(QStringLiteral("INSERT OR REPLACE INTO store_meta (name, value) VALUES ('opened_ms', ?)"));
    probe.addBindValue(now.toMSecsSinceEpoch());
    if (!probe.exec()) {
        fail(problemOf(probe.lastError()), probe.lastError().text());
        return;
    }
    _open = true;
    pruneIfDue(now);
}

void RatesStoreWorker::fail(RatesStoreProblem problem, const QString &details)
{
    qCWarning(lcStore).noquote() << "the store of last known rates is out of use:" << details;
    _open = false;
    if (_failed)
        return;
    _failed = true;
    // Closed once the statement that failed (still held by the caller) is gone; every call
    // until then sees a store out of use.
    QMetaObject::invokeMethod(this, [this, problem] {
        closeConnection();
        if (problem == RatesStoreProblem::Corrupt)
            moveAside();
        emit problemFound(problem);
    }, Qt::QueuedConnection);
}

void RatesStoreWorker::moveAside()
{
    // Kept, not deleted: what it holds may still be read by hand. The next start finds no file
    // under the usual name and makes a fresh one.
    const QString stamp = (_openedAt.isValid() ? _openedAt : QDateTime::currentDateTime())
                              .toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside = _options.filePath + QStringLiteral(".corrupt-") + stamp;
    if (!QFile::rename(_options.filePath, aside)) {
        qCWarning(lcStore).noquote() << "cannot move the damaged store aside to" << aside;
        return;
    }
    if (QFile::exists(_options.filePath + walSuffix))
        QFile::rename(_options.filePath + walSuffix, aside + walSuffix);
    QFile::remove(_options.filePath + shmSuffix);
    qCWarning(lcStore).noquote() << "the damaged store was moved aside to" << aside;
}

void RatesStoreWorker::writeFailed(const QSqlError &error)
{
    QSqlError ignored;
    (void)exec(QStringLiteral("ROLLBACK"), &ignored);
    // It may hold rows of the transaction just undone.
    _lastRows.clear();
    const RatesStoreProblem problem = problemOf(error);
    // Another window writing for longer than the busy timeout: this minute's answer is lost,
    // the next one will be written.
    if (problem == RatesStoreProblem::Locked) {
        qCInfo(lcStore).noquote() << "a write was skipped:" << error.text();
        return;
    }
    fail(problem, error.text());
}

bool RatesStoreWorker::putSnapshot(const QString &kind, const QString &key, const QByteArray &body,
                                   const QDateTime &receivedAt, QSqlError *error)
{
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO snapshot (kind, key, received_ms, body) VALUES (?, ?, ?, ?)"));
    query.addBindValue(kind);
    query.addBindValue(keyText(key));
    query.addBindValue(receivedAt.toMSecsSinceEpoch());
    query.addBindValue(QString::fromUtf8(body));
    if (query.exec())
        return true;
    *error = query.lastError();
    return false;
}

void RatesStoreWorker::saveSnapshot(const QString &kind, const QString &key, const QByteArray &body,
                                    const QDateTime &receivedAt)
{
    if (!_open)
        return;
    if (QSqlError error; !putSnapshot(kind, key, body, receivedAt, &error))
        writeFailed(error);
}

bool RatesStoreWorker::appendHistory(const CurrenciesBoardResponse &record, qint64 receivedMs, HistoryStatements &statements,
                                     QSqlError *error)
{
    const QString symbol = *record.symbol();
    auto known = _lastRows.constFind(symbol);
    if (known == _lastRows.cend()) {
        QSqlQuery &last = statements.last;
        last.bindValue(0, symbol);
        if (!last.exec()) {
            *error = last.lastError();
            return false;
        }
        LastRow row;
        if (last.next()) {
            row = {optionalDouble(last.value(0)), optionalDouble(last.value(1)), optionalDouble(last.value(2)),
                   last.value(3).toLongLong()};
        }
        last.finish();
        known = _lastRows.insert(symbol, row);
    }
    const LastRow &previous = *known;
    const bool sameFigures = previous.receivedMs >= 0 && previous.price == record.price()
        && previous.buyPrice == record.buyPrice() && previous.sellPrice == record.sellPrice();
    const bool sameDay = fromMs(previous.receivedMs).date() == fromMs(receivedMs).date();
    if (sameFigures && sameDay)
        return true;

    QSqlQuery &insert = statements.insert;
    insert.bindValue(0, symbol);
    insert.bindValue(1, receivedMs);
    insert.bindValue(2, nullable(record.price()));
    insert.bindValue(3, nullable(record.buyPrice()));
    insert.bindValue(4, nullable(record.sellPrice()));
    if (!insert.exec()) {
        *error = insert.lastError();
        return false;
    }
    _lastRows.insert(symbol, {record.price(), record.buyPrice(), record.sellPrice(), receivedMs});
    return true;
}

void RatesStoreWorker::saveBoard(const QList<CurrenciesBoardResponse> &records, const QDateTime &receivedAt)
{
    if (!_open)
        return;
    JsonArray array;
    array.reserve(records.size());
    for (const CurrenciesBoardResponse &record : records)
        array.append(record.toJson());

    QSqlError error;
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        writeFailed(error);
        return;
    }
    if (!putSnapshot(QStringLiteral("board"), QString(), JsonValue(array).toJson(), receivedAt, &error)) {
        writeFailed(error);
        return;
    }
    // The last row of each symbol is remembered between boards, and forgotten whenever another
    // connection (another window) has written the file since: its rows may be newer.
    QSqlQuery version(QSqlDatabase::database(_connectionName, false));
    if (!version.exec(QStringLiteral("PRAGMA data_version")) || !version.next()) {
        writeFailed(version.lastError());
        return;
    }
    if (version.value(0).toLongLong() != _dataVersion) {
        _dataVersion = version.value(0).toLongLong();
        _lastRows.clear();
    }
    version.finish();
    const QSqlDatabase database = QSqlDatabase::database(_connectionName, false);
    // Prepared once for the whole board: a board of fifty records is fifty of each.
    HistoryStatements statements{QSqlQuery(database), QSqlQuery(database)};
    statements.last.prepare(QStringLiteral("SELECT price, buy_price, sell_price, received_ms FROM rate_history"
                                           " WHERE symbol = ? ORDER BY received_ms DESC LIMIT 1"));
    // The same symbol and moment from two windows is one row.
    statements.insert.prepare(QStringLiteral("INSERT OR REPLACE INTO rate_history"
                                             " (symbol, received_ms, price, buy_price, sell_price) VALUES (?, ?, ?, ?, ?)"));
    const qint64 receivedMs = receivedAt.toMSecsSinceEpoch();
    for (const CurrenciesBoardResponse &record : records) {
        if (!record.symbol() || record.symbol()->isEmpty())
            continue;
        if (!appendHistory(record, receivedMs, statements, &error)) {
            writeFailed(error);
            return;
        }
    }
    if (!exec(QStringLiteral("COMMIT"), &error)) {
        writeFailed(error);
        return;
    }
    pruneIfDue(receivedAt);
}

std::optional<Received<QByteArray>> RatesStoreWorker::snapshot(const QString &kind, const QString &key)
{
    if (!_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    query.prepare(QStringLiteral("SELECT received_ms, body FROM snapshot WHERE kind = ? AND key = ?"));
    query.addBindValue(kind);
    query.addBindValue(keyText(key));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Received<QByteArray>{query.value(1).toString().toUtf8(), fromMs(query.value(0).toLongLong())};
}

QList<RateHistoryEntry> RatesStoreWorker::history(const QString &symbol, const QDateTime &from, const QDateTime &to)
{
    QList<RateHistoryEntry> entries;
    if (!_open)
        return entries;
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT price, buy_price, sell_price, received_ms FROM rate_history"
                                 " WHERE symbol = ? AND received_ms BETWEEN ? AND ? ORDER BY received_ms"));
    query.addBindValue(symbol);
    query.addBindValue(from.toMSecsSinceEpoch());
    query.addBindValue(to.toMSecsSinceEpoch());
    if (!query.exec())
        return entries;
    while (query.next()) {
        entries.append({symbol, optionalDouble(query.value(0)), optionalDouble(query.value(1)),
                        optionalDouble(query.value(2)), fromMs(query.value(3).toLongLong())});
    }
    return entries;
}

bool RatesStoreWorker::forget()
{
    if (!_open)
        return false;
    QSqlError error;
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), &error) || !exec(QStringLiteral("DELETE FROM snapshot"), &error)
        || !exec(QStringLiteral("DELETE FROM rate_history"), &error) || !exec(QStringLiteral("COMMIT"), &error)) {
        writeFailed(error);
        return false;
    }
    _lastRows.clear();
    // The deleted rows would otherwise live on in free pages and in the WAL until reused.
    if (!exec(QStringLiteral("VACUUM"), &error) || !exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), &error))
        qCInfo(lcStore).noquote() << "the store could not be compacted:" << error.text();
    return true;
}

void RatesStoreWorker::pruneIfDue(const QDateTime &now)
{
    if (!_open)
        return;
    QSqlQuery last(QSqlDatabase::database(_connectionName, false));
    if (!last.exec(QStringLiteral("SELECT value FROM store_meta WHERE name = 'pruned_ms'")))
        return;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    constexpr qint64 day = 24LL * 60 * 60 * 1000;
    // Either way: a clock set back by a month must not stop the pruning for that month.
    if (last.next() && qAbs(nowMs - last.value(0).toLongLong()) < day)
        return;
    last.finish();

    const qint64 cutoff = nowMs - qint64(_options.retentionDays) * day;
    QSqlError error;
    QSqlQuery prune(QSqlDatabase::database(_connectionName, false));
    prune.prepare(QStringLiteral("DELETE FROM rate_history WHERE received_ms < ?"));
    prune.addBindValue(cutoff);
    QSqlQuery mark(QSqlDatabase::database(_connectionName, false));
    mark.prepare(QStringLiteral("INSERT OR REPLACE INTO store_meta (name, value) VALUES ('pruned_ms', ?)"));
    mark.addBindValue(nowMs);
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        writeFailed(error);
        return;
    }
    if (!prune.exec()) {
        writeFailed(prune.lastError());
        return;
    }
    if (!mark.exec()) {
        writeFailed(mark.lastError());
        return;
    }
    if (!exec(QStringLiteral("COMMIT"), &error))
        writeFailed(error);
    _lastRows.clear();
}
