#pragma once

#include "core/json/json_value.h"

#include <optional>

// Reads any JSON value as text: null gives nothing, true gives "true", the number 5 gives "5",
// a text is kept as it is. For fields the service sends in more than one kind.
//
// Header-only on purpose: see StringToDoubleConverter.
class ToStringConverter
{
public:
    ToStringConverter() = delete;

    [[nodiscard]] static std::optional<QString> fromJson(const JsonValue &value)
    {
        if (value.isNull())
            return std::nullopt;
        return value.textForm();
    }

    [[nodiscard]] static JsonValue toJson(const std::optional<QString> &value)
    {
        return value ? JsonValue(*value) : JsonValue();
    }
};
