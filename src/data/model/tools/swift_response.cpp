/*
 * Maps SwiftResponse's six optional texts to and from JSON under snake_case keys such as
 * "swift_code" and "bank_name".
 */
#include "data/model/tools/swift_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

SwiftResponse SwiftResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    // No key is required: each goes through optionalString, in Fields member order as designated
    // initializers demand.
    return SwiftResponse(Fields{
        .country = optionalString(json, u"country"),
        .countryCode = optionalString(json, u"country_code"),
        .swiftCode = optionalString(json, u"swift_code"),
        .bankName = optionalString(json, u"bank_name"),
        .city = optionalString(json, u"city"),
        .branch = optionalString(json, u"branch"),
    });
}

JsonValue SwiftResponse::toJson() const
{
    using JsonWrite::orNull;
    // Unlike SwiftRequest::toJson, this writes all six keys, an absent field as null.
    return JsonObject{
        {QStringLiteral("country"), orNull(_fields.country)},
        {QStringLiteral("country_code"), orNull(_fields.countryCode)},
        {QStringLiteral("swift_code"), orNull(_fields.swiftCode)},
        {QStringLiteral("bank_name"), orNull(_fields.bankName)},
        {QStringLiteral("city"), orNull(_fields.city)},
        {QStringLiteral("branch"), orNull(_fields.branch)},
    };
}
