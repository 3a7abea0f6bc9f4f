/*
 * Builds the SWIFT search query from a key table, and derives the JSON form from that same query.
 */
#include "data/model/tools/swift_request.h"

QList<std::pair<QString, QString>> SwiftRequest::toQuery() const
{
    QList<std::pair<QString, QString>> query;
    const std::pair<const char16_t *, const std::optional<QString> *> criteria[] = {
        {u"swift", &_fields.swift},
        {u"bank", &_fields.bank},
        {u"city", &_fields.city},
        {u"country", &_fields.country},
    };
    for (const auto &[key, value] : criteria) {
        // The outer dereference reaches the optional, the second its text; a present empty text is
        // still sent.
        if (*value)
            query.append({QString::fromUtf16(key), **value});
    }
    return query;
}

JsonValue SwiftRequest::toJson() const
{
    JsonObject object;
    for (const auto &[key, value] : toQuery())
        object.append(key, value);
    return object;
}
