#pragma once

#include "core/json/json_value.h"

#include <QString>

#include <optional>

// The short notice shown in the board's banner. Every key is optional; an empty letter (all
// fields absent) is a valid value and what the board starts with.
class LetterResponse
{
public:
    struct Fields
    {
        std::optional<qint64> id;
        std::optional<QString> name;
        std::optional<QString> description;
        std::optional<QString> link;
        std::optional<QString> image;
        std::optional<bool> isActive;
        std::optional<QString> createdAt; // as sent, not parsed

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    LetterResponse() = default;
    explicit LetterResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static LetterResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] std::optional<qint64> id() const { return _fields.id; }
    [[nodiscard]] const std::optional<QString> &name() const { return _fields.name; }
    [[nodiscard]] const std::optional<QString> &description() const { return _fields.description; }
    [[nodiscard]] const std::optional<QString> &link() const { return _fields.link; }
    [[nodiscard]] const std::optional<QString> &image() const { return _fields.image; }
    [[nodiscard]] std::optional<bool> isActive() const { return _fields.isActive; }
    [[nodiscard]] const std::optional<QString> &createdAt() const { return _fields.createdAt; }

    friend bool operator==(const LetterResponse &, const LetterResponse &) = default;

private:
    Fields _fields;
};
