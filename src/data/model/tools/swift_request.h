#pragma once

#include "core/json/json_value.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The SWIFT directory search: any combination of code, bank, city and country. An absent
// criterion is left out of the query altogether.
class SwiftRequest
{
public:
    struct Fields
    {
        std::optional<QString> swift;
        std::optional<QString> bank;
        std::optional<QString> city;
        std::optional<QString> country;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    SwiftRequest() = default;
    explicit SwiftRequest(Fields fields) : _fields(std::move(fields)) { }

    // The present criteria only, under their query keys.
    [[nodiscard]] JsonValue toJson() const;
    // "swift", "bank", "city", "country", in that order, each only when present.
    [[nodiscard]] QList<std::pair<QString, QString>> toQuery() const;

    [[nodiscard]] const std::optional<QString> &swift() const { return _fields.swift; }
    [[nodiscard]] const std::optional<QString> &bank() const { return _fields.bank; }
    [[nodiscard]] const std::optional<QString> &city() const { return _fields.city; }
    [[nodiscard]] const std::optional<QString> &country() const { return _fields.country; }

    friend bool operator==(const SwiftRequest &, const SwiftRequest &) = default;

private:
    Fields _fields;
};
