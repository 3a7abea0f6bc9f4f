/*
 * Keeps the calculator page's rates and result texts in step with the currencies the use cases
 * deliver and the texts the person types. Currencies arrive first from rates kept by an earlier
 * run, then from each fetch; both go through _applyCurrencies into _currencyMap and the symbol
 * list. updateRate derives the pair's rate from the first price under each symbol, then
 * autoUpdateFields and autoUpdateProfitFields turn the shown texts into result texts.
 * _setupListener ties the three input-text signals to those two methods, so each setter's change
 * signal recomputes. A timer, started only after the first fetch, repeats the fetch through
 * refreshData, guarded by _isRefreshing.
 */
#include "currency_calculator_page_controller.h"

#include "core/async/future_then.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/load_stored_rates_use_case.h"
#include "l10n/app_localizations.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/widgets/common/en_thousands_formatter.h"
#include "utils/extension/string_ex.h"
#include "utils/formatters/format_number.h"
#include "utils/formatters/standard_decimal.h"
#include "utils/notifier.h"

#include <QLocale>
#include <QSettings>

namespace {

// updateRate treats a target equal to either symbol as priced directly by the source's price;
// isKelvoCurrency matches them by containment instead.
const QString kelvoSymbol = QStringLiteral("KELVO");
const QString rialSymbol = QStringLiteral("IRR");
const QString zeroText = QStringLiteral("0");

// A typed or shown number, whatever its digits and grouping; nothing for a text without digits
// (empty, or a lone point).
std::optional<double> readNumber(const QString &text)
{
    return parseStandardDecimal(EnThousandsFormatter::normalize(text));
}

// A typed percentage, read with the digits the amount takes: Persian and Arabic digits and the
// Arabic decimal separator count as their Latin forms, and blanks around it and a closing "%"
// (or the Arabic "٪" of Persian keyboards) are no part of the number. What is left must be a
// plain decimal number; grouping commas are refused, since "2,5" is a German 2.5 as often as a
// 25. Nothing for any other text.
std::optional<double> readPercent(const QString &text)
{
    QString latin = toEnglishDigits(text);
    latin.replace(u'\u066B', u'.');
    // Worked example: " 2.5 % " trims to "2.5 %", the "%" is chopped and the rest trimmed again,
    // leaving "2.5".
    QStringView number = QStringView(latin).trimmed();
    if (number.endsWith(u'%') || number.endsWith(u'\u066A'))
        number = number.chopped(1).trimmed();
    return parseStandardDecimal(number);
}

} // namespace

CurrencyCalculatorPageController::CurrencyCalculatorPageController(const Dependencies &dependencies,
                                                                   QObject *parent)
    : QObject(parent)
    , _fetchCurrenciesUseCase(dependencies.fetchCurrencies)
    , _loadStoredRatesUseCase(dependencies.loadStoredRates)
    , _appController(dependencies.appController)
    , _preferences(dependencies.preferences)
    , _notifier(dependencies.notifier)
{
    // The interval is only set here; the timer does not run until _startAutoRefresh, after the
    // first fetch has finished.
    _refreshTimer.setInterval(defaultRefreshInterval);
    // Each tick starts a refresh and drops the returned future; refreshData itself ignores ticks
    // while one is running.
    connect(&_refreshTimer, &QTimer::timeout, this, [this] { refreshData(); });
}

CurrencyCalculatorPageController::~CurrencyCalculatorPageController() = default;

void CurrencyCalculatorPageController::setRefreshInterval(std::chrono::milliseconds interval)
{
    _refreshTimer.setInterval(interval);
}

void CurrencyCalculatorPageController::init()
{
    _fetchInitialData();
}

void CurrencyCalculatorPageController::onClose()
{
    // Only the schedule stops; a fetch already in flight still finishes and applies its answer.
    _refreshTimer.stop();
}

