#pragma once

#include "data/model/time_series_meta.h"
#include "data/model/time_series_values.h"

#include <QList>

// The time-series answer: the candles in whatever order the service sent them.
class TimeSeriesResponse
{
public:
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

    friend bool operator==(const TimeSeriesResponse &, const TimeSeriesResponse &) = default;

private:
    Fields _fields;
};
