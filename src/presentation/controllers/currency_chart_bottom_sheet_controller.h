#pragma once

#include "data/model/time_series_request.h"
#include "data/model/time_series_values.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class FetchRateHistoryUseCase;
class FetchTimeSeriesUseCase;
class LoadStoredTimeSeriesUseCase;
class Notifier;
class TimeSeriesResponse;

// The view-model of the chart sheet: one instance serves every sheet the board opens. It fetches
// a currency's hourly candles, keeps them oldest first with the four figures the sheet shows
// (last price, change against the close before, highest high, lowest low), and repeats the last
// request every minute once a fetch has succeeded. Candles and figures always belong to the
// currency of the current request: a request for another currency clears them at once, and an
// answer for a currency no longer asked for is dropped. Closing a sheet leaves data and timer
// alone; only onClose stops the timer. An answer that arrives after the controller is gone
// touches nothing.
class CurrencyChartBottomSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home route's binding.")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // "No Data" in the UI language after a failed fetch; empty otherwise.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    // The candles of the last successful fetch, oldest first, at most the newest
    // TimeSeriesResponse::maxCandles of them: maps of datetime, open, high, low and close.
    Q_PROPERTY(QVariantList candles READ candlesForQml NOTIFY candlesChanged)
    // How many candles there are, without building the list for it.
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candlesChanged)
    // The chart's groups (buildGroups), as a property so that a binding follows the candles.
    Q_PROPERTY(QVariantList groups READ buildGroups NOTIFY candlesChanged)
    Q_PROPERTY(double lastPrice READ lastPrice NOTIFY figuresChanged)
    Q_PROPERTY(double changePercent READ changePercent NOTIFY figuresChanged)
    Q_PROPERTY(double highPrice READ highPrice NOTIFY figuresChanged)
    Q_PROPERTY(double lowPrice READ lowPrice NOTIFY figuresChanged)
    // The figures as the sheet shows them, each with four decimals: the change line ("2.5000٪ ↓",
    // the absolute change, the Arabic percent sign, the arrow), whether it reads as a rise (green),
    // and the three prices.
    Q_PROPERTY(QString changeText READ changeText NOTIFY figuresChanged)
    Q_PROPERTY(bool isRising READ isRising NOTIFY figuresChanged)
    Q_PROPERTY(QString lastPriceText READ lastPriceText NOTIFY figuresChanged)
    Q_PROPERTY(QString highPriceText READ highPriceText NOTIFY figuresChanged)
    Q_PROPERTY(QString lowPriceText READ lowPriceText NOTIFY figuresChanged)
    // While the candles shown are those stored by an earlier run: the time they were received, as
    // the board writes it; empty once this sheet's fetch has answered.
    Q_PROPERTY(QString storedAsOf READ storedAsOf NOTIFY storedAsOfChanged)
    // When the service has no series for the symbol: the stored board prices of the last week,
    // oldest first, as maps of time (ms since the epoch) and price (Kelvo). Empty otherwise.
    Q_PROPERTY(QVariantList historyLine READ historyLine NOTIFY historyLineChanged)

