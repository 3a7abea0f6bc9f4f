#pragma once

#include "core/network/http_client_error.h"
#include "core/network/http_response.h"
#include "core/network/interceptor/auth_interceptor.h"
#include "core/network/interceptor/error_interceptor.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <variant>

class QNetworkAccessManager;

using HttpOutcome = std::variant<HttpResponse, HttpClientError>;

// GET exchanges over the program's single QNetworkAccessManager. Each runs the interceptors,
// enforces the time-outs, decodes the body (on a worker thread) and classifies every failure.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    struct Timeouts
    {
        // From the start of the request until it has been sent (name lookup and connection).
        std::chrono::milliseconds connect{60000};
        // Longest silence while waiting for or reading the answer.
        std::chrono::milliseconds receive{60000};
        // Longest whole attempt, however steadily the bytes trickle in (each byte restarts the
        // silence limit). The largest answer taken, 64 MB, needs about 2 minutes at 4 Mbit/s.
        std::chrono::milliseconds total{std::chrono::minutes(3)};
    };
    // Answers larger than this are refused rather than held in memory.
    static constexpr qint64 maxBodyBytes = 64LL * 1024 * 1024;

    HttpClient(QNetworkAccessManager *network, AuthInterceptor auth, Timeouts timeouts, QObject *parent = nullptr);

    // Several may be in flight. One still in flight when the client is destroyed is aborted, and
    // its future ends cancelled.
    [[nodiscard]] QFuture<HttpOutcome> get(const QUrl &url);

    [[nodiscard]] const Timeouts &timeouts() const { return _timeouts; }

    // Decodes a body as the client does: JSON when the content type says so, text otherwise,
    // null when empty. `malformed` is set when JSON was declared but does not parse.
    [[nodiscard]] static JsonValue decodeBody(const QByteArray &bytes, const QByteArray &contentType,
                                              QString *malformed);

private:
    QPointer<QNetworkAccessManager> _network;
    AuthInterceptor _auth;
    ErrorInterceptor _errors;
    Timeouts _timeouts;
};
