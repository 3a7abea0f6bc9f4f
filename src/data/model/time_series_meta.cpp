/*
 * Converts TimeSeriesMeta to and from JSON, mapping the snake_case keys "currency_base" and
 * "currency_quote" onto the camel-case fields.
 */
#include "data/model/time_series_meta.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

TimeSeriesMeta TimeSeriesMeta::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    // All six keys go through optionalString; none is read with a required reader, as the candle's
    // datetime is.
    return TimeSeriesMeta(Fields{
        .symbol = optionalString(json, u"symbol"),
        .interval = optionalString(json, u"interval"),
        .currencyBase = optionalString(json, u"currency_base"),
        .currencyQuote = optionalString(json, u"currency_quote"),
        .exchange = optionalString(json, u"exchange"),
        .type = optionalString(json, u"type"),
    });
}

JsonValue TimeSeriesMeta::toJson() const
{
    using JsonWrite::orNull;
    // Writes all six keys every time, an absent field as null, so the object's shape does not
    // depend on what was received.
    return JsonObject{
        {QStringLiteral("symbol"), orNull(_fields.symbol)},
        {QStringLiteral("interval"), orNull(_fields.interval)},
        {QStringLiteral("currency_base"), orNull(_fields.currencyBase)},
        {QStringLiteral("currency_quote"), orNull(_fields.currencyQuote)},
        {QStringLiteral("exchange"), orNull(_fields.exchange)},
        {QStringLiteral("type"), orNull(_fields.type)},
    };
}
