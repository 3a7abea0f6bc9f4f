#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// One VAT rate of a member state. The rate is a whole number: a fraction sent by the service
// is cut off toward zero (5.5 reads as 5).
class VatResponse
{
public:
    struct Fields
    {
        std::optional<QString> country;
        std::optional<QString> type;
        std::optional<qint64> rate;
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
    [[nodiscard]] std::optional<qint64> rate() const { return _fields.rate; }
    [[nodiscard]] const std::optional<QString> &date() const { return _fields.date; }
    [[nodiscard]] const std::optional<QString> &category() const { return _fields.category; }

    friend bool operator==(const VatResponse &, const VatResponse &) = default;

private:
    Fields _fields;
};
