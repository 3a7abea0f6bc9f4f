/*
 * Decodes, encodes and queries the grouped-currencies map, which keeps its groups in a list of
 * key/rates pairs for order and a hash from key to list position for lookup. insert is the only
 * path here that adds to both, so they stay in step. fromJson feeds every JSON member through
 * insert, find resolves a key through the hash and then indexes the list, and value builds on
 * find.
 */
#include "data/model/currency_group_map.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

CurrencyGroupMap CurrencyGroupMap::fromJson(const JsonObject &json)
{
    CurrencyGroupMap map;
    map._entries.reserve(json.size());
    map._index.reserve(json.size());
    for (const auto &[key, value] : json) {
        // A single non-list member stops decoding of the whole map; the message names the key and
        // the kind found.
        if (!value.isArray())
            throw JsonDecodeError(QStringLiteral("\"%1\": expected list, found %2")
                                      .arg(key, QLatin1String(JsonValue::typeName(value.type()))));
        const JsonArray &array = value.toArray();
        QList<CurrencyModel> rates;
        rates.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            try {
                rates.append(CurrencyModel::fromJson(JsonRead::object(array[i], key)));
            } catch (const JsonDecodeError &error) {
                // Element errors are rethrown with key and index prefixed, e.g. a bad third rate
                // under "USD" gives "USD"[2]: followed by the inner message.
                throw JsonDecodeError(QStringLiteral("\"%1\"[%2]: %3").arg(key).arg(i).arg(error.message()));
            }
        }
        map.insert(key, std::move(rates));
    }
    return map;
}

JsonValue CurrencyGroupMap::toJson() const
{
    JsonObject object;
    object.reserve(_entries.size());
    // Walking _entries rather than the hash writes the groups in their stored order.
    for (const auto &[key, rates] : _entries)
        object.append(key, JsonWrite::records(rates));
    return object;
}

void CurrencyGroupMap::insert(const QString &key, QList<CurrencyModel> rates)
{
    // An existing key keeps its position and only its rates are swapped, so neither the order nor
    // _index changes.
    if (const auto found = _index.constFind(key); found != _index.cend()) {
        _entries[*found].second = std::move(rates);
        return;
    }
    // The list size taken before appending is the new entry's position.
    _index.insert(key, _entries.size());
    _entries.append({key, std::move(rates)});
}

const QList<CurrencyModel> *CurrencyGroupMap::find(const QString &key) const
{
    const auto found = _index.constFind(key);
    // The pointer points into _entries and may become invalid once the map is changed.
    return found != _index.cend() ? &_entries[*found].second : nullptr;
}

QList<CurrencyModel> CurrencyGroupMap::value(const QString &key) const
{
    const QList<CurrencyModel> *rates = find(key);
    return rates ? *rates : QList<CurrencyModel>();
}

QStringList CurrencyGroupMap::keys() const
{
    QStringList result;
    result.reserve(_entries.size());
    for (const Entry &entry : _entries)
        result.append(entry.first);
    return result;
}
