#pragma once

#include "core/json/json_value.h"

#include <QDateTime>

#include <optional>

// One candle. Every key is required. The prices may arrive as numbers or as texts with a
// decimal comma (see StringToDoubleConverter).
class TimeSeriesValues
{
public:
    struct Fields
    {
        QDateTime datetime;
        double open = 0.0;
        double high = 0.0;
        double low = 0.0;
        double close = 0.0;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    TimeSeriesValues() = default;
    explicit TimeSeriesValues(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static TimeSeriesValues fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    // ISO-8601 date and time: "2024-03-01", "2024-03-01 10:00", "2024-03-01T10:00:00.123",
    // each optionally followed by "Z" or an offset such as "+03:30". Without a zone the time
    // is local; with one the result is in UTC. Answers nothing for any other text.
    [[nodiscard]] static std::optional<QDateTime> parseDateTime(const QString &text);

    [[nodiscard]] const QDateTime &datetime() const { return _fields.datetime; }
    [[nodiscard]] double open() const { return _fields.open; }
    [[nodiscard]] double high() const { return _fields.high; }
    [[nodiscard]] double low() const { return _fields.low; }
    [[nodiscard]] double close() const { return _fields.close; }

    friend bool operator==(const TimeSeriesValues &, const TimeSeriesValues &) = default;

private:
    Fields _fields;
};