void CurrencyCalculatorPageController::_fetchInitialData()
{
    // Outside the exchange mode the target is restored from the saved display currency. _tabType
    // starts as Exchange, so the first init skips this.
    if (_tabType != CalculatorCurrencyTabType::Exchange)
        getBaseOn();
    // Listeners are connected before any currencies arrive, so the first rate already recomputes
    // the results. The _listenersSet guard keeps a repeated init from connecting twice, which
    // would run every update twice per change.
    _setupListener();
    // Requested before the fetch and only once per controller; its answer gives way to a fetch
    // that has already delivered.
    _loadStoredRates();
    Async::whenReady(_fetchCurrencies(), this, [this](bool) {
        _applyFirstLoad();
        _startAutoRefresh();
    });
}

void CurrencyCalculatorPageController::_applyFirstLoad()
{
    // Only the first non-empty list sets the default pair; later lists keep the person's choice.
    // USD and EUR are chosen only when present, otherwise from and to stay as they were. The
    // exchange mode's own target starts as the resulting target.
    if (_isFirstLoad && !_currencySymbols.isEmpty()) {
        setFirstLoad(false);
        if (_currencySymbols.contains(QStringLiteral("USD")))
            setFromCurrency(QStringLiteral("USD"));
        if (_currencySymbols.contains(QStringLiteral("EUR")))
            setToCurrency(QStringLiteral("EUR"));
        setExchangeToCurrency(_toCurrency);
    }
    // Runs on every call, so a later list still refreshes the rate and results.
    updateRate();
}

void CurrencyCalculatorPageController::_loadStoredRates()
{
    if (!_loadStoredRatesUseCase || _storedRatesRequested)
        return;
    _storedRatesRequested = true;
    Async::whenReady(_loadStoredRatesUseCase->call(), this, [this](const StoredRates &stored) {
        // Stored rates arriving after this run's rates would overwrite fresher ones, so they are
        // dropped.
        if (_ratesReceived)
            return;
        // The board's grouped rates have the same shape; a run that never opened the calculator
        // still leaves those.
        const auto &kept = stored.calculatorCurrencies ? stored.calculatorCurrencies : stored.boardRateGroups;
        if (!kept)
            return;
        _applyCurrencies(kept->value);
        // A non-empty time marks the shown rates as those of an earlier run; a successful fetch
        // clears it.
        setStoredRatesTime(QLocale().toString(kept->receivedAt, QStringLiteral("yyyy/MM/dd - HH:mm")));
        _applyFirstLoad();
    });
}

void CurrencyCalculatorPageController::setStoredRatesTime(const QString &text)
{
    if (text == _storedRatesTime)
        return;
    _storedRatesTime = text;
    emit storedRatesTimeChanged();
}

QFuture<bool> CurrencyCalculatorPageController::_fetchCurrencies()
{
    setLoading(true);
    return Async::then(_fetchCurrenciesUseCase.call(), this, [this](const ApiResult<CurrencyGroupMap> &result) {
        if (result.isFailure()) {
            // On failure the map keeps what it held, so stored or earlier rates stay in use; the
            // result is still true, so refreshData shows no second message.
            _notifier.showSnackBar(result.error().displayMessage());
        } else {
            // Set before applying, so a stored answer still pending ignores itself.
            _ratesReceived = true;
            setStoredRatesTime(QString());
            _applyCurrencies(result.value());
        }
        setLoading(false);
        return true;
    });
}

void CurrencyCalculatorPageController::_applyCurrencies(const CurrencyGroupMap &map)
{
    QStringList symbols;
    // Symbols with an empty rate list are left out of both the list and the map. _currencyMap is
    // not cleared here, so a symbol missing from a later answer leaves the list but keeps its old
    // rates in the map.
    for (const auto &[symbol, rates] : map) {
        if (rates.isEmpty())
            continue;
        symbols.append(symbol);
        _currencyMap.insert(symbol, rates);
    }
    setCurrencySymbols(symbols);
    updateRate();
}

