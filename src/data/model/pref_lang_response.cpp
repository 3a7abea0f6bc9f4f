/*
 * Decodes and encodes PrefLangResponse: both keys are read as optional texts, and both are written
 * back, a missing one as null, so toJson always emits "lang" and "currency".
 */
#include "data/model/pref_lang_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

PrefLangResponse PrefLangResponse::fromJson(const JsonObject &json)
{
    return PrefLangResponse(Fields{
        .lang = JsonRead::optionalString(json, u"lang"),
        .currency = JsonRead::optionalString(json, u"currency"),
    });
}

JsonValue PrefLangResponse::toJson() const
{
    return JsonObject{
        {QStringLiteral("lang"), JsonWrite::orNull(_fields.lang)},
        {QStringLiteral("currency"), JsonWrite::orNull(_fields.currency)},
    };
}
