/*
 * Implements the board's view-model: a board fetch shows its error or marks the answer as
 * received, then waits for the reference rate groups before its records are sorted, filtered to
 * the chosen symbols and re-quoted into the display currency. Rates stored by an earlier run fill
 * the board until this run's first answer, and they are ignored once one has arrived. Each board
 * fetch, whatever its outcome, restarts the refresh timer, and only scheduled fetches count
 * failures towards ratesStale. Selection, reference groups and the two list models are shared
 * state that the fetch callbacks, the dialogs and the currency choice all update.
 */
#include "currency_board_page_controller.h"

#include "core/async/future_then.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "data/model/rate_day_summary.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_rate_history_use_case.h"
#include "domain/usecase/forget_stored_rates_use_case.h"
#include "domain/usecase/load_stored_rates_use_case.h"
#include "l10n/app_localizations.h"
#include "l10n/own_localizations.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "utils/formatters/format_number.h"
#include "utils/notifier.h"

#include <QLocale>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {

// When the first entry of the display currency's reference group has this symbol, the display
// currency is Kelvo itself, so records keep their prices.
const QString kelvoSymbol = QStringLiteral("KELVO");
// Used both for the last-update line and for getCurrentFormattedDateTime; the digits come from the
// default QLocale at the moment of formatting.
const QString dateTimePattern = QStringLiteral("yyyy/MM/dd - HH:mm");

// Keeps absence: a missing figure stays missing instead of turning into 0. Example: 1000000
// divided by 50000 gives 20.
std::optional<double> dividedBy(std::optional<double> value, double divisor)
{
    if (!value)
        return std::nullopt;
    return *value / divisor;
}

// Divides the three figures of each nested rate; an absent list stays absent and an empty list
// yields an empty list.
template<typename Rate>
std::optional<QList<Rate>> ratesDividedBy(const std::optional<QList<Rate>> &rates, double divisor)
{
    if (!rates)
        return std::nullopt;
    QList<Rate> divided;
    divided.reserve(rates->size());
    for (const Rate &rate : *rates) {
        divided.append(rate.copyWith({.price = dividedBy(rate.price(), divisor),
                                      .buyPrice = dividedBy(rate.buyPrice(), divisor),
                                      .sellPrice = dividedBy(rate.sellPrice(), divisor)}));
    }
    return divided;
}

// A copy whose three figures all read `value`. copyWith cannot clear a figure, so a missing one
// would stay missing; the Kelvo and rial tiles get all three.
CurrenciesBoardResponse withEveryPrice(const CurrenciesBoardResponse &item, double value)
{
    return item.copyWith({.price = value, .buyPrice = value, .sellPrice = value});
}

} // namespace

// The clock defaults to the system time; setClock replaces it for the last-update line and the
// history window.
CurrencyBoardPageController::CurrencyBoardPageController(const Dependencies &dependencies, QObject *parent)
    : QObject(parent)
    , _fetchCurrenciesBoard(dependencies.fetchCurrenciesBoard)
    , _fetchGroupIdCurrencies(dependencies.fetchGroupIdCurrencies)
    , _fetchLetter(dependencies.fetchLetter)
    , _loadStoredRatesUseCase(dependencies.loadStoredRates)
    , _fetchRateHistory(dependencies.fetchRateHistory)
    , _forgetStoredRatesUseCase(dependencies.forgetStoredRates)
    , _appController(dependencies.appController)
    , _preferences(dependencies.preferences)
    , _notifier(dependencies.notifier)
    , _clock([] { return QDateTime::currentDateTime(); })
{
    // The timer is only set here, not started; _startAutoRefresh starts it once each board fetch
    // has finished.
    _refreshTimer.setInterval(defaultRefreshInterval);
    // Timer fetches are scheduled ones, so their failures count towards ratesStale.
    connect(&_refreshTimer, &QTimer::timeout, this, [this] { _fetchBoard(true); });
    // The time is written in the digits of the language shown: a new language writes it anew,
    // as a start in that language would.
    connect(&_appController, &KelvoAppController::appearanceChanged, this, [this] {
        // Before any rates have been shown there is no moment to rewrite.
        if (_lastUpdateAt.isValid())
            _setLastUpdateTime(_lastUpdateAt);
    });
}

CurrencyBoardPageController::~CurrencyBoardPageController() = default;

void CurrencyBoardPageController::setHomePageController(HomePageController *home)
{
    // Not owned; onReady checks it for null before setting the title.
    _home = home;
}