QFuture<void> CurrencyCalculatorPageController::refreshData()
{
    // A ready future lets callers await a skipped tick like a finished one.
    if (_isRefreshing)
        return QtFuture::makeReadyFuture();
    setRefreshing(true);
    // A fetch that ends without an outcome (its request cancelled, or broken by an exception
    // rather than ending in a failure value) must still release the guard, or no tick would
    // refresh again. onCanceled only turns that end into a value; the controller is reached
    // through Async alone. (Qt 6.4's then()/onFailed() misread a cancelled parent, so neither is
    // used here.)
    QFuture<bool> fetched = _fetchCurrencies().onCanceled([] { return false; });
    // completed is false only when onCanceled turned a cancelled fetch into a value; a failure
    // value already showed its own message.
    return Async::then(fetched, this, [this](bool completed) {
        setRefreshing(false);
        if (!completed)
            _notifier.showSnackBar(AppLocalizations::of().refreshError());
    });
}

void CurrencyCalculatorPageController::_setupListener()
{
    if (_listenersSet)
        return;
    _listenersSet = true;
    connect(this, &CurrencyCalculatorPageController::amountTextChanged, this,
            &CurrencyCalculatorPageController::autoUpdateFields);
    connect(this, &CurrencyCalculatorPageController::profitPercentTextChanged, this,
            &CurrencyCalculatorPageController::autoUpdateProfitFields);
    connect(this, &CurrencyCalculatorPageController::desiredRateTextChanged, this,
            &CurrencyCalculatorPageController::autoUpdateFields);
}

void CurrencyCalculatorPageController::_startAutoRefresh()
{
    // start() restarts a running timer: every build begins a full period again.
    _refreshTimer.start();
}

std::optional<double> CurrencyCalculatorPageController::_currentPrice(const QString &symbol) const
{
    // Only the first entry under a symbol sets its price.
    const QList<CurrencyModel> *rates = _currencyMap.find(symbol);
    if (!rates || rates->isEmpty())
        return std::nullopt;
    return rates->first().current().toDouble();
}

bool CurrencyCalculatorPageController::isKelvoCurrency() const
{
    return _toCurrency.contains(kelvoSymbol) || _toCurrency.contains(rialSymbol);
}

void CurrencyCalculatorPageController::updateRate()
{
    const QString source = _fromCurrency;
    // Outside the exchange mode the target is the display currency saved under
    // savedCurrencyTypeKey, not _toCurrency.
    const QString target = _tabType == CalculatorCurrencyTabType::Exchange
        ? _toCurrency
        : _preferences.value(KelvoAppController::savedCurrencyTypeKey).toString();

    // Prices are quoted in the Kelvo: p is what one unit of the source costs, so a Kelvo target
    // takes p itself and any other target p / q.
    std::optional<double> derived;
    int decimals = 0;
    if (const std::optional<double> p = _currentPrice(source)) {
        // A Kelvo or rial target keeps decimals at 0, so the price is shown as a whole number.
        if (target == kelvoSymbol || target == rialSymbol) {
            derived = *p;
        } else if (const std::optional<double> q = _currentPrice(target); q && *q != 0) {
            // Worked example: USD at 60000 and EUR at 65000 give 60000 / 65000, shown with 8
            // decimals as 0.92307692.
            derived = *p / *q;
            decimals = 8;
        }
    }

    std::pair<QString, QString> pair{source, target};
    if (derived) {
        _rate = derived;
        _ratePair = std::move(pair);
        setRateText(formatNumber(*derived, decimals));
    } else if (_ratePair != pair) {
        // A pair that cannot be priced must not show the previous pair's rate under its names;
        // only the same pair keeps its last rate through an answer that prices it at zero.
        _rate.reset();
        _ratePair = std::move(pair);
        setRateText(zeroText);
    }

    // Without a manual rate the desired-rate field mirrors the shown rate. Its change signal
    // already runs autoUpdateFields through the listener, and the next line runs it again for the
    // case where the text did not change.
    if (!_manualRateEnabled)
        setDesiredRateText(_rateText);
    autoUpdateFields();
}

