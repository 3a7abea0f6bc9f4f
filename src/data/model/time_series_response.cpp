#include "data/model/time_series_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

#include <algorithm>
#include <utility>
#include <vector>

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

QList<TimeSeriesValues> TimeSeriesResponse::newestCandles(const QList<TimeSeriesValues> &values, qsizetype limit)
{
    // Each time becomes a number once: comparing two local times converts both at every step. The
    // place in the answer breaks ties, so candles of one time keep their order.
    std::vector<std::pair<qint64, qsizetype>> order;
    order.reserve(size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        order.emplace_back(values.at(i).datetime().toMSecsSinceEpoch(), i);
    const auto first = order.end() - std::clamp<qsizetype>(limit, 0, values.size());
    // Only the kept ones are sorted: the rest need only be known to be older.
    if (first != order.begin())
        std::nth_element(order.begin(), first, order.end());
    std::sort(first, order.end());
    QList<TimeSeriesValues> newest;
    newest.reserve(order.end() - first);
    for (auto at = first; at != order.end(); ++at)
        newest.append(values.at(at->second));
    return newest;
}

TimeSeriesResponse TimeSeriesResponse::withNewestCandles(qsizetype limit) const
{
    Fields fields = _fields;
    if (fields.values)
        fields.values = newestCandles(*fields.values, limit);
    return TimeSeriesResponse(std::move(fields));
}
