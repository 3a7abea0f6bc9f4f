#include "data/model/time_series_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

TimeSeriesResponse TimeSeriesResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    std::optional<TimeSeriesMeta> meta;
    if (const std::optional<JsonObject> object = optionalObject(json, u"meta"))
        meta = TimeSeriesMeta::fromJson(*object);
    return TimeSeriesResponse(Fields{
        .meta = std::move(meta),
        .values = optionalObjectList<TimeSeriesValues>(json, u"values", &TimeSeriesValues::fromJson),
        .status = optionalString(json, u"status"),
    });
}

JsonValue TimeSeriesResponse::toJson() const
{
    return JsonObject{
        {QStringLiteral("meta"), _fields.meta ? _fields.meta->toJson() : JsonValue()},
        {QStringLiteral("values"), JsonWrite::orNull(_fields.values)},
        {QStringLiteral("status"), JsonWrite::orNull(_fields.status)},
    };
}
