#pragma once

#include "core/json/json_value.h"

#include <charconv>
#include <cmath>
#include <optional>

// Reads any JSON value as text: null gives nothing, true gives "true", the number 5 gives "5",
// a text is kept as it is. For fields the service sends in more than one kind, whose text is
// shown to people: a real reads as its shortest round-trip digits without an exponent (100000.0
// gives "100000", 0.0001 gives "0.0001"), as a person would write it; the JSON writer's form,
// which keeps "1e-04", is for machines.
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
        if (value.isReal() && std::isfinite(value.toDouble()))
            return plainDecimal(value.toDouble());
        return value.textForm();
    }

    [[nodiscard]] static JsonValue toJson(const std::optional<QString> &value)
    {
        return value ? JsonValue(*value) : JsonValue();
    }

private:
    [[nodiscard]] static QString plainDecimal(double value)
    {
        // Fixed notation without a precision is the shortest that reads back the same; the
        // largest double takes 309 digits.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return QString::fromLatin1(buffer, int(result.ptr - buffer));
    }
};
