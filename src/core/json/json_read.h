#pragma once

#include "core/json/json_decode_error.h"
#include "core/json/json_value.h"

#include <functional>
#include <optional>

// Typed reads of one member of a JSON object, the building blocks of every record's fromJson.
// Keys are matched without regard to case. "Optional" reads answer nothing for a missing or
// null member; every read raises JsonDecodeError for a present value of the wrong kind or a
// number beyond a double's range (1e400), and "required" reads also for a missing or null one.
namespace JsonRead {

[[nodiscard]] const JsonObject &object(const JsonValue &value, QStringView what);

[[nodiscard]] std::optional<QString> optionalString(const JsonObject &object, QStringView key);
[[nodiscard]] QString requiredString(const JsonObject &object, QStringView key);

[[nodiscard]] std::optional<bool> optionalBool(const JsonObject &object, QStringView key);
[[nodiscard]] bool requiredBool(const JsonObject &object, QStringView key);

// Any JSON number, stored as a double.
[[nodiscard]] std::optional<double> optionalReal(const JsonObject &object, QStringView key);
[[nodiscard]] double requiredReal(const JsonObject &object, QStringView key);

// Any JSON number, truncated towards zero.
[[nodiscard]] std::optional<qint64> optionalInteger(const JsonObject &object, QStringView key);
[[nodiscard]] qint64 requiredInteger(const JsonObject &object, QStringView key);

// Any JSON number, kept as it was written.
[[nodiscard]] std::optional<JsonValue> optionalNumber(const JsonObject &object, QStringView key);
[[nodiscard]] JsonValue requiredNumber(const JsonObject &object, QStringView key);

[[nodiscard]] std::optional<JsonObject> optionalObject(const JsonObject &object, QStringView key);
[[nodiscard]] std::optional<JsonArray> optionalArray(const JsonObject &object, QStringView key);

// A list of objects, each decoded by `decode`.
template<typename T>
[[nodiscard]] std::optional<QList<T>> optionalObjectList(const JsonObject &object, QStringView key,
                                                         const std::function<T(const JsonObject &)> &decode)
{
    const std::optional<JsonArray> array = optionalArray(object, key);
    if (!array)
        return std::nullopt;
    QList<T> result;
    result.reserve(array->size());
    for (const JsonValue &element : *array)
        result.append(decode(JsonRead::object(element, key)));
    return result;
}

} // namespace JsonRead
