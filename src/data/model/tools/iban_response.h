#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// The service's verdict on one account number and what it derived from it. Every field is an
// optional text; "valid" arrives as a boolean or a text and is kept in its text form.
class IbanResponse
{
public:
    struct Fields
    {
        std::optional<QString> iban;
        std::optional<QString> bankName;
        std::optional<QString> accountNumber;
        std::optional<QString> bankCode;
        std::optional<QString> country;
        std::optional<QString> checksum;
        std::optional<QString> valid;
        std::optional<QString> bban;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    IbanResponse() = default;
    explicit IbanResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static IbanResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<QString> &iban() const { return _fields.iban; }
    [[nodiscard]] const std::optional<QString> &bankName() const { return _fields.bankName; }
    [[nodiscard]] const std::optional<QString> &accountNumber() const { return _fields.accountNumber; }
    [[nodiscard]] const std::optional<QString> &bankCode() const { return _fields.bankCode; }
    [[nodiscard]] const std::optional<QString> &country() const { return _fields.country; }
    [[nodiscard]] const std::optional<QString> &checksum() const { return _fields.checksum; }
    [[nodiscard]] const std::optional<QString> &valid() const { return _fields.valid; }
    [[nodiscard]] const std::optional<QString> &bban() const { return _fields.bban; }

    friend bool operator==(const IbanResponse &, const IbanResponse &) = default;

private:
    Fields _fields;
};
