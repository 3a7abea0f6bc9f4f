/*
 * A record for one SWIFT directory entry: six optional text fields held in one Fields aggregate,
 * read through const accessors, built from Fields or by fromJson, and compared member by member.
 */
#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// One bank or branch of the SWIFT directory. Every field is optional text.
class SwiftResponse
{
public:
    // Keeping the fields in one aggregate lets a caller build a record with designated
    // initializers and lets equality be defaulted once.
    struct Fields
    {
        std::optional<QString> country;
        std::optional<QString> countryCode;
        std::optional<QString> swiftCode;
        std::optional<QString> bankName;
        std::optional<QString> city;
        std::optional<QString> branch;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    SwiftResponse() = default;
    explicit SwiftResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static SwiftResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<QString> &country() const { return _fields.country; }
    [[nodiscard]] const std::optional<QString> &countryCode() const { return _fields.countryCode; }
    [[nodiscard]] const std::optional<QString> &swiftCode() const { return _fields.swiftCode; }
    [[nodiscard]] const std::optional<QString> &bankName() const { return _fields.bankName; }
    [[nodiscard]] const std::optional<QString> &city() const { return _fields.city; }
    [[nodiscard]] const std::optional<QString> &branch() const { return _fields.branch; }

    // Two records are equal exactly when each of the six optionals matches, absent matching only
    // absent.
    friend bool operator==(const SwiftResponse &, const SwiftResponse &) = default;

private:
    Fields _fields;
};
