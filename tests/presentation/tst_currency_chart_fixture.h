#pragma once

#include "data/model/time_series_response.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "support/fake_finance_api_repository.h"
#include "support/recording_notifier.h"

#include <QList>
#include <QString>

#include <memory>

// The chart controller on the fake repository, with a notifier that records anything shown.
struct ChartFixture
{
    ChartFixture()
        : chart(std::make_unique<CurrencyChartBottomSheetController>(
              CurrencyChartBottomSheetController::Dependencies{useCase, notifier}))
    {
    }

    FakeFinanceApiRepository repository;
    FetchTimeSeriesUseCase useCase{&repository};
    RecordingNotifier notifier;
    std::unique_ptr<CurrencyChartBottomSheetController> chart;
};

// Candles and answers for the tables.
namespace ChartData {

// One candle at `when` (ISO 8601, as the service writes it).
inline TimeSeriesValues candle(const QString &when, double open, double high, double low, double close)
{
    return TimeSeriesValues({.datetime = TimeSeriesValues::parseDateTime(when).value(),
                             .open = open, .high = high, .low = low, .close = close});
}

// A candle per close, an hour apart from 00:00 UTC, each with a high 1 above and a low 1 below.
inline QList<TimeSeriesValues> hourly(const QList<double> &closes)
{
    QList<TimeSeriesValues> values;
    for (int i = 0; i < closes.size(); ++i) {
        const double close = closes.at(i);
        const QDateTime when = QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC).addSecs(3600LL * i);
        values.append(TimeSeriesValues({.datetime = when, .open = close, .high = close + 1, .low = close - 1,
                                        .close = close}));
    }
    return values;
}

inline TimeSeriesResponse answer(const QList<TimeSeriesValues> &values)
{
    return TimeSeriesResponse({.values = values});
}

} // namespace ChartData
