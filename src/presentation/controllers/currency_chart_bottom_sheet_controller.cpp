#include "currency_chart_bottom_sheet_controller.h"

#include "core/async/future_then.h"
#include "data/model/time_series_response.h"
#include "domain/usecase/fetch_rate_history_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "domain/usecase/load_stored_time_series_use_case.h"
#include "l10n/app_localizations.h"
#include "utils/formatters/format_number.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int figureDecimals = 4;

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

QVariantMap span(double fromY, double toY)
{
    return {{QStringLiteral("fromY"), fromY}, {QStringLiteral("toY"), toY}};
}

// The candle's time on the clerk's clock. A time the service sent with a zone is an instant, kept
// in UTC, and is shown in the machine's zone; one sent without a zone is shown as it was given.
QTime shownTime(const TimeSeriesValues &candle)
{
    const QDateTime &when = candle.datetime();
    return (when.timeSpec() == Qt::LocalTime ? when : when.toLocalTime()).time();
}

} // namespace

CurrencyChartBottomSheetController::CurrencyChartBottomSheetController(const Dependencies &dependencies,
                                                                       QObject *parent)
    : QObject(parent)
    , _fetchTimeSeries(dependencies.fetchTimeSeries)
    , _loadStoredTimeSeries(dependencies.loadStoredTimeSeries)
    , _fetchRateHistory(dependencies.fetchRateHistory)
{
    _refreshTimer.setInterval(defaultRefreshInterval);
    connect(&_refreshTimer, &QTimer::timeout, this, [this] { fetchCandles(); });
}

CurrencyChartBottomSheetController::~CurrencyChartBottomSheetController() = default;

void CurrencyChartBottomSheetController::setRefreshInterval(std::chrono::milliseconds interval)
{
    _refreshTimer.setInterval(interval);
}

QFuture<void> CurrencyChartBottomSheetController::init(const TimeSeriesRequest &request)
{
    // Figures and candles belong to one currency: a sheet for another one starts empty, so its
    // header never stands over the previous currency's prices while the fetch runs. A new fetch of
    // the same currency keeps what is shown until its answer.
    if (request.symbol() != _request.symbol()) {
        setErrorMessage(QString());
        setCandles({});
        setFigures(0.0, 0.0, 0.0, 0.0);
    }
    _request = request;
    ++_generation;
    _answered = false;
    setStoredAsOf(QString());
    setHistoryLine({});
    _loadStoredSeries();
    return fetchCandles();
}

void CurrencyChartBottomSheetController::_loadStoredSeries()
{
    if (!_loadStoredTimeSeries || !_request.symbol())
        return;
    Async::whenReady(_loadStoredTimeSeries->call(*_request.symbol()), this,
                     [this, generation = _generation](const StoredTimeSeries &stored) {
                         if (generation != _generation || _answered || !stored)
                             return;
                         _applyResponse(stored->value);
                         if (!_candles.isEmpty())
                             setStoredAsOf(QLocale().toString(stored->receivedAt,
                                                              QStringLiteral("yyyy/MM/dd - HH:mm")));
                     });
}

void CurrencyChartBottomSheetController::_loadHistoryLine()
{
    if (!_fetchRateHistory || !_request.symbol())
        return;
    // The board keeps its records under their own symbol; the chart asks for "<symbol>/USD".
    const QString boardSymbol = _request.symbol()->section(u'/', 0, 0);
    const QDateTime now = QDateTime::currentDateTime();
    Async::whenReady(_fetchRateHistory->call(boardSymbol, now.addDays(-historyLineDays), now), this,
                     [this, generation = _generation](const QList<RateHistoryEntry> &entries) {
                         if (generation != _generation || !_candles.isEmpty())
                             return;
                         QVariantList line;
                         for (const RateHistoryEntry &entry : entries) {
                             if (entry.price)
                                 line.append(QVariantMap{{QStringLiteral("time"), entry.receivedAt.toMSecsSinceEpoch()},
                                                         {QStringLiteral("price"), *entry.price}});
                         }
                         setHistoryLine(line);
                     });
}

void CurrencyChartBottomSheetController::setStoredAsOf(const QString &text)
{
    if (text == _storedAsOf)
        return;
    _storedAsOf = text;
    emit storedAsOfChanged();
}

void CurrencyChartBottomSheetController::setHistoryLine(QVariantList line)
{
    if (line.isEmpty() && _historyLine.isEmpty())
        return;
    _historyLine = std::move(line);
    emit historyLineChanged();
}

QFuture<void> CurrencyChartBottomSheetController::init(const QString &symbol, const QString &interval,
                                                       const QString &range)
{
    return init(TimeSeriesRequest({.symbol = symbol, .interval = interval, .range = range}));
}

QFuture<void> CurrencyChartBottomSheetController::fetchCandles()
{
    setLoading(true);
    setErrorMessage(QString());
    return Async::then(_fetchTimeSeries.call(_request), this,
                       [this, asked = _request](const ApiResult<TimeSeriesResponse> &result) {
                           // An answer for a currency whose sheet has since given way to another
                           // one would put its prices under the other's name; the fetch of the
                           // request now shown ends the loading.
                           if (asked.symbol() != _request.symbol())
                               return;
                           if (result.isSuccess()) {
                               _answered = true;
                               setStoredAsOf(QString());
                               _applyResponse(result.value());
                               _startAutoRefresh();
                           } else if (_storedAsOf.isEmpty()) {
                               // An answer that did not decode arrives here too: the data chain
                               // has logged it, and the sheet shows "No Data" like any failure.
                               _applyFailure();
                           }
                           // Stored candles stay, with their time, when the service fails.
                           if (_candles.isEmpty())
                               _loadHistoryLine();
                           else
                               setHistoryLine({});
                           setLoading(false);
                       });
}

