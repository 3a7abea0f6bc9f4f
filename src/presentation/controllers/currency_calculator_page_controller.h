#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/model/currency_group_map.h"
#include "presentation/controllers/calculator_currency_tab_type.h"
#include "presentation/controllers/kelvo_app_controller.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>
#include <utility>

class FetchCurrenciesUseCase;
class LoadStoredRatesUseCase;
class Notifier;
class QSettings;

// The view-model of the calculator tab: converts an amount between two currencies at the rates of
// the Finance API (or at a rate typed by hand) in three modes, and applies a profit margin. Every
// figure is a text made by formatNumber and every typed text is read back through
// EnThousandsFormatter::normalize, so what the page shows is exactly what was computed. The three
// input texts live here (not in the fields) because the controller rewrites them and listens to
// them. Everything runs on the UI thread; an answer that arrives after the controller is gone
// touches nothing.
class CurrencyCalculatorPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home route's binding.")

    Q_PROPERTY(CalculatorCurrencyTabTypes::CalculatorCurrencyTabType tabType READ tabType NOTIFY tabTypeChanged)
    // The symbols the currency lists offer, in the order the service sent them.
    Q_PROPERTY(QStringList currencySymbols READ currencySymbols NOTIFY currencySymbolsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    // The texts of the amount, percentage and desired-rate fields, as typed (grouping included).
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString profitPercentText READ profitPercentText WRITE setProfitPercentText NOTIFY profitPercentTextChanged)
    Q_PROPERTY(QString desiredRateText READ desiredRateText WRITE setDesiredRateText NOTIFY desiredRateTextChanged)
    // The quick-choice percentages, in chip order.
    Q_PROPERTY(QVariantList profitPercentages READ profitPercentagesForQml CONSTANT)
    Q_PROPERTY(QString fromCurrency READ fromCurrency NOTIFY fromCurrencyChanged)
    Q_PROPERTY(QString toCurrency READ toCurrency NOTIFY toCurrencyChanged)
    // The exchange mode's own target, kept while the other modes show the display currency.
    Q_PROPERTY(QString exchangeToCurrency READ exchangeToCurrency NOTIFY exchangeToCurrencyChanged)
    Q_PROPERTY(QString rateText READ rateText NOTIFY rateTextChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultTextChanged)
    Q_PROPERTY(bool profitEnabled READ profitEnabled NOTIFY profitEnabledChanged)
    Q_PROPERTY(bool manualRateEnabled READ manualRateEnabled NOTIFY manualRateEnabledChanged)
    Q_PROPERTY(bool isFirstLoad READ isFirstLoad NOTIFY isFirstLoadChanged)
    // The chip in force; 0 when none is.
    Q_PROPERTY(double selectedProfitPercent READ selectedProfitPercent WRITE setSelectedProfitPercent
                   NOTIFY selectedProfitPercentChanged)
    // The typed percentage does not read as a number: the field shows its error and the margin
    // results are those without a margin.
    Q_PROPERTY(bool profitPercentInvalid READ profitPercentInvalid NOTIFY profitPercentInvalidChanged)
    Q_PROPERTY(QString profitRateText READ profitRateText NOTIFY profitRateTextChanged)
    Q_PROPERTY(QString profitResultText READ profitResultText NOTIFY profitResultTextChanged)
    // When the rates in use are those of an earlier run: the time they were received, as the
    // board writes it; empty once this run's rates have arrived.
    Q_PROPERTY(QString storedRatesTime READ storedRatesTime NOTIFY storedRatesTimeChanged)
    // The display currency (selectedCurrency) and the language and theme whose change rebuilds
    // the page.
    Q_PROPERTY(KelvoAppController *appController READ appController CONSTANT)

