#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// One VAT rate of a member state. The rate is kept as the service wrote it, fraction included:
// member states levy rates such as 5.5 % and 25.5 %, and a card reading 5 or 25 would be wrong.
class VatResponse
{
public:
    struct Fields
    {
        std::optional<QString> country;
        std::optional<QString> type;
        std::optional<JsonValue> rate; // a number
        std::optional<QString> date;
        std::optional<QString> category;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    VatResponse() = default;
    explicit VatResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static VatResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<QString> &country() const { return _fields.country; }
    [[nodiscard]] const std::optional<QString> &type() const { return _fields.type; }
    [[nodiscard]] std::optional<double> rate() const;
    // The rate as people write it, with the service's digits: "21" for a whole rate, "5.5" with
    // its fraction, never with trailing zeros or an exponent; nothing when the service sent none.
    [[nodiscard]] std::optional<QString> rateText() const;
    [[nodiscard]] const std::optional<QString> &date() const { return _fields.date; }
    [[nodiscard]] const std::optional<QString> &category() const { return _fields.category; }

    friend bool operator==(const VatResponse &, const VatResponse &) = default;

private:
    Fields _fields;
};