void CurrencyCalculatorPageController::autoUpdateFields()
{
    // The rate as shown, so the result is what a person re-computing it from the screen gets.
    const std::optional<double> r = _rate ? readNumber(_rateText) : std::nullopt;
    const std::optional<double> m = readNumber(_desiredRateText);
    const std::optional<double> a = readNumber(_amountText);
    // A readable amount and desired rate with the manual switch on win; otherwise the derived rate
    // is used, or "0" when either the rate or the amount is missing.
    if (a && m && _manualRateEnabled)
        setResultText(formatNumber(*a * *m, _amountDecimals()));
    else if (!r || !a)
        setResultText(zeroText);
    else
        setResultText(formatNumber(*a * *r, _amountDecimals()));

    if (_profitEnabled)
        autoUpdateProfitFields();
}

void CurrencyCalculatorPageController::autoUpdateProfitFields()
{
    // The chip's value applies only while the typed text is blank.
    double percent = _selectedProfitPercent;
    bool invalid = false;
    if (!_profitPercentText.trimmed().isEmpty()) {
        // A text that does not read as a number gives no margin at all: the results of the
        // margin in force before it was typed must not stay on screen as if they were its own.
        const std::optional<double> typed = readPercent(_profitPercentText);
        invalid = !typed;
        // An unreadable text counts as 0%, so the profit rate equals the base rate.
        percent = typed.value_or(0.0);
    }
    setProfitPercentInvalid(invalid);
    // On false the profit result is not recomputed: either applyMargin already zeroed it or an
    // unreadable desired rate left it as it was.
    if (!applyMargin(percent))
        return;

    const std::optional<double> pr = readNumber(_profitRateText);
    const std::optional<double> a = readNumber(_amountText);
    if (!pr || !a)
        setProfitResultText(zeroText);
    else
        setProfitResultText(formatNumber(*a * *pr, _amountDecimals()));
}

bool CurrencyCalculatorPageController::applyMargin(double percent)
{
    std::optional<double> base;
    if (_rate)
        base = parseStandardDecimal(QString(_rateText).remove(u','));
    // A non-empty manual rate replaces the derived base; when it does not read, nothing is
    // changed.
    if (_manualRateEnabled && !_desiredRateText.isEmpty()) {
        base = readNumber(_desiredRateText);
        if (!base)
            return false;
    }
    if (!base) {
        setProfitRateText(zeroText);
        setProfitResultText(zeroText);
        return false;
    }
    // Buy lowers the rate; Exchange and Sell raise it. Worked example: a base of 60000 at 3% gives
    // 58200 for Buy and 61800 for Sell.
    const double factor = _tabType == CalculatorCurrencyTabType::Buy ? 1 - percent / 100 : 1 + percent / 100;
    setProfitRateText(formatNumber(*base * factor, _rateDecimals()));
    return true;
}

void CurrencyCalculatorPageController::onFromCurrencyChanged(const QString &symbol)
{
    if (symbol.isEmpty())
        return;
    setFromCurrency(symbol);
    updateRate();
}

void CurrencyCalculatorPageController::onToCurrencyChanged(const QString &symbol)
{
    if (symbol.isEmpty())
        return;
    setToCurrency(symbol);
    setExchangeToCurrency(symbol);
    updateRate();
}

void CurrencyCalculatorPageController::onSwapCurrency()
{
    const QString from = _fromCurrency;
    setFromCurrency(_toCurrency);
    setToCurrency(from);
    updateRate();
}

void CurrencyCalculatorPageController::onCurrencyChanged(CurrencyConvertorTypes::CurrencyConvertorType type)
{
    _appController.setSelectedCurrency(type);
    setToCurrency(CurrencyConvertorTypes::symbolCode(type));
    // saveBaseOn runs updateRate, which already recomputes the fields; the next call repeats that.
    saveBaseOn();
    autoUpdateFields();
}

