/*
 * Turns a VAT look-up into ordered query pairs, skipping absent fields, and builds the JSON form
 * from that same list, so the two always agree.
 */
#include "data/model/tools/vat_request.h"

QList<std::pair<QString, QString>> VatRequest::toQuery() const
{
    QList<std::pair<QString, QString>> query;
    const std::pair<const char16_t *, const std::optional<QString> *> fields[] = {
        {u"country", &_fields.country},
        {u"type", &_fields.type},
        {u"min_date", &_fields.minDate},
        {u"max_date", &_fields.maxDate},
    };
    for (const auto &[key, value] : fields) {
        // A present but empty string still counts and is sent.
        if (*value)
            query.append({QString::fromUtf16(key), **value});
    }
    return query;
}

JsonValue VatRequest::toJson() const
{
    JsonObject object;
    for (const auto &[key, value] : toQuery())
        object.append(key, value);
    return object;
}