public:
    static constexpr std::chrono::milliseconds defaultRefreshInterval{60'000};
    // What the board asks for: hourly candles of the last 25 hours.
    static inline const QString boardInterval = QStringLiteral("1h");
    static inline const QString boardRange = QStringLiteral("25");

    struct Dependencies
    {
        FetchTimeSeriesUseCase &fetchTimeSeries;
        // Accepted like every controller's; the chart reports a failure in its own box ("No
        // Data") and never as a notification, so nothing is shown through it.
        Notifier &notifier;
        // The stored series and rate history; absent where nothing is kept.
        LoadStoredTimeSeriesUseCase *loadStoredTimeSeries = nullptr;
        FetchRateHistoryUseCase *fetchRateHistory = nullptr;
    };

    // How far back the stored line reaches.
    static constexpr int historyLineDays = 7;

    // Every dependency outlives the controller.
    explicit CurrencyChartBottomSheetController(const Dependencies &dependencies, QObject *parent = nullptr);
    ~CurrencyChartBottomSheetController() override;

    // The period of the automatic refresh (a minute unless a test shortens it).
    void setRefreshInterval(std::chrono::milliseconds interval);

    [[nodiscard]] bool isLoading() const { return _isLoading; }
    [[nodiscard]] QString errorMessage() const { return _errorMessage; }
    [[nodiscard]] const QList<TimeSeriesValues> &candles() const { return _candles; }
    [[nodiscard]] QVariantList candlesForQml() const;
    [[nodiscard]] int candleCount() const { return int(_candles.size()); }
    [[nodiscard]] double lastPrice() const { return _lastPrice; }
    [[nodiscard]] double changePercent() const { return _changePercent; }
    [[nodiscard]] double highPrice() const { return _highPrice; }
    [[nodiscard]] double lowPrice() const { return _lowPrice; }
    [[nodiscard]] QString changeText() const;
    [[nodiscard]] bool isRising() const;
    [[nodiscard]] QString lastPriceText() const;
    [[nodiscard]] QString highPriceText() const;
    [[nodiscard]] QString lowPriceText() const;
    [[nodiscard]] QString storedAsOf() const { return _storedAsOf; }
    [[nodiscard]] QVariantList historyLine() const { return _historyLine; }
    [[nodiscard]] const TimeSeriesRequest &request() const { return _request; }
    [[nodiscard]] bool isRefreshScheduled() const { return _refreshTimer.isActive(); }

    // The sheet calls init on every build: stores the request and fetches it; the fetch's end, as
    // fetchCandles gives it.
    QFuture<void> init(const TimeSeriesRequest &request);
    // The board's request for a time-series symbol ("EUR/USD").
    Q_INVOKABLE QFuture<void> init(const QString &symbol, const QString &interval = boardInterval,
                                   const QString &range = boardRange);

    // Fetches the stored request; finishes once the answer has been applied, and ends cancelled
    // when the controller is gone first.
    Q_INVOKABLE QFuture<void> fetchCandles();

    // One group per candle, oldest first: {x, rising, wick: {fromY, toY}, body: {fromY, toY},
    // label, time, openText, highText, lowText, closeText}. The wick runs from low to high, the
    // body between open and close; `rising` (open not above close) picks green over red; `label`
    // is the candle's hour as two digits and `time` its hour and minute, both on the clerk's
    // clock; the four prices are formatted like the figures. Pixel widths and colours are the
    // chart's, so the controller holds no look.
    Q_INVOKABLE QVariantList buildGroups() const;

    // Lifecycle hook of the route: stops the automatic refresh.
    Q_INVOKABLE void onClose();

    // The candle's hour (0 to 23) as two digits: in the machine's time zone when the service's
    // text carried a zone, as given otherwise.
    [[nodiscard]] static QString hourLabel(const TimeSeriesValues &candle);

signals:
    void isLoadingChanged();
    void errorMessageChanged();
    void candlesChanged();
    void figuresChanged();
    void storedAsOfChanged();
    void historyLineChanged();

private:
    void _loadStoredSeries();
    void _loadHistoryLine();
    void setStoredAsOf(const QString &text);
    void setHistoryLine(QVariantList line);
    void _applyResponse(const TimeSeriesResponse &response);
    void _applyFailure();
    void _startAutoRefresh();
    void setLoading(bool loading);
    void setErrorMessage(const QString &message);
    void setCandles(QList<TimeSeriesValues> candles);
    void setFigures(double lastPrice, double changePercent, double highPrice, double lowPrice);
    [[nodiscard]] static QVariantList groupsOf(const QList<TimeSeriesValues> &candles);

    FetchTimeSeriesUseCase &_fetchTimeSeries;
    LoadStoredTimeSeriesUseCase *_loadStoredTimeSeries;
    FetchRateHistoryUseCase *_fetchRateHistory;

    TimeSeriesRequest _request;
    bool _isLoading = true;
    QString _errorMessage;
    QList<TimeSeriesValues> _candles;
    QVariantList _groups;
    double _lastPrice = 0.0;
    double _changePercent = 0.0;
    double _highPrice = 0.0;
    double _lowPrice = 0.0;
    QString _storedAsOf;
    QVariantList _historyLine;
    // Grows with every init, so a stored answer meant for an earlier sheet is dropped.
    int _generation = 0;
    // This sheet's fetch has answered; stored candles no longer apply.
    bool _answered = false;
    QTimer _refreshTimer;
};