void CurrencyCalculatorPageController::onChangeSwitch(bool current)
{
    setProfitEnabled(!current);
    // Every toggle clears the chip, so a re-enabled margin starts from the typed text or 0%.
    setSelectedProfitPercent(0.0);
    if (_profitEnabled)
        autoUpdateProfitFields();
}

void CurrencyCalculatorPageController::onManualRateChangeSwitch(bool current)
{
    // Only the flag changes and no listener follows it; the results follow on the next edit or
    // rate update.
    setManualRateEnabled(!current);
}

void CurrencyCalculatorPageController::handleTabChanged(int index)
{
    // Index 0 is Buy, 1 is Exchange and any other index is Sell. Leaving Exchange restores the
    // saved display currency, and entering it restores its own target.
    if (index == 0) {
        setTabType(CalculatorCurrencyTabType::Buy);
        getBaseOn();
    } else if (index == 1) {
        setTabType(CalculatorCurrencyTabType::Exchange);
        setToCurrency(_exchangeToCurrency);
    } else {
        setTabType(CalculatorCurrencyTabType::Sell);
        getBaseOn();
    }
    updateRate();
    autoUpdateFields();
}

void CurrencyCalculatorPageController::onProfitPercentEdited(const QString &text)
{
    // Cleared first: when the new text is blank, the listener's recompute falls back to the chip,
    // which must already be 0.
    setSelectedProfitPercent(0.0);
    setProfitPercentText(text);
}

void CurrencyCalculatorPageController::onProfitChipSelected(double percent)
{
    // Clearing the text fires the listener with the old chip still set; the explicit call
    // afterwards applies the new chip.
    setProfitPercentText(QString());
    setSelectedProfitPercent(percent);
    autoUpdateProfitFields();
}

QStringList CurrencyCalculatorPageController::buildReportTabs() const
{
    const AppLocalizations table = AppLocalizations::of();
    return {CalculatorCurrencyTabTypes::localizedName(CalculatorCurrencyTabType::Buy, table),
            CalculatorCurrencyTabTypes::localizedName(CalculatorCurrencyTabType::Exchange, table),
            CalculatorCurrencyTabTypes::localizedName(CalculatorCurrencyTabType::Sell, table)};
}

QString CurrencyCalculatorPageController::percentLabel(double percent)
{
    // Worked example: 3.0 becomes "3.0" and then "3%", while 0.5 stays "0.5%".
    return QString::number(percent, 'f', 1).remove(QStringLiteral(".0")) + u'%';
}

void CurrencyCalculatorPageController::getBaseOn()
{
    const QVariant stored = _preferences.value(KelvoAppController::savedCurrencyDropDownTypeKey);
    // No saved value, or a name fromName does not recognise, leaves the target unchanged.
    if (!stored.isValid())
        return;
    if (const auto type = CurrencyConvertorTypes::fromName(stored.toString())) {
        _appController.setSelectedCurrency(*type);
        setToCurrency(CurrencyConvertorTypes::symbolCode(*type));
    }
}

void CurrencyCalculatorPageController::saveBaseOn()
{
    // Both keys are written: the type's name, which getBaseOn reads back, and the target symbol,
    // which updateRate reads outside the exchange mode.
    _preferences.setValue(KelvoAppController::savedCurrencyDropDownTypeKey,
                          CurrencyConvertorTypes::name(_appController.selectedCurrency()));
    _preferences.setValue(KelvoAppController::savedCurrencyTypeKey, _toCurrency);
    updateRate();
}

QVariantList CurrencyCalculatorPageController::profitPercentagesForQml() const
{
    QVariantList list;
    for (const double percent : _profitPercentages)
        list.append(percent);
    return list;
}

// Setters: each returns early when the value is unchanged, so a listener runs only on a change.

void CurrencyCalculatorPageController::setAmountText(const QString &text)
{
    if (text == _amountText)
        return;
    _amountText = text;
    // The listener connected in _setupListener recomputes the results on this signal.
    emit amountTextChanged();
}

