#include "data/local/rates_store_schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <initializer_list>

namespace RatesStoreSchema {
namespace {

using Statements = std::initializer_list<const char *>;

// Index i holds the statements that take a file from version i to version i + 1.
const std::array<Statements, currentVersion> steps = {
    Statements{
        // One row per kind of answer (and per symbol for the chart series): the decoded records
        // as JSON, with the time they arrived in milliseconds since the epoch (UTC).
        "CREATE TABLE snapshot (kind TEXT NOT NULL, key TEXT NOT NULL, received_ms INTEGER NOT NULL,"
        " body TEXT NOT NULL, PRIMARY KEY (kind, key)) WITHOUT ROWID",
        // One row per board record whose figures changed since its previous row.
        "CREATE TABLE rate_history (symbol TEXT NOT NULL, price REAL, buy_price REAL, sell_price REAL,"
        " received_ms INTEGER NOT NULL)",
    },
    Statements{
        // Keyed by symbol and time, the table is its own look-up index: about half the size of
        // a table with a separate index, which matters for a file that holds months of rows.
        "CREATE TABLE rate_history_by_symbol (symbol TEXT NOT NULL, received_ms INTEGER NOT NULL, price REAL,"
        " buy_price REAL, sell_price REAL, PRIMARY KEY (symbol, received_ms)) WITHOUT ROWID",
        "INSERT OR REPLACE INTO rate_history_by_symbol (symbol, received_ms, price, buy_price, sell_price)"
        " SELECT symbol, received_ms, price, buy_price, sell_price FROM rate_history",
        "DROP TABLE rate_history",
        "ALTER TABLE rate_history_by_symbol RENAME TO rate_history",
        "CREATE TABLE store_meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID",
    },
};

bool exec(QSqlDatabase &database, const QString &statement, QSqlError *error)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

} // namespace

int version(QSqlDatabase &database, bool *ok, QSqlError *error)
{
    QSqlQuery query(database);
    *ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (!*ok && error)
        *error = query.lastError();
    return *ok ? query.value(0).toInt() : 0;
}

Outcome migrate(QSqlDatabase &database, QSqlError *error)
{
    bool ok = false;
    const int found = version(database, &ok, error);
    if (!ok)
        return Outcome::Failed;
    if (found > currentVersion)
        return Outcome::NewerVersion;
    for (int from = found; from < currentVersion; ++from) {
        if (!exec(database, QStringLiteral("BEGIN IMMEDIATE"), error))
            return Outcome::Failed;
        // Another window may have migrated the file between our first read and our lock.
        bool reread = false;
        if (version(database, &reread, error) != from || !reread) {
            QSqlError ignored;
            exec(database, QStringLiteral("ROLLBACK"), &ignored);
            return reread ? migrate(database, error) : Outcome::Failed;
        }
        bool stepDone = true;
        for (const char *statement : steps.at(std::size_t(from))) {
            if (!exec(database, QString::fromLatin1(statement), error)) {
                stepDone = false;
                break;
            }
        }
        if (stepDone)
            stepDone = exec(database, QStringLiteral("PRAGMA user_version = %1").arg(from + 1), error);
        if (!stepDone || !exec(database, QStringLiteral("COMMIT"), error)) {
            QSqlError ignored;
            exec(database, QStringLiteral("ROLLBACK"), &ignored);
            return Outcome::Failed;
        }
    }
    return Outcome::UpToDate;
}

} // namespace RatesStoreSchema
