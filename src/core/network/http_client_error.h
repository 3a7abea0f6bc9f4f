#pragma once

#include "core/json/json_value.h"

#include <optional>
#include <QString>
#include <QUrl>

// The kinds of failure the HTTP client tells apart. The first five are worth another attempt.
enum class HttpErrorKind {
    ConnectionTimeout,
    SendTimeout,
    ReceiveTimeout,
    ConnectionError,
    Unknown,
    BadCertificate,
    BadResponse,
    Cancelled,
};

[[nodiscard]] bool isRetried(HttpErrorKind kind);
[[nodiscard]] QString httpErrorKindName(HttpErrorKind kind);

// A failed exchange as the client saw it: its kind, the client's own message, and the answer
// when there was one (a status outside 2xx).
struct HttpClientError
{
    HttpErrorKind kind = HttpErrorKind::Unknown;
    QUrl requestUrl;
    QString clientMessage;
    std::optional<int> statusCode;
    // The answer's body: decoded JSON for a JSON answer, a JSON string for any other text, and
    // absent when there was no answer or no body.
    std::optional<JsonValue> body;

    // "HttpClientError [kind]: message", as written to the log.
    [[nodiscard]] QString toString() const;
};
