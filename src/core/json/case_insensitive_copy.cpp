#include "core/json/case_insensitive_copy.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

#include <optional>

namespace {

// The copy of `value`, or nothing when `value` already is its own copy. Values are immutable and
// shared, so an answer without case-variant keys (the usual one) is returned as it is instead of
// being rebuilt allocation by allocation.
std::optional<JsonValue> copied(const JsonValue &value);

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A hash of the key's lower-case form, computed without allocating for ASCII keys.
quint64 lowerCaseHash(const QString &key)
{
    quint64 hash = 14695981039346656037ULL; // FNV-1a
    if (isAscii(key)) {
        for (const QChar c : key) {
            char16_t u = c.unicode();
            if (u >= u'A' && u <= u'Z')
                u += u'a' - u'A';
            hash = (hash ^ u) * 1099511628211ULL;
        }
        return hash;
    }
    for (const QChar c : key.toLower())
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
    return hash;
}

bool hasKeyVariants(const JsonObject &object)
{
    // Keys are merged when their lower-case forms are equal. Candidates are found by hash, so
    // the usual answer (no two keys alike) costs one pass over the keys and no allocation.
    QVarLengthArray<std::pair<quint64, const QString *>, 32> hashes;
    hashes.reserve(object.size());
    for (const auto &member : object)
        hashes.append({lowerCaseHash(member.first), &member.first});
    std::sort(hashes.begin(), hashes.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Within a run of equal hashes every pair is compared: a collision must not hide a match.
    for (qsizetype start = 0; start < hashes.size();) {
        qsizetype end = start + 1;
        while (end < hashes.size() && hashes[end].first == hashes[start].first)
            ++end;
        for (qsizetype i = start + 1; i < end; ++i) {
            for (qsizetype j = start; j < i; ++j) {
                if (hashes[i].second->toLower() == hashes[j].second->toLower())
                    return true;
            }
        }
        start = end;
    }
    return false;
}

JsonObject mergedObject(const JsonObject &source)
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

std::optional<JsonValue> copiedObject(const JsonObject &source)
{
    if (hasKeyVariants(source))
        return JsonValue(mergedObject(source));
    // Rebuilt only from the first member whose value changes.
    std::optional<JsonObject> rebuilt;
    for (auto member = source.begin(); member != source.end(); ++member) {
        const std::optional<JsonValue> value = copied(member->second);
        if (value && !rebuilt) {
            rebuilt.emplace();
            rebuilt->reserve(source.size());
            for (auto earlier = source.begin(); earlier != member; ++earlier)
                rebuilt->append(earlier->first, earlier->second);
        }
        if (rebuilt)
            rebuilt->append(member->first, value ? *value : member->second);
    }
    if (!rebuilt)
        return std::nullopt;
    return JsonValue(std::move(*rebuilt));
}

std::optional<JsonValue> copiedArray(const JsonArray &source)
{
    // Lists of objects (the rows of an answer) are copied; a list of anything else is data.
    // Objects found later in a list that starts with another kind stay as they are.
    if (source.isEmpty() || !source.first().isObject())
        return std::nullopt;
    std::optional<JsonArray> rebuilt;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const JsonValue &element = source[i];
        const std::optional<JsonValue> value = element.isObject() ? copied(element) : std::nullopt;
        if (value && !rebuilt) {
            rebuilt.emplace();
            rebuilt->reserve(source.size());
            rebuilt->append(source.mid(0, i));
        }
        if (rebuilt)
            rebuilt->append(value ? *value : element);
    }
    if (!rebuilt)
        return std::nullopt;
    return JsonValue(std::move(*rebuilt));
}

std::optional<JsonValue> copied(const JsonValue &value)
{
    if (value.isObject())
        return copiedObject(value.toObject());
    if (value.isArray())
        return copiedArray(value.toArray());
    return std::nullopt;
}

} // namespace

JsonValue caseInsensitiveCopy(const JsonValue &value)
{
    std::optional<JsonValue> copy = copied(value);
    return copy ? std::move(*copy) : value;
}
