#include "data/model/tools/vat_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"
#include "data/model/to_string_converter.h"

VatResponse VatResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    return VatResponse(Fields{
        .country = optionalString(json, u"country"),
        .type = optionalString(json, u"type"),
        .rate = optionalReal(json, u"rate"),
        .date = optionalString(json, u"date"),
        .category = optionalString(json, u"category"),
    });
}

JsonValue VatResponse::toJson() const
{
    using JsonWrite::orNull;
    return JsonObject{
        {QStringLiteral("country"), orNull(_fields.country)},
        {QStringLiteral("type"), orNull(_fields.type)},
        {QStringLiteral("rate"), orNull(_fields.rate)},
        {QStringLiteral("date"), orNull(_fields.date)},
        {QStringLiteral("category"), orNull(_fields.category)},
    };
}

std::optional<QString> VatResponse::rateText() const
{
    if (!_fields.rate)
        return std::nullopt;
    return ToStringConverter::fromJson(JsonValue(*_fields.rate));
}
