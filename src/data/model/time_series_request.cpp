/*
 * Turns a TimeSeriesRequest into JSON, which keeps every key, or into query pairs, which keep only
 * the present values.
 */
#include "data/model/time_series_request.h"

#include "data/model/json_write.h"

JsonValue TimeSeriesRequest::toJson() const
{
    using JsonWrite::orNull;
    return JsonObject{
        {QStringLiteral("symbol"), orNull(_fields.symbol)},
        {QStringLiteral("interval"), orNull(_fields.interval)},
        {QStringLiteral("range"), orNull(_fields.range)},
    };
}

QList<std::pair<QString, QString>> TimeSeriesRequest::toQuery() const
{
    QList<std::pair<QString, QString>> query;
    // An empty but present text is still appended; only an absent value is skipped.
    if (_fields.symbol)
        query.append({QStringLiteral("symbol"), *_fields.symbol});
    if (_fields.interval)
        query.append({QStringLiteral("interval"), *_fields.interval});
    if (_fields.range)
        query.append({QStringLiteral("range"), *_fields.range});
    return query;
}
