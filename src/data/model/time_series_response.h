#pragma once

#include "data/model/time_series_meta.h"
#include "data/model/time_series_values.h"

#include <QList>

// The time-series answer: the candles in whatever order the service sent them.
class TimeSeriesResponse
{
public:
    // The most candles of one answer anything keeps: the sheet asks for 25 hours, and a chart a
    // thousand pixels wide still gives each of 240 candles a body and a gap. A service that
    // answers a hundred thousand would otherwise hold the window and its memory.
    static constexpr qsizetype maxCandles = 240;

    struct Fields
    {
        std::optional<TimeSeriesMeta> meta;
        std::optional<QList<TimeSeriesValues>> values;
        std::optional<QString> status;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    TimeSeriesResponse() = default;
    explicit TimeSeriesResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static TimeSeriesResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<TimeSeriesMeta> &meta() const { return _fields.meta; }
    [[nodiscard]] const std::optional<QList<TimeSeriesValues>> &values() const { return _fields.values; }
    [[nodiscard]] const std::optional<QString> &status() const { return _fields.status; }

    // The newest `limit` candles of `values`, oldest first; candles of one time keep the order
    // they came in.
    [[nodiscard]] static QList<TimeSeriesValues> newestCandles(const QList<TimeSeriesValues> &values,
                                                               qsizetype limit = maxCandles);
    // This answer with only its newest candles, oldest first (a missing list stays missing).
    [[nodiscard]] TimeSeriesResponse withNewestCandles(qsizetype limit = maxCandles) const;

    friend bool operator==(const TimeSeriesResponse &, const TimeSeriesResponse &) = default;

private:
    Fields _fields;
};