public:
    static constexpr std::chrono::milliseconds defaultRefreshInterval{60'000};

    struct Dependencies
    {
        FetchCurrenciesUseCase &fetchCurrencies;
        KelvoAppController &appController;
        // Holds the display currency under the application controller's two keys.
        QSettings &preferences;
        Notifier &notifier;
        // The rates of earlier runs, used until the first answer; absent where none are kept.
        LoadStoredRatesUseCase *loadStoredRates = nullptr;
    };

    // Every dependency outlives the controller.
    explicit CurrencyCalculatorPageController(const Dependencies &dependencies, QObject *parent = nullptr);
    ~CurrencyCalculatorPageController() override;

    // The period of the automatic refresh (a minute unless a test shortens it).
    void setRefreshInterval(std::chrono::milliseconds interval);

    [[nodiscard]] CalculatorCurrencyTabType tabType() const { return _tabType; }
    [[nodiscard]] QStringList currencySymbols() const { return _currencySymbols; }
    [[nodiscard]] const CurrencyGroupMap &currencyMap() const { return _currencyMap; }
    [[nodiscard]] std::optional<double> rate() const { return _rate; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }
    [[nodiscard]] bool isRefreshing() const { return _isRefreshing; }
    [[nodiscard]] bool isRefreshScheduled() const { return _refreshTimer.isActive(); }
    [[nodiscard]] QString amountText() const { return _amountText; }
    void setAmountText(const QString &text);
    [[nodiscard]] QString profitPercentText() const { return _profitPercentText; }
    void setProfitPercentText(const QString &text);
    [[nodiscard]] QString desiredRateText() const { return _desiredRateText; }
    void setDesiredRateText(const QString &text);
    [[nodiscard]] const QList<double> &profitPercentages() const { return _profitPercentages; }
    [[nodiscard]] QString fromCurrency() const { return _fromCurrency; }
    [[nodiscard]] QString toCurrency() const { return _toCurrency; }
    [[nodiscard]] QString exchangeToCurrency() const { return _exchangeToCurrency; }
    [[nodiscard]] QString rateText() const { return _rateText; }
    [[nodiscard]] QString resultText() const { return _resultText; }
    [[nodiscard]] bool profitEnabled() const { return _profitEnabled; }
    [[nodiscard]] bool manualRateEnabled() const { return _manualRateEnabled; }
    [[nodiscard]] bool isFirstLoad() const { return _isFirstLoad; }
    [[nodiscard]] double selectedProfitPercent() const { return _selectedProfitPercent; }
    void setSelectedProfitPercent(double percent);
    [[nodiscard]] bool profitPercentInvalid() const { return _profitPercentInvalid; }
    [[nodiscard]] QString profitRateText() const { return _profitRateText; }
    [[nodiscard]] QString profitResultText() const { return _profitResultText; }
    [[nodiscard]] KelvoAppController *appController() const { return &_appController; }
    [[nodiscard]] QString storedRatesTime() const { return _storedRatesTime; }

    // Runs on every build of the page: re-fetches the currencies (served from the repository's
    // cache while fresh), sets the default pair on the first list, and restarts the refresh.
    Q_INVOKABLE void init();
    // The timer's refresh; a tick while one is running does nothing. Finishes when it has ended.
    QFuture<void> refreshData();
    // Cancels the refresh; the controller's route is closing.
    void onClose();

    // Derives the rate of the current pair from the prices and refreshes every result.
    Q_INVOKABLE void updateRate();
    Q_INVOKABLE void autoUpdateFields();
    Q_INVOKABLE void autoUpdateProfitFields();
    // Sets profitRateText from the base rate and `percent`; true when it did, so the received
    // amount at that rate follows. A desired rate that does not read as a number leaves both
    // margin texts as they were; no rate at all shows both as "0".
    bool applyMargin(double percent);
    // True for a Kelvo (or rial) target: whole numbers everywhere.
    [[nodiscard]] bool isKelvoCurrency() const;

    // The page's inputs. An empty symbol or an absent type is "nothing chosen" and changes nothing.
    Q_INVOKABLE void onFromCurrencyChanged(const QString &symbol);
    Q_INVOKABLE void onToCurrencyChanged(const QString &symbol);
    Q_INVOKABLE void onSwapCurrency();
    Q_INVOKABLE void onCurrencyChanged(CurrencyConvertorTypes::CurrencyConvertorType type);
    // The switches hand over the state shown before the tap; the new state is its negation.
    Q_INVOKABLE void onChangeSwitch(bool current);
    Q_INVOKABLE void onManualRateChangeSwitch(bool current);
    Q_INVOKABLE void handleTabChanged(int index);
    // The person edited the percentage: the chip choice goes, then the margin follows the text.
    Q_INVOKABLE void onProfitPercentEdited(const QString &text);
    // A chip was chosen: the typed percentage goes and the chip's value is in force.
    Q_INVOKABLE void onProfitChipSelected(double percent);
    // The tab labels, in tab order (buy, exchange, sell), in the language in force.
    Q_INVOKABLE QStringList buildReportTabs() const;
    // A chip's label: one decimal, without ".0", then "%" (0.5%, 3%).
    Q_INVOKABLE static QString percentLabel(double percent);

    // The display currency kept in the preferences: read when leaving the exchange mode, written
    // when the person chooses another one here.
    void getBaseOn();
    void saveBaseOn();

signals:
    void tabTypeChanged();
    void currencySymbolsChanged();
    void isLoadingChanged();
    void isRefreshingChanged();
    void amountTextChanged();
    void profitPercentTextChanged();
    void desiredRateTextChanged();
    void fromCurrencyChanged();
    void toCurrencyChanged();
    void exchangeToCurrencyChanged();
    void rateTextChanged();
    void resultTextChanged();
    void profitEnabledChanged();
    void manualRateEnabledChanged();
    void isFirstLoadChanged();
    void selectedProfitPercentChanged();
    void profitPercentInvalidChanged();
    void profitRateTextChanged();
    void profitResultTextChanged();
    void storedRatesTimeChanged();

private:
    void _fetchInitialData();
    // The first list of currencies, whether stored or fetched: the default pair, then a rate.
    void _applyFirstLoad();
    void _loadStoredRates();
    void setStoredRatesTime(const QString &text);
    // True once the answer has been applied or shown; ends cancelled when the request ended
    // without an answer or the controller is gone.
    QFuture<bool> _fetchCurrencies();
    void _setupListener();
    void _startAutoRefresh();
    void _applyCurrencies(const CurrencyGroupMap &map);
    // The price of the first rate under `symbol`, or nothing when the map holds no such symbol.
    [[nodiscard]] std::optional<double> _currentPrice(const QString &symbol) const;
    [[nodiscard]] int _amountDecimals() const { return isKelvoCurrency() ? 0 : 4; }
    [[nodiscard]] int _rateDecimals() const { return isKelvoCurrency() ? 0 : 8; }
    [[nodiscard]] QVariantList profitPercentagesForQml() const;

    void setTabType(CalculatorCurrencyTabType type);
    void setCurrencySymbols(const QStringList &symbols);
    void setLoading(bool loading);
    void setRefreshing(bool refreshing);
    void setFromCurrency(const QString &symbol);
    void setToCurrency(const QString &symbol);
    void setExchangeToCurrency(const QString &symbol);
    void setRateText(const QString &text);
    void setResultText(const QString &text);
    void setProfitEnabled(bool enabled);
    void setManualRateEnabled(bool enabled);
    void setFirstLoad(bool firstLoad);
    void setProfitPercentInvalid(bool invalid);
    void setProfitRateText(const QString &text);
    void setProfitResultText(const QString &text);

    FetchCurrenciesUseCase &_fetchCurrenciesUseCase;
    LoadStoredRatesUseCase *_loadStoredRatesUseCase;
    KelvoAppController &_appController;
    QSettings &_preferences;
    Notifier &_notifier;

    CalculatorCurrencyTabType _tabType = CalculatorCurrencyTabType::Exchange;
    QStringList _currencySymbols;
    CurrencyGroupMap _currencyMap;
    std::optional<double> _rate;
    // The source and target the held rate was derived for: a refresh of the same pair that
    // cannot price it keeps the rate, any other pair must not show it.
    std::optional<std::pair<QString, QString>> _ratePair;
    bool _isLoading = false;
    bool _isRefreshing = false;
    QString _storedRatesTime;
    bool _storedRatesRequested = false;
    // This run's rates have arrived; stored ones no longer apply.
    bool _ratesReceived = false;
    QString _amountText;
    QString _profitPercentText;
    QString _desiredRateText;
    const QList<double> _profitPercentages{0.5, 1.5, 3.0, 5.0, 7.0};
    QString _fromCurrency;
    QString _toCurrency;
    QString _exchangeToCurrency;
    QString _rateText = QStringLiteral("0");
    QString _resultText = QStringLiteral("0");
    bool _profitEnabled = false;
    bool _manualRateEnabled = false;
    bool _isFirstLoad = true;
    double _selectedProfitPercent = 0.0;
    bool _profitPercentInvalid = false;
    QString _profitRateText = QStringLiteral("0");
    QString _profitResultText = QStringLiteral("0");
    bool _listenersSet = false;
    QTimer _refreshTimer;
};
