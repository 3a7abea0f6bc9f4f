/*
 * Stores eight optional texts in a Fields aggregate; fromJson fills it, toJson writes it back, and
 * the accessors return references into it that stay valid while the object lives.
 */
#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// What the service knows about one bank identification number. Every field is optional text.
class BinResponse
{
public:
    // Public, so a response can be built from designated initializers, in member order, and passed
    // through the explicit constructor.
    struct Fields
    {
        std::optional<QString> bin;
        std::optional<QString> brand;
        std::optional<QString> type;
        std::optional<QString> category;
        std::optional<QString> issuer;
        std::optional<QString> isoCode2;
        std::optional<QString> isoCode3;
        std::optional<QString> country;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    BinResponse() = default;
    // Explicit, so a Fields value never turns into a BinResponse by implicit conversion; the
    // fields are moved in.
    explicit BinResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static BinResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<QString> &bin() const { return _fields.bin; }
    [[nodiscard]] const std::optional<QString> &brand() const { return _fields.brand; }
    [[nodiscard]] const std::optional<QString> &type() const { return _fields.type; }
    [[nodiscard]] const std::optional<QString> &category() const { return _fields.category; }
    [[nodiscard]] const std::optional<QString> &issuer() const { return _fields.issuer; }
    [[nodiscard]] const std::optional<QString> &isoCode2() const { return _fields.isoCode2; }
    [[nodiscard]] const std::optional<QString> &isoCode3() const { return _fields.isoCode3; }
    [[nodiscard]] const std::optional<QString> &country() const { return _fields.country; }

    // Compares the whole Fields: equal only when every text and its presence match.
    friend bool operator==(const BinResponse &, const BinResponse &) = default;

private:
    Fields _fields;
};
