#pragma once

#include "core/json/json_decode_error.h"
#include "core/json/json_value.h"
#include "utils/formatters/standard_decimal.h"

// Reads a real from a JSON number or from a text in which "," is the decimal separator
// ("12,5" and "12.5" both give 12.5). A text holding both "," and "." (a thousands separator)
// does not read, nor does a number beyond a double's range. Anything unreadable raises
// JsonDecodeError, so a bad value fails the decoding of the whole answer like any other shape
// mismatch.
//
// Used by the records' decoders only, so it lives beside them (header-only: it is a few lines).
class StringToDoubleConverter
{
public:
    StringToDoubleConverter() = delete;

    [[nodiscard]] static double fromJson(const JsonValue &value)
    {
        if (value.fitsDouble())
            return value.toDouble();
        if (value.isString()) {
            QString text = value.toString();
            text.replace(u',', u'.');
            if (const std::optional<double> number = parseStandardDecimal(text))
                return *number;
        }
        throw JsonDecodeError(QStringLiteral("Invalid double value: ") + value.textForm());
    }

    [[nodiscard]] static JsonValue toJson(double value) { return JsonValue(value); }
};
