#pragma once

#include "data/local/rates_store_problem.h"
#include "data/model/currencies_board_response.h"
#include "data/model/currency_group_map.h"
#include "data/model/letter_response.h"
#include "data/model/rate_history_entry.h"
#include "data/model/stored_rates.h"
#include "data/model/time_series_response.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>

class RatesStoreWorker;

// The last known rates on disk, in one SQLite file readable and writable by the user alone. Every
// statement runs on the store's own thread, so neither a slow disk nor another window holding the
// file ever stalls the screen; the UI thread only receives finished results. Writes are fire and
// forget, in the order given.
//
// Whatever is wrong with the file (it cannot be opened, another program holds it, it is damaged,
// newer, read-only, or the disk is full), the store says so once through problemFound and then
// behaves as an empty store that keeps nothing: the program runs as it would without one.
class RatesStore : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // The file; its folder is made when missing.
        QString filePath;
        // How long a statement waits for another window's write before it gives up.
        std::chrono::milliseconds busyTimeout{5000};
        // History rows older than this are removed, once a day.
        int retentionDays = 90;
    };

    // The file in the platform's folder for the application's own data.
    [[nodiscard]] static QString defaultFilePath();

    explicit RatesStore(Options options, QObject *parent = nullptr);
    // Waits for the writes already handed over, then closes the file.
    ~RatesStore() override;

    // Finishes once the file is open (true) or out of use (false).
    [[nodiscard]] QFuture<bool> opened();

    void saveBoard(const QList<CurrenciesBoardResponse> &records, const QDateTime &receivedAt);
    void saveBoardRateGroups(const CurrencyGroupMap &groups, const QDateTime &receivedAt);
    void saveCalculatorCurrencies(const CurrencyGroupMap &currencies, const QDateTime &receivedAt);
    void saveLetter(const LetterResponse &letter, const QDateTime &receivedAt);
    // One series per time-series symbol ("EUR/USD"), the last one received.
    void saveTimeSeries(const QString &symbol, const TimeSeriesResponse &series, const QDateTime &receivedAt);

    [[nodiscard]] QFuture<StoredRates> load();
    [[nodiscard]] QFuture<StoredTimeSeries> loadTimeSeries(const QString &symbol);
    // The stored changes of a board symbol within [from, to], oldest first.
    [[nodiscard]] QFuture<QList<RateHistoryEntry>> history(const QString &symbol, const QDateTime &from,
                                                           const QDateTime &to);
    // Empties the file; true when it was in use and is now empty.
    [[nodiscard]] QFuture<bool> forget();
    // Removes history older than the retention now, unless that was done less than a day ago.
    void pruneIfDue(const QDateTime &now);

    [[nodiscard]] std::optional<RatesStoreProblem> problem() const { return _problem; }

signals:
    // At most once a run, on the UI thread.
    void problemFound(RatesStoreProblem problem);

private:
    // Runs `work` on the store's thread with its worker; the future carries what it returns.
    template<typename Work>
    auto run(Work &&work) -> QFuture<std::invoke_result_t<Work, RatesStoreWorker &>>;

    QThread _thread;
    RatesStoreWorker *_worker;
    std::optional<RatesStoreProblem> _problem;
};
