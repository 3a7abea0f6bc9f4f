#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// The layout of the store's file, with the steps that bring an older file up to date. The
// version lives in SQLite's own user_version, so a file says what it is without a table.
namespace RatesStoreSchema {

// Version 1: the snapshots and the rate history. Version 2: the history keyed by symbol and
// time, and a small table of the store's own bookkeeping (the last pruning).
inline constexpr int currentVersion = 2;

enum class Outcome { UpToDate, NewerVersion, Failed };

// Brings the open database up to currentVersion, one version per transaction, so an interrupted
// migration leaves a file of the version before it. `error` says why on Failed.
[[nodiscard]] Outcome migrate(QSqlDatabase &database, QSqlError *error);

[[nodiscard]] int version(QSqlDatabase &database, bool *ok, QSqlError *error = nullptr);

} // namespace RatesStoreSchema