void CurrencyBoardPageController::setRefreshInterval(std::chrono::milliseconds interval)
{
    _refreshTimer.setInterval(interval);
}

void CurrencyBoardPageController::setClock(std::function<QDateTime()> clock)
{
    _clock = std::move(clock);
}

QVariantMap CurrencyBoardPageController::letter() const
{
    QVariantMap map;
    // Generic over each optional field: a field without a value adds no key at all, so the page
    // can tell "not sent" from "sent empty".
    const auto put = [&map](const char *key, const auto &value) {
        if (value)
            map.insert(QString::fromLatin1(key), *value);
    };
    put("name", _letter.name());
    put("description", _letter.description());
    put("link", _letter.link());
    put("image", _letter.image());
    put("isActive", _letter.isActive());
    return map;
}

void CurrencyBoardPageController::onReady()
{
    // Makes onReady one-shot; a second call would reload the symbols and start every fetch again.
    if (_ready)
        return;
    _ready = true;
    if (_home)
        _home->setAppBarTitle(AppLocalizations::of().appTitle());
    init();
}

void CurrencyBoardPageController::init()
{
    // Saved symbols come first: with an empty selection, _updateDisplayCurrencies would replace it
    // with the registered records and save that over the user's choice.
    _loadSavedSymbols();
    _loadStoredRates();
    // Counts as scheduled, so a failing first fetch already adds to the staleness count.
    _fetchBoard(true);
    _appController.loadSelectedCurrency();
    fetchLetterRandom();
}

void CurrencyBoardPageController::setLoading(bool loading)
{
    if (_isLoading == loading)
        return;
    _isLoading = loading;
    emit isLoadingChanged();
}

QFuture<void> CurrencyBoardPageController::fetchCurrencies()
{
    return _fetchBoard(false);
}

QFuture<void> CurrencyBoardPageController::_fetchBoard(bool scheduled)
{
    setLoading(true);
    return Async::then(_fetchCurrenciesBoard.call(), this,
                       [this, scheduled](const ApiResult<QList<CurrenciesBoardResponse>> &result) {
                           // A failed scheduled fetch raises the count, capped at
                           // staleAfterFailedRefreshes: after five failures in a row it reads 3,
                           // and a single success resets it to 0.
                           if (result.isFailure()) {
                               _notifier.showSnackBar(result.error().displayMessage());
                               if (scheduled)
                                   _setFailedRefreshes(std::min(_failedRefreshes + 1, staleAfterFailedRefreshes));
                           } else {
                               // Marking the answer as received makes stored rates that load later
                               // do nothing; clearing the stored flag may lower ratesStale.
                               _boardReceived = true;
                               _setFailedRefreshes(0);
                               _setShowingStoredRates(false);
                               _applyBoard(result.value());
                           }
                           // Runs after failures and manual fetches too, so the next scheduled
                           // refresh always comes a full interval after the latest fetch.
                           _startAutoRefresh();
                           setLoading(false);
                       });
}

void CurrencyBoardPageController::_setFailedRefreshes(int count)
{
    // Signals only when the threshold is crossed: going from 2 to 3 emits, staying at 3 does not,
    // and going from 3 to 0 emits. While stored rates are shown, ratesStale stays true whatever
    // the count.
    const bool wasStale = ratesStale();
    _failedRefreshes = count;
    if (ratesStale() != wasStale)
        emit ratesStaleChanged();
}

void CurrencyBoardPageController::_setLastUpdateTime(const QDateTime &at)
{
    // The moment is kept even when its text is unchanged, so a later change of appearance rewrites
    // the newest moment.
    _lastUpdateAt = at;
    const QString text = QLocale().toString(at, dateTimePattern);
    // The text has minute resolution, so two updates within the same minute emit nothing.
    if (text == _lastUpdateTime)
        return;
    _lastUpdateTime = text;
    emit lastUpdateTimeChanged();
}

void CurrencyBoardPageController::_applyBoard(QList<CurrenciesBoardResponse> records)
{
    // The time is taken when the board arrives, not when the rate groups that it waits for come
    // in.
    _setLastUpdateTime(_clock());
    // The records wait for the reference rates, so they are re-quoted with the newest ones; a
    // failure of that fetch still lets them through with the rates held so far.
    Async::whenReady(fetchRateGroupsCurrencies(), this, [this, records = std::move(records)]() mutable {
        _setRecords(std::move(records));
    });
}

