#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/model/currencies_board_response.h"
#include "data/model/currency_group_map.h"
#include "data/model/letter_response.h"
#include "presentation/models/currency_board_list_model.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class FetchCurrenciesBoardUseCase;
class FetchGroupIdCurrenciesUseCase;
class FetchLetterUseCase;
class FetchRateHistoryUseCase;
class ForgetStoredRatesUseCase;
class LoadStoredRatesUseCase;
struct StoredRates;
class HomePageController;
class KelvoAppController;
class Notifier;
class QSettings;

// The view-model of the currency board: fetches the board, the grouped reference rates and a
// letter, keeps the user's choice of currencies, re-quotes every shown price in the display
// currency and refreshes the board every minute. The frame's drawer and the calculator lean on
// the same instance. Everything runs on the UI thread; an answer that arrives after the
// controller is gone touches nothing.
class CurrencyBoardPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home route's binding.")

    // Every record of the last successful board fetch, sorted by order, prices in Kelvo.
    Q_PROPERTY(CurrencyBoardListModel *currencies READ currencies CONSTANT)
    // The chosen records, re-quoted in the display currency.
    Q_PROPERTY(CurrencyBoardListModel *displayCurrencies READ displayCurrencies CONSTANT)
    Q_PROPERTY(QStringList selectedSymbols READ selectedSymbols NOTIFY selectedSymbolsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The letter for the banner: name, description, link, image and isActive, each absent (not
    // merely empty) when the service sent none.
    Q_PROPERTY(QVariantMap letter READ letter NOTIFY letterChanged)
    Q_PROPERTY(QString lastUpdateTime READ lastUpdateTime NOTIFY lastUpdateTimeChanged)
    // True once staleAfterFailedRefreshes scheduled board fetches in a row have failed (the first
    // fetch counts as scheduled), and while the board shows the rates stored by an earlier run;
    // the next successful fetch of any kind clears it.
    Q_PROPERTY(bool ratesStale READ ratesStale NOTIFY ratesStaleChanged)
    // True while the records shown are those of an earlier run, before this run's first answer:
    // they stay on screen while a fetch runs instead of giving way to the placeholders.
    Q_PROPERTY(bool showingStoredRates READ showingStoredRates NOTIFY ratesStaleChanged)
    // The stored day so far of the symbol whose detail sheet is open (todaySymbol): one map per
    // figure (price, buy, sell) with its caption key and the first, highest, lowest and latest
    // value and time as the sheet shows them. Empty when nothing is stored for today.
    Q_PROPERTY(QVariantList todayHistory READ todayHistory NOTIFY todayHistoryChanged)
    Q_PROPERTY(QString todaySymbol READ todaySymbol NOTIFY todayHistoryChanged)
    // The display currency the shown records were quoted in; it can differ from the application
    // controller's choice until the next re-quote (a choice made in the calculator).
    Q_PROPERTY(CurrencyConvertorTypes::CurrencyConvertorType quotedCurrency READ quotedCurrency
                   NOTIFY quotedCurrencyChanged)

public:
    static inline const QString savedCurrenciesKey = QStringLiteral("saved_currencies");
    static constexpr std::chrono::milliseconds defaultRefreshInterval{60'000};
    // Three missed periods: a single failure is usually a blip the next period mends, while rates
    // three periods old are old enough that quoting them as live would mislead.
    static constexpr int staleAfterFailedRefreshes = 3;

    struct Dependencies
    {
        FetchCurrenciesBoardUseCase &fetchCurrenciesBoard;
        FetchGroupIdCurrenciesUseCase &fetchGroupIdCurrencies;
        FetchLetterUseCase &fetchLetter;
        KelvoAppController &appController;
        QSettings &preferences;
        Notifier &notifier;
        // The rates of earlier runs, shown until the first answer; absent where none are kept.
        LoadStoredRatesUseCase *loadStoredRates = nullptr;
        FetchRateHistoryUseCase *fetchRateHistory = nullptr;
        ForgetStoredRatesUseCase *forgetStoredRates = nullptr;
    };

    // Every dependency outlives the controller.
    explicit CurrencyBoardPageController(const Dependencies &dependencies, QObject *parent = nullptr);
    ~CurrencyBoardPageController() override;

    // The home page whose app-bar title the board sets when it starts; may stay unset.
    void setHomePageController(HomePageController *home);
    // The period of the automatic refresh (a minute unless a test shortens it).
    void setRefreshInterval(std::chrono::milliseconds interval);
    // The clock of the last-update line (the system's unless a test fixes it).
    void setClock(std::function<QDateTime()> clock);

    [[nodiscard]] CurrencyBoardListModel *currencies() { return &_currencies; }
    [[nodiscard]] CurrencyBoardListModel *displayCurrencies() { return &_displayCurrencies; }
    [[nodiscard]] QStringList selectedSymbols() const { return _selectedSymbols; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }
    [[nodiscard]] QVariantMap letter() const;
    [[nodiscard]] const LetterResponse &letterRecord() const { return _letter; }
    [[nodiscard]] QString lastUpdateTime() const { return _lastUpdateTime; }
    [[nodiscard]] bool ratesStale() const
    {
        return _showingStoredRates || _failedRefreshes >= staleAfterFailedRefreshes;
    }
    [[nodiscard]] bool showingStoredRates() const { return _showingStoredRates; }
    [[nodiscard]] QVariantList todayHistory() const { return _todayHistory; }
    [[nodiscard]] QString todaySymbol() const { return _todaySymbol; }
    [[nodiscard]] CurrencyConvertorType quotedCurrency() const { return _displayCurrencies.quotedIn(); }
    [[nodiscard]] const CurrencyGroupMap &rateGroups() const { return _rateGroups; }
    [[nodiscard]] bool isRefreshScheduled() const { return _refreshTimer.isActive(); }

    // Runs once after the first frame that follows the controller's creation: sets the home
    // page's title and starts everything (init).
    Q_INVOKABLE void onReady();
    void init();

    // Each finishes once its answer has been applied (or shown); cancelled when the controller
    // is gone first.
    Q_INVOKABLE QFuture<void> fetchCurrencies();
    QFuture<void> fetchRateGroupsCurrencies();
    QFuture<void> fetchLetterRandom();

    Q_INVOKABLE void updateDisplayPricesByCurrency();
    Q_INVOKABLE void onCurrencyChanged(CurrencyConvertorTypes::CurrencyConvertorType type);

    // The three views that hang off the board. The controller decides what they get; the page
    // that listens to the signals shows them. A sheet is opened for a shown record by its symbol,
    // never by its place in the list, which the next refresh or choice may give to another
    // currency; a symbol that is not shown opens nothing.
    Q_INVOKABLE void showCurrencySelectionDialog();
    Q_INVOKABLE void openCurrencyDetailBottomSheet(const QString &symbol);
    Q_INVOKABLE void openCurrencyChartBottomSheet(const QString &symbol);
    // The management dialog's save action.
    Q_INVOKABLE void saveCurrencySelection(const QStringList &symbols);
    // The drawer's privacy entry: clears every stored rate and says so.
    Q_INVOKABLE QFuture<void> forgetStoredRates();
    // Reads the stored day so far of `symbol` into todayHistory; the detail sheet's opening
    // asks for it. Finishes once applied.
    QFuture<void> loadTodayHistory(const QString &symbol);

    [[nodiscard]] QString getCurrentFormattedDateTime() const;

    // The record as re-quoted for `key`, by the rules of the display currency (exposed for tests).
    [[nodiscard]] CurrenciesBoardResponse _convertCurrencyTo(const CurrenciesBoardResponse &item,
                                                             const QString &key) const;

signals:
    void selectedSymbolsChanged();
    void isLoadingChanged();
    void letterChanged();
    void lastUpdateTimeChanged();
    void ratesStaleChanged();
    void quotedCurrencyChanged();
    void todayHistoryChanged();
    // The management dialog is to open with every record of `currencies`, these symbols chosen.
    void currencySelectionDialogRequested(const QStringList &initialSymbols);
    // The detail sheet of the shown record `symbol`, with whole numbers when `isKelvo`.
    void currencyDetailSheetRequested(const QString &symbol, bool isKelvo);
    // The chart sheet of the shown record `symbol`, for the time-series symbol "<symbol>/USD".
    void currencyChartSheetRequested(const QString &symbol, const QString &timeSeriesSymbol);

private:
    void setLoading(bool loading);
    // A board fetch; `scheduled` is true for the first one and the timer's, whose failures count
    // towards ratesStale. A refresh asked for by hand can be repeated within seconds, so its
    // failures say nothing about how old the rates are.
    QFuture<void> _fetchBoard(bool scheduled);
    void _setFailedRefreshes(int count);
    void _startAutoRefresh();
    void _updateDisplayCurrencies();
    void _loadSavedSymbols();
    void _saveSelectedSymbols();
    void _applyBoard(QList<CurrenciesBoardResponse> records);
    void setSelectedSymbols(const QStringList &symbols);
    void _loadStoredRates();
    void _applyStoredRates(const StoredRates &stored);
    void _setShowingStoredRates(bool showing);
    void _setRecords(QList<CurrenciesBoardResponse> records);
    void _mergeRateGroups(const CurrencyGroupMap &groups);
    // The moment of the rates shown, written in the formatting locale of the moment.
    void _setLastUpdateTime(const QDateTime &at);

    FetchCurrenciesBoardUseCase &_fetchCurrenciesBoard;
    FetchGroupIdCurrenciesUseCase &_fetchGroupIdCurrencies;
    FetchLetterUseCase &_fetchLetter;
    LoadStoredRatesUseCase *_loadStoredRatesUseCase;
    FetchRateHistoryUseCase *_fetchRateHistory;
    ForgetStoredRatesUseCase *_forgetStoredRatesUseCase;
    KelvoAppController &_appController;
    QSettings &_preferences;
    Notifier &_notifier;
    HomePageController *_home = nullptr;

    CurrencyBoardListModel _currencies;
    CurrencyBoardListModel _displayCurrencies;
    QStringList _selectedSymbols;
    CurrencyGroupMap _rateGroups;
    LetterResponse _letter;
    QString _lastUpdateTime;
    QDateTime _lastUpdateAt;
    bool _isLoading = false;
    int _failedRefreshes = 0;
    bool _showingStoredRates = false;
    // A board answer of this run has arrived; stored records no longer apply.
    bool _boardReceived = false;
    QVariantList _todayHistory;
    QString _todaySymbol;
    bool _ready = false;
    QTimer _refreshTimer;
    std::function<QDateTime()> _clock;
};
