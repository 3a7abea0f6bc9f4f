#pragma once

#include "core/json/json_value.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Which candles to fetch: symbol ("EUR/USD"), interval ("1h") and range ("25").
class TimeSeriesRequest
{
public:
    struct Fields
    {
        std::optional<QString> symbol;
        std::optional<QString> interval;
        std::optional<QString> range;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    TimeSeriesRequest() = default;
    explicit TimeSeriesRequest(Fields fields) : _fields(std::move(fields)) { }

    // All three keys, a missing value as null.
    [[nodiscard]] JsonValue toJson() const;
    // The query in the order symbol, interval, range; a missing value is left out rather than
    // sent as an empty or "null" text.
    [[nodiscard]] QList<std::pair<QString, QString>> toQuery() const;

    [[nodiscard]] const std::optional<QString> &symbol() const { return _fields.symbol; }
    [[nodiscard]] const std::optional<QString> &interval() const { return _fields.interval; }
    [[nodiscard]] const std::optional<QString> &range() const { return _fields.range; }

    friend bool operator==(const TimeSeriesRequest &, const TimeSeriesRequest &) = default;

private:
    Fields _fields;
};
