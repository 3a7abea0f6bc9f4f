#pragma once

#include "core/json/json_value.h"

#include <optional>
#include <QString>

// The details of a failure; `message` is the text a page shows.
struct ApiError
{
    std::optional<qint64> statusCode;
    std::optional<QString> message;
    std::optional<QString> error;

    // Throws JsonDecodeError when a present value has the wrong kind.
    [[nodiscard]] static ApiError fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    friend bool operator==(const ApiError &, const ApiError &) = default;
};
