#pragma once

#include "core/json/json_value.h"

#include <optional>

// Reads any JSON value as text: null gives nothing, true gives "true", a number the text the
// service wrote (5 gives "5", 100000.0 gives "100000.0", and 12345678901234567890 or 1e400
// keep every digit, where a double would change or lose them), a text is kept as it is. For
// fields the service sends in more than one kind, whose text is shown to people.
//
// Used by the records' decoders only, so it lives beside them (see StringToDoubleConverter).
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
