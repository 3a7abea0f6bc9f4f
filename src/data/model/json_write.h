#pragma once

#include "core/json/json_value.h"

#include <QList>

#include <optional>

// Helpers for the records' toJson: an absent field is written as null.
namespace JsonWrite {

template<typename T>
[[nodiscard]] JsonValue orNull(const std::optional<T> &value)
{
    return value ? JsonValue(*value) : JsonValue();
}

// A list of records, each in its own JSON form.
template<typename Record>
[[nodiscard]] JsonValue records(const QList<Record> &list)
{
    JsonArray array;
    array.reserve(list.size());
    for (const Record &record : list)
        array.append(record.toJson());
    return array;
}

template<typename Record>
[[nodiscard]] JsonValue orNull(const std::optional<QList<Record>> &list)
{
    return list ? records(*list) : JsonValue();
}

} // namespace JsonWrite
