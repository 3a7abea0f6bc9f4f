/*
 * Maps BinResponse's eight optional texts to and from JSON, renaming only the two ISO code keys
 * between snake_case and camel case.
 */
#include "data/model/tools/bin_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

BinResponse BinResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    // Every key is read with optionalString, in the same order as the Fields members, which
    // designated initializers require.
    return BinResponse(Fields{
        .bin = optionalString(json, u"bin"),
        .brand = optionalString(json, u"brand"),
        .type = optionalString(json, u"type"),
        .category = optionalString(json, u"category"),
        .issuer = optionalString(json, u"issuer"),
        .isoCode2 = optionalString(json, u"iso_code2"),
        .isoCode3 = optionalString(json, u"iso_code3"),
        .country = optionalString(json, u"country"),
    });
}

JsonValue BinResponse::toJson() const
{
    using JsonWrite::orNull;
    // All eight keys are written every time, an absent field as null.
    return JsonObject{
        {QStringLiteral("bin"), orNull(_fields.bin)},
        {QStringLiteral("brand"), orNull(_fields.brand)},
        {QStringLiteral("type"), orNull(_fields.type)},
        {QStringLiteral("category"), orNull(_fields.category)},
        {QStringLiteral("issuer"), orNull(_fields.issuer)},
        {QStringLiteral("iso_code2"), orNull(_fields.isoCode2)},
        {QStringLiteral("iso_code3"), orNull(_fields.isoCode3)},
        {QStringLiteral("country"), orNull(_fields.country)},
    };
}
