/*
 * Holds the two optional texts in a Fields aggregate that fromJson fills with designated
 * initializers; the accessors hand out references into it, valid while the object lives.
 */
#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// The service's proposal for a first run: a language code and a display-currency symbol code.
class PrefLangResponse
{
public:
    struct Fields
    {
        std::optional<QString> lang;
        std::optional<QString> currency;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    PrefLangResponse() = default;
    explicit PrefLangResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static PrefLangResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const std::optional<QString> &lang() const { return _fields.lang; }
    [[nodiscard]] const std::optional<QString> &currency() const { return _fields.currency; }

    // Defaulted equality compares the Fields, so two answers differ exactly when a text or its
    // presence differs.
    friend bool operator==(const PrefLangResponse &, const PrefLangResponse &) = default;

private:
    Fields _fields;
};