void CurrencyBoardPageController::_setRecords(QList<CurrenciesBoardResponse> records)
{
    // Records without an order sort as 0, and the stable sort keeps the service's order among
    // equal keys: orders (none, 2, 0) become (none, 0, 2).
    std::stable_sort(records.begin(), records.end(),
                     [](const CurrenciesBoardResponse &a, const CurrenciesBoardResponse &b) {
                         return a.order().value_or(0) < b.order().value_or(0);
                     });
    // The full list always stays in Kelvo; only _displayCurrencies is re-quoted.
    _currencies.setRecords(records, CurrencyConvertorType::Kelvo);
    // The order matters: the selection may first be refilled with the registered symbols, which
    // the re-quote then filters by.
    _updateDisplayCurrencies();
    updateDisplayPricesByCurrency();
}

void CurrencyBoardPageController::_loadStoredRates()
{
    // Without this use case nothing is stored, and the board stays empty until the first answer.
    if (!_loadStoredRatesUseCase)
        return;
    Async::whenReady(_loadStoredRatesUseCase->call(), this,
                     [this](const StoredRates &stored) { _applyStoredRates(stored); });
}

void CurrencyBoardPageController::_applyStoredRates(const StoredRates &stored)
{
    // An answer of this run is newer than anything stored.
    if (_boardReceived)
        return;
    // Stored groups are used only while none have been fetched yet, since fetched ones are newer.
    if (stored.boardRateGroups && _rateGroups.isEmpty())
        _mergeRateGroups(stored.boardRateGroups->value);
    // The stored letter is taken only while the letter is still default-constructed, that is, none
    // has arrived yet.
    if (stored.letter && _letter == LetterResponse()) {
        _letter = stored.letter->value;
        emit letterChanged();
    }
    if (!stored.board)
        return;
    // The last-update line shows when the stored rates were received, not the current time.
    _setLastUpdateTime(stored.board->receivedAt);
    _setShowingStoredRates(true);
    // Stored records go through the same sort, selection and re-quote, but without waiting for a
    // groups fetch.
    _setRecords(stored.board->value);
}

void CurrencyBoardPageController::_setShowingStoredRates(bool showing)
{
    if (showing == _showingStoredRates)
        return;
    _showingStoredRates = showing;
    // One signal for both properties: the page reads them together.
    emit ratesStaleChanged();
}

void CurrencyBoardPageController::_mergeRateGroups(const CurrencyGroupMap &groups)
{
    // A group that arrives empty keeps the rates it had, and keys missing from the answer keep
    // theirs, so one thin answer cannot blank the re-quote.
    for (const auto &[key, rates] : groups) {
        if (!rates.isEmpty())
            _rateGroups.insert(key, rates);
    }
}

QFuture<void> CurrencyBoardPageController::fetchRateGroupsCurrencies()
{
    setLoading(true);
    return Async::then(_fetchGroupIdCurrencies.call(), this, [this](const ApiResult<CurrencyGroupMap> &result) {
        if (result.isFailure()) {
            _notifier.showSnackBar(result.error().displayMessage());
        } else {
            _mergeRateGroups(result.value());
        }
        setLoading(false);
    });
}

QFuture<void> CurrencyBoardPageController::fetchLetterRandom()
{
    setLoading(true);
    return Async::then(_fetchLetter.call(), this, [this](const ApiResult<LetterResponse> &result) {
        if (result.isFailure()) {
            _notifier.showSnackBar(result.error().displayMessage());
        } else if (result.value() != _letter) {
            _letter = result.value();
            emit letterChanged();
        }
        setLoading(false);
    });
}

void CurrencyBoardPageController::_startAutoRefresh()
{
    // start() restarts a running timer: the next refresh is a full period after this fetch.
    _refreshTimer.start();
}

void CurrencyBoardPageController::_loadSavedSymbols()
{
    // An invalid value means nothing was ever saved; the selection then stays empty, and the first
    // records fill it with the registered ones.
    const QVariant stored = _preferences.value(savedCurrenciesKey);
    if (stored.isValid())
        setSelectedSymbols(stored.toStringList());
}

void CurrencyBoardPageController::_saveSelectedSymbols()
{
    _preferences.setValue(savedCurrenciesKey, _selectedSymbols);
}

void CurrencyBoardPageController::setSelectedSymbols(const QStringList &symbols)
{
    if (symbols == _selectedSymbols)
        return;
    _selectedSymbols = symbols;
    emit selectedSymbolsChanged();
}

