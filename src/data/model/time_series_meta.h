/*
 * Keeps six optional texts in a Fields aggregate that fromJson fills and toJson writes back under
 * the same keys; each accessor returns a reference into it, valid while the object lives.
 */
#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// What the service says about a time series; the chart does not use it.
class TimeSeriesMeta
{
public:
    // A plain aggregate, so fromJson can build it with designated initializers in declaration
    // order; reordering the members would break those initializers.
    struct Fields
    {
        std::optional<QString> symbol;
        std::optional<QString> interval;
        std::optional<QString> currencyBase;
        std::optional<QString> currencyQuote;
        std::optional<QString> exchange;
        std::optional<QString> type;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    TimeSeriesMeta() = default;
    explicit TimeSeriesMeta(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static TimeSeriesMeta fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<QString> &symbol() const { return _fields.symbol; }
    [[nodiscard]] const std::optional<QString> &interval() const { return _fields.interval; }
    [[nodiscard]] const std::optional<QString> &currencyBase() const { return _fields.currencyBase; }
    [[nodiscard]] const std::optional<QString> &currencyQuote() const { return _fields.currencyQuote; }
    [[nodiscard]] const std::optional<QString> &exchange() const { return _fields.exchange; }
    [[nodiscard]] const std::optional<QString> &type() const { return _fields.type; }

    // Defaulted equality compares the whole Fields, so two metas are equal only when every text
    // and its presence match.
    friend bool operator==(const TimeSeriesMeta &, const TimeSeriesMeta &) = default;

private:
    Fields _fields;
};
