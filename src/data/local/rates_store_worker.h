#pragma once

#include "data/local/rates_store_problem.h"
#include "data/model/currencies_board_response.h"
#include "data/model/rate_history_entry.h"
#include "data/model/stored_rates.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QString>

#include <chrono>
#include <optional>

class QSqlError;

// The store's connection and every statement it runs. It lives on the store's own thread and
// is only ever called there; RatesStore hands it work and passes the results back.
//
// Once a problem is found the worker closes the file and answers every later call as an empty
// store, so the program goes on exactly as it would without one.
class RatesStoreWorker : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString filePath;
        std::chrono::milliseconds busyTimeout{5000};
        int retentionDays = 90;
    };

    explicit RatesStoreWorker(Options options);
    ~RatesStoreWorker() override;

    // Opens (or creates, owner-only) the file, checks it, brings its layout up to date and
    // prunes old history when a day has passed since the last pruning.
    void open(const QDateTime &now);
    [[nodiscard]] bool isOpen() const { return _open; }
    // Closes the connection; it must run on the thread that opened it.
    void close() { closeConnection(); }

    // The board snapshot, plus a history row for each record whose figures differ from its
    // previous row (or whose previous row is from an earlier day, so each day has its opening).
    void saveBoard(const QList<CurrenciesBoardResponse> &records, const QDateTime &receivedAt);
    void saveSnapshot(const QString &kind, const QString &key, const QByteArray &body, const QDateTime &receivedAt);
    [[nodiscard]] std::optional<Received<QByteArray>> snapshot(const QString &kind, const QString &key);
    // The rows of `symbol` received within [from, to], oldest first.
    [[nodiscard]] QList<RateHistoryEntry> history(const QString &symbol, const QDateTime &from, const QDateTime &to);
    // Deletes every snapshot and history row and compacts the file, so nothing is left in its
    // free pages either.
    [[nodiscard]] bool forget();
    void pruneIfDue(const QDateTime &now);

signals:
    // At most once: the store is out of use for the rest of the run.
    void problemFound(RatesStoreProblem problem);

private:
    [[nodiscard]] bool exec(const QString &statement, QSqlError *error = nullptr);
    [[nodiscard]] bool openConnection(QSqlError *error);
    void closeConnection();
    // A failed statement: a busy file only loses this write; anything else ends the store's run.
    void writeFailed(const QSqlError &error);
    void fail(RatesStoreProblem problem, const QString &details);
    void moveAside();
    [[nodiscard]] bool putSnapshot(const QString &kind, const QString &key, const QByteArray &body,
                                   const QDateTime &receivedAt, QSqlError *error);
    struct HistoryStatements
    {
        QSqlQuery last;
        QSqlQuery insert;
    };
    [[nodiscard]] bool appendHistory(const CurrenciesBoardResponse &record, qint64 receivedMs,
                                     HistoryStatements &statements, QSqlError *error);

    // A symbol's newest history row; receivedMs is -1 when it has none.
    struct LastRow
    {
        std::optional<double> price;
        std::optional<double> buyPrice;
        std::optional<double> sellPrice;
        qint64 receivedMs = -1;
    };

    Options _options;
    QHash<QString, LastRow> _lastRows;
    qint64 _dataVersion = -1;
    QString _connectionName;
    bool _open = false;
    bool _failed = false;
    QDateTime _openedAt;
};