void CurrencyBoardPageController::_updateDisplayCurrencies()
{
    // An empty selection is refilled with the registered records and saved. A registered record
    // without a symbol adds an empty string, which the re-quote never matches. If no record is
    // registered, the selection stays empty.
    if (_selectedSymbols.isEmpty()) {
        QStringList registered;
        for (const CurrenciesBoardResponse &record : _currencies.records()) {
            if (record.isRegister().value_or(false))
                registered.append(record.symbol().value_or(QString()));
        }
        setSelectedSymbols(registered);
        _saveSelectedSymbols();
    }
    // The records themselves are re-quoted by updateDisplayPricesByCurrency, which every caller
    // runs next; publishing them unconverted here would flash Kelvo prices for a moment.
}

void CurrencyBoardPageController::updateDisplayPricesByCurrency()
{
    // The display currency's symbol code is the key into _rateGroups.
    const CurrencyConvertorType display = _appController.selectedCurrency();
    const QString key = CurrencyConvertorTypes::symbolCode(display);
    // A set: a long board with every row chosen would otherwise compare every pair of symbols.
    const QSet<QString> chosen(_selectedSymbols.cbegin(), _selectedSymbols.cend());
    QList<CurrenciesBoardResponse> shown;
    for (const CurrenciesBoardResponse &record : _currencies.records()) {
        // A record without a symbol is never shown, even when an empty symbol was chosen.
        if (record.symbol() && chosen.contains(*record.symbol()))
            shown.append(_convertCurrencyTo(record, key));
    }
    // quotedCurrencyChanged fires only when the currency changes, not on every re-quote.
    const CurrencyConvertorType before = _displayCurrencies.quotedIn();
    _displayCurrencies.setRecords(shown, display);
    if (display != before)
        emit quotedCurrencyChanged();
}

CurrenciesBoardResponse CurrencyBoardPageController::_convertCurrencyTo(const CurrenciesBoardResponse &item,
                                                                        const QString &key) const
{
    const QList<CurrencyModel> *group = _rateGroups.find(key);
    // The first entry of the group is the reference; a missing or empty group means there is none.
    const CurrencyModel *ref = group && !group->isEmpty() ? &group->first() : nullptr;
    const bool homeUnit = CurrencyBoardListModel::isHomeUnit(item.symbol());

    // In a Kelvo display the home unit reads 1 in all three figures.
    if (homeUnit && ref && ref->symbol() == kelvoSymbol)
        return withEveryPrice(item, 1.0);
    // With no reference, or a Kelvo one, records keep their Kelvo prices.
    if (!ref || ref->symbol() == kelvoSymbol)
        return item;
    // A price that converts to 0 falls into the check below and leaves the record unconverted.
    const double divisor = ref->price().toDouble();
    // A reference priced 0 leaves every record in Kelvo, the Kelvo and rial rows included: they
    // would otherwise claim that the display currency costs nothing.
    if (divisor == 0)
        return item;
    // The home unit's row shows the reference price itself: with a reference of 50000, all three
    // figures read 50000.
    if (homeUnit)
        return withEveryPrice(item, divisor);
    // Other records are divided, nested cash and remittance rates included: 1000000 with a
    // reference of 50000 reads 20.
    return item.copyWith({.price = dividedBy(item.price(), divisor),
                          .buyPrice = dividedBy(item.buyPrice(), divisor),
                          .sellPrice = dividedBy(item.sellPrice(), divisor),
                          .cashs = ratesDividedBy(item.cashs(), divisor),
                          .remittances = ratesDividedBy(item.remittances(), divisor)});
}

void CurrencyBoardPageController::onCurrencyChanged(CurrencyConvertorTypes::CurrencyConvertorType type)
{
    // Sets the choice, saves it, then re-quotes, so the board follows the new currency at once.
    _appController.setSelectedCurrency(type);
    _appController.saveSelectedCurrency(type);
    updateDisplayPricesByCurrency();
}

void CurrencyBoardPageController::showCurrencySelectionDialog()
{
    QStringList shown;
    // The dialog starts from the records actually shown, so a chosen symbol that is missing from
    // the current board does not come checked.
    for (const CurrenciesBoardResponse &record : _displayCurrencies.records())
        shown.append(record.symbol().value_or(QString()));
    emit currencySelectionDialogRequested(shown);
}

void CurrencyBoardPageController::saveCurrencySelection(const QStringList &symbols)
{
    // An empty symbol chooses nothing; saved alone it would leave the board empty for good
    // instead of falling back to the registered records.
    QStringList chosen;
    for (const QString &symbol : symbols) {
        if (!symbol.isEmpty())
            chosen.append(symbol);
    }
    setSelectedSymbols(chosen);
    _saveSelectedSymbols();
    // If nothing valid was chosen, this refills the selection with the registered records and
    // saves again.
    _updateDisplayCurrencies();
    updateDisplayPricesByCurrency();
}

