#pragma once

#include "core/network/api_error.h"

#include <optional>
#include <QString>

struct HttpClientError;

// The error model every failure carries up to the pages.
struct ErrorResponse
{
    std::optional<qint64> statusCode;
    std::optional<QString> timestamp;
    std::optional<QString> path;
    std::optional<ApiError> error;

    // Throws JsonDecodeError when a present value has the wrong kind (an "error" that is not an
    // object, a "statusCode" that is not a number, ...).
    [[nodiscard]] static ErrorResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    // Builds the error model from a failed exchange, preferring what the server said.
    [[nodiscard]] static ErrorResponse fromHttpClientError(const HttpClientError &error);
    // The first message-like value of a server's error object, as text.
    [[nodiscard]] static std::optional<QString> _extractMessageFromMap(const JsonObject &map);

    // The text a page shows: the message, or the empty text.
    [[nodiscard]] QString displayMessage() const;

    // A failure of the program's own making (no HTTP exchange behind it).
    [[nodiscard]] static ErrorResponse withMessage(const QString &message, const std::optional<QString> &path = {});

    friend bool operator==(const ErrorResponse &, const ErrorResponse &) = default;
};
