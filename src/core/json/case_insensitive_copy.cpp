#include "core/json/case_insensitive_copy.h"

#include <QHash>

namespace {

JsonObject copyObject(const JsonObject &source)
{
    JsonObject result;
    result.reserve(source.size());
    QHash<QString, qsizetype> positions; // lower-case key -> index in result
    positions.reserve(source.size());
    QList<std::pair<QString, JsonValue>> members;
    members.reserve(source.size());
    for (const auto &[key, value] : source) {
        const QString folded = key.toLower();
        const auto found = positions.constFind(folded);
        if (found != positions.cend()) {
            members[*found].second = caseInsensitiveCopy(value);
        } else {
            positions.insert(folded, members.size());
            members.append({key, caseInsensitiveCopy(value)});
        }
    }
    for (auto &[key, value] : members)
        result.append(std::move(key), std::move(value));
    return result;
}

} // namespace

JsonValue caseInsensitiveCopy(const JsonValue &value)
{
    if (value.isObject())
        return JsonValue(copyObject(value.toObject()));
    if (value.isArray()) {
        const JsonArray &source = value.toArray();
        // Lists of objects (the rows of an answer) are copied; a list of anything else is data.
        // Objects found later in a list that starts with another kind stay as they are.
        if (source.isEmpty() || !source.first().isObject())
            return value;
        JsonArray result;
        result.reserve(source.size());
        for (const JsonValue &element : source)
            result.append(element.isObject() ? caseInsensitiveCopy(element) : element);
        return JsonValue(std::move(result));
    }
    return value;
}