void CurrencyChartBottomSheetController::_applyResponse(const TimeSeriesResponse &response)
{
    // The repository keeps only the newest candles of an answer; a series stored by an earlier
    // run, or another source, is cut here too, so the sheet never builds more than it can draw.
    setCandles(TimeSeriesResponse::newestCandles(response.values().value_or(QList<TimeSeriesValues>())));
    if (_candles.isEmpty()) {
        setFigures(0.0, 0.0, 0.0, 0.0);
        return;
    }

    const double last = _candles.last().close();
    double change = 0.0;
    if (_candles.size() >= 2) {
        const double previous = _candles.at(_candles.size() - 2).close();
        if (previous != 0.0)
            change = (last - previous) / previous * 100.0;
    }
    double high = -std::numeric_limits<double>::infinity();
    double low = std::numeric_limits<double>::infinity();
    for (const TimeSeriesValues &candle : std::as_const(_candles)) {
        high = std::max(high, candle.high());
        low = std::min(low, candle.low());
    }
    setFigures(last, change, finiteOrZero(high), finiteOrZero(low));
}

void CurrencyChartBottomSheetController::_applyFailure()
{
    // The failure's own message is not shown; the running timer, if any, keeps running so a
    // later tick can bring the chart back.
    setErrorMessage(AppLocalizations::of().noData());
    setCandles({});
    setFigures(0.0, 0.0, 0.0, 0.0);
}

void CurrencyChartBottomSheetController::_startAutoRefresh()
{
    // start() restarts a running timer: the next refresh is a full period after this fetch.
    _refreshTimer.start();
}

void CurrencyChartBottomSheetController::onClose()
{
    _refreshTimer.stop();
}

QVariantList CurrencyChartBottomSheetController::buildGroups() const
{
    return _groups;
}

QVariantList CurrencyChartBottomSheetController::groupsOf(const QList<TimeSeriesValues> &candles)
{
    QVariantList groups;
    groups.reserve(candles.size());
    for (qsizetype i = 0; i < candles.size(); ++i) {
        const TimeSeriesValues &candle = candles.at(i);
        groups.append(QVariantMap{
            {QStringLiteral("x"), int(i)},
            {QStringLiteral("rising"), candle.open() <= candle.close()},
            {QStringLiteral("wick"), span(candle.low(), candle.high())},
            {QStringLiteral("body"), span(std::min(candle.open(), candle.close()),
                                          std::max(candle.open(), candle.close()))},
            {QStringLiteral("label"), hourLabel(candle)},
            {QStringLiteral("time"), shownTime(candle).toString(QStringLiteral("HH:mm"))},
            {QStringLiteral("openText"), formatNumber(candle.open(), figureDecimals)},
            {QStringLiteral("highText"), formatNumber(candle.high(), figureDecimals)},
            {QStringLiteral("lowText"), formatNumber(candle.low(), figureDecimals)},
            {QStringLiteral("closeText"), formatNumber(candle.close(), figureDecimals)},
        });
    }
    return groups;
}

QString CurrencyChartBottomSheetController::hourLabel(const TimeSeriesValues &candle)
{
    return QStringLiteral("%1").arg(shownTime(candle).hour(), 2, 10, QLatin1Char('0'));
}

QVariantList CurrencyChartBottomSheetController::candlesForQml() const
{
    QVariantList list;
    list.reserve(_candles.size());
    for (const TimeSeriesValues &candle : _candles) {
        list.append(QVariantMap{
            {QStringLiteral("datetime"), candle.datetime()},
            {QStringLiteral("open"), candle.open()},
            {QStringLiteral("high"), candle.high()},
            {QStringLiteral("low"), candle.low()},
            {QStringLiteral("close"), candle.close()},
        });
    }
    return list;
}

bool CurrencyChartBottomSheetController::isRising() const
{
    // A change that is not a number compares false, so it reads as a fall.
    return _changePercent >= 0.0;
}

QString CurrencyChartBottomSheetController::changeText() const
{
    return formatNumber(std::fabs(_changePercent), figureDecimals) + QStringLiteral("٪ ")
        + (isRising() ? QStringLiteral("↑") : QStringLiteral("↓"));
}

QString CurrencyChartBottomSheetController::lastPriceText() const
{
    return formatNumber(_lastPrice, figureDecimals);
}

QString CurrencyChartBottomSheetController::highPriceText() const
{
    return formatNumber(_highPrice, figureDecimals);
}

QString CurrencyChartBottomSheetController::lowPriceText() const
{
    return formatNumber(_lowPrice, figureDecimals);
}

void CurrencyChartBottomSheetController::setLoading(bool loading)
{
    if (_isLoading == loading)
        return;
    _isLoading = loading;
    emit isLoadingChanged();
}

void CurrencyChartBottomSheetController::setErrorMessage(const QString &message)
{
    if (_errorMessage == message)
        return;
    _errorMessage = message;
    emit errorMessageChanged();
}

void CurrencyChartBottomSheetController::setCandles(QList<TimeSeriesValues> candles)
{
    if (_candles == candles)
        return;
    _candles = std::move(candles);
    // Built once per change: every binding that reads the groups gets the same list.
    _groups = groupsOf(_candles);
    emit candlesChanged();
}

void CurrencyChartBottomSheetController::setFigures(double lastPrice, double changePercent, double highPrice,
                                                    double lowPrice)
{
    if (lastPrice == _lastPrice && changePercent == _changePercent && highPrice == _highPrice
        && lowPrice == _lowPrice) {
        return;
    }
    _lastPrice = lastPrice;
    _changePercent = changePercent;
    _highPrice = highPrice;
    _lowPrice = lowPrice;
    emit figuresChanged();
}
