#pragma once

#include "core/json/json_value.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The VAT look-up: a country code, a rate category's wire name and a date range
// ("yyyy-MM-dd"). An absent field is left out of the query altogether.
class VatRequest
{
public:
    struct Fields
    {
        std::optional<QString> country;
        std::optional<QString> type;
        std::optional<QString> minDate;
        std::optional<QString> maxDate;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    VatRequest() = default;
    explicit VatRequest(Fields fields) : _fields(std::move(fields)) { }

    // The present fields only, under their query keys.
    [[nodiscard]] JsonValue toJson() const;
    // "country", "type", "min_date", "max_date", in that order, each only when present.
    [[nodiscard]] QList<std::pair<QString, QString>> toQuery() const;

    [[nodiscard]] const std::optional<QString> &country() const { return _fields.country; }
    [[nodiscard]] const std::optional<QString> &type() const { return _fields.type; }
    [[nodiscard]] const std::optional<QString> &minDate() const { return _fields.minDate; }
    [[nodiscard]] const std::optional<QString> &maxDate() const { return _fields.maxDate; }

    friend bool operator==(const VatRequest &, const VatRequest &) = default;

private:
    Fields _fields;
};