void CurrencyCalculatorPageController::setProfitPercentText(const QString &text)
{
    if (text == _profitPercentText)
        return;
    _profitPercentText = text;
    // The listener recomputes the margin fields on this signal.
    emit profitPercentTextChanged();
}

void CurrencyCalculatorPageController::setDesiredRateText(const QString &text)
{
    if (text == _desiredRateText)
        return;
    _desiredRateText = text;
    // The listener recomputes the results on this signal, including the change updateRate makes
    // when it mirrors the rate.
    emit desiredRateTextChanged();
}

void CurrencyCalculatorPageController::setSelectedProfitPercent(double percent)
{
    if (percent == _selectedProfitPercent)
        return;
    _selectedProfitPercent = percent;
    emit selectedProfitPercentChanged();
}

void CurrencyCalculatorPageController::setTabType(CalculatorCurrencyTabType type)
{
    if (type == _tabType)
        return;
    _tabType = type;
    emit tabTypeChanged();
}

void CurrencyCalculatorPageController::setCurrencySymbols(const QStringList &symbols)
{
    if (symbols == _currencySymbols)
        return;
    _currencySymbols = symbols;
    emit currencySymbolsChanged();
}

void CurrencyCalculatorPageController::setLoading(bool loading)
{
    if (loading == _isLoading)
        return;
    _isLoading = loading;
    emit isLoadingChanged();
}

void CurrencyCalculatorPageController::setRefreshing(bool refreshing)
{
    if (refreshing == _isRefreshing)
        return;
    _isRefreshing = refreshing;
    emit isRefreshingChanged();
}

void CurrencyCalculatorPageController::setFromCurrency(const QString &symbol)
{
    if (symbol == _fromCurrency)
        return;
    _fromCurrency = symbol;
    emit fromCurrencyChanged();
}

void CurrencyCalculatorPageController::setToCurrency(const QString &symbol)
{
    if (symbol == _toCurrency)
        return;
    _toCurrency = symbol;
    emit toCurrencyChanged();
}

void CurrencyCalculatorPageController::setExchangeToCurrency(const QString &symbol)
{
    if (symbol == _exchangeToCurrency)
        return;
    _exchangeToCurrency = symbol;
    emit exchangeToCurrencyChanged();
}

void CurrencyCalculatorPageController::setRateText(const QString &text)
{
    if (text == _rateText)
        return;
    _rateText = text;
    emit rateTextChanged();
}

void CurrencyCalculatorPageController::setResultText(const QString &text)
{
    if (text == _resultText)
        return;
    _resultText = text;
    emit resultTextChanged();
}

void CurrencyCalculatorPageController::setProfitEnabled(bool enabled)
{
    if (enabled == _profitEnabled)
        return;
    _profitEnabled = enabled;
    emit profitEnabledChanged();
}

void CurrencyCalculatorPageController::setManualRateEnabled(bool enabled)
{
    if (enabled == _manualRateEnabled)
        return;
    _manualRateEnabled = enabled;
    emit manualRateEnabledChanged();
}

void CurrencyCalculatorPageController::setFirstLoad(bool firstLoad)
{
    if (firstLoad == _isFirstLoad)
        return;
    _isFirstLoad = firstLoad;
    emit isFirstLoadChanged();
}

void CurrencyCalculatorPageController::setProfitPercentInvalid(bool invalid)
{
    if (invalid == _profitPercentInvalid)
        return;
    _profitPercentInvalid = invalid;
    emit profitPercentInvalidChanged();
}

void CurrencyCalculatorPageController::setProfitRateText(const QString &text)
{
    if (text == _profitRateText)
        return;
    _profitRateText = text;
    emit profitRateTextChanged();
}

void CurrencyCalculatorPageController::setProfitResultText(const QString &text)
{
    if (text == _profitResultText)
        return;
    _profitResultText = text;
    emit profitResultTextChanged();
}