void CurrencyBoardPageController::openCurrencyDetailBottomSheet(const QString &symbol)
{
    if (_displayCurrencies.rowOf(symbol) < 0)
        return;
    // todaySymbol is set and the history is cleared before the sheet is asked for, so it never
    // opens on another symbol's day. isKelvo follows the application's choice, not quotedCurrency.
    loadTodayHistory(symbol);
    emit currencyDetailSheetRequested(symbol, _appController.selectedCurrency() == CurrencyConvertorType::Kelvo);
}

void CurrencyBoardPageController::openCurrencyChartBottomSheet(const QString &symbol)
{
    if (_displayCurrencies.rowOf(symbol) < 0)
        return;
    // For "EUR" the chart asks for "EUR/USD".
    emit currencyChartSheetRequested(symbol, symbol + QStringLiteral("/USD"));
}

QString CurrencyBoardPageController::getCurrentFormattedDateTime() const
{
    // The default locale follows the UI language (Persian digits for Persian).
    return QLocale().toString(_clock(), dateTimePattern);
}

QFuture<void> CurrencyBoardPageController::forgetStoredRates()
{
    // Without a store there is nothing to forget: the future is ready at once and no snackbar is
    // shown.
    if (!_forgetStoredRatesUseCase)
        return QtFuture::makeReadyFuture();
    return Async::then(_forgetStoredRatesUseCase->call(), this, [this](bool forgotten) {
        _notifier.showSnackBar(forgotten ? OwnLocalizations::storedRatesForgotten()
                                         : OwnLocalizations::storeUnavailable());
        // The open sheet's history is cleared only when the store confirms the forgetting.
        if (forgotten && !_todayHistory.isEmpty()) {
            _todayHistory.clear();
            emit todayHistoryChanged();
        }
    });
}

QFuture<void> CurrencyBoardPageController::loadTodayHistory(const QString &symbol)
{
    _todaySymbol = symbol;
    _todayHistory.clear();
    emit todayHistoryChanged();
    // The history is cleared even when no fetch follows, so an empty symbol or a missing use case
    // leaves todayHistory empty.
    if (!_fetchRateHistory || symbol.isEmpty())
        return QtFuture::makeReadyFuture();
    const QDateTime now = _clock();
    // The window runs from the local start of today up to now.
    const QDateTime midnight = now.date().startOfDay();
    return Async::then(_fetchRateHistory->call(symbol, midnight, now), this,
                       [this, symbol](const QList<RateHistoryEntry> &entries) {
                           // A later sheet asked for another symbol in the meantime.
                           if (symbol != _todaySymbol)
                               return;
                           // The history is kept in Kelvo as the service sent it, so it reads in
                           // whole numbers whatever the display currency.
                           const auto text = [](const RateDaySummary::Point &point) {
                               return QVariantMap{
                                   {QStringLiteral("value"), formatNumber(point.value, 0)},
                                   {QStringLiteral("time"), QLocale().toString(point.at, QStringLiteral("HH:mm"))}};
                           };
                           // Maps each caption key to a member pointer; "high" reads buyPrice and
                           // "low" reads sellPrice.
                           const std::pair<const char *, RateDaySummary::Figure> figures[] = {
                               {"price", &RateHistoryEntry::price},
                               {"high", &RateHistoryEntry::buyPrice},
                               {"low", &RateHistoryEntry::sellPrice},
                           };
                           QVariantList rows;
                           for (const auto &[caption, figure] : figures) {
                               // A figure without a summary is left out, so rows can hold fewer
                               // than three maps or none at all.
                               const std::optional<RateDaySummary> day = RateDaySummary::of(entries, figure);
                               if (!day)
                                   continue;
                               rows.append(QVariantMap{{QStringLiteral("caption"), QString::fromLatin1(caption)},
                                                       {QStringLiteral("first"), text(day->first)},
                                                       {QStringLiteral("high"), text(day->high)},
                                                       {QStringLiteral("low"), text(day->low)},
                                                       {QStringLiteral("latest"), text(day->latest)}});
                           }
                           // Replaces the whole list at once; the page gets a single change signal
                           // for it.
                           _todayHistory = rows;
                           emit todayHistoryChanged();
                       });
}
