/*
 * Decodes and encodes IbanResponse: seven keys are optional texts, and "valid" goes through
 * ToStringConverter because the service may send it as a boolean or a text.
 */
#include "data/model/tools/iban_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"
#include "data/model/to_string_converter.h"

IbanResponse IbanResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    // "valid" alone uses ToStringConverter: null leaves it absent, true becomes "true", and a text
    // is kept unchanged.
    return IbanResponse(Fields{
        .iban = optionalString(json, u"iban"),
        .bankName = optionalString(json, u"bank_name"),
        .accountNumber = optionalString(json, u"account_number"),
        .bankCode = optionalString(json, u"bank_code"),
        .country = optionalString(json, u"country"),
        .checksum = optionalString(json, u"checksum"),
        .valid = ToStringConverter::fromJson(json.value(u"valid")),
        .bban = optionalString(json, u"bban"),
    });
}

JsonValue IbanResponse::toJson() const
{
    using JsonWrite::orNull;
    // "valid" is written back as text, so a boolean true received comes out as the string "true".
    return JsonObject{
        {QStringLiteral("iban"), orNull(_fields.iban)},
        {QStringLiteral("bank_name"), orNull(_fields.bankName)},
        {QStringLiteral("account_number"), orNull(_fields.accountNumber)},
        {QStringLiteral("bank_code"), orNull(_fields.bankCode)},
        {QStringLiteral("country"), orNull(_fields.country)},
        {QStringLiteral("checksum"), orNull(_fields.checksum)},
        {QStringLiteral("valid"), ToStringConverter::toJson(_fields.valid)},
        {QStringLiteral("bban"), orNull(_fields.bban)},
    };
}
