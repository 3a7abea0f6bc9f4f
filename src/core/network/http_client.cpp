#include "core/network/http_client.h"

#include "core/network/network_error_kinds.h"

#include <QMimeType>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace {

bool isJsonContentType(const QByteArray &contentType)
{
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime.endsWith("+json");
}

bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

HttpClient::HttpClient(QNetworkAccessManager *network, AuthInterceptor auth, Timeouts timeouts, QObject *parent)
    : QObject(parent), _network(network), _auth(std::move(auth)), _timeouts(timeouts)
{
}

JsonValue HttpClient::decodeBody(const QByteArray &bytes, const QByteArray &contentType, QString *malformed)
{
    if (bytes.isEmpty())
        return JsonValue();
    if (isJsonContentType(contentType)) {
        QString error;
        if (auto value = parseJson(bytes, &error))
            return *value;
        if (malformed)
            *malformed = error;
    }
    return JsonValue(QString::fromUtf8(bytes));
}

QFuture<HttpOutcome> HttpClient::get(const QUrl &url)
{
    auto promise = std::make_shared<QPromise<HttpOutcome>>();
    promise->start();
    QFuture<HttpOutcome> future = promise->future();

    auto fail = [promise, url](HttpErrorKind kind, const QString &message) {
        promise->addResult(HttpOutcome(HttpClientError{kind, url, message, std::nullopt, std::nullopt}));
        promise->finish();
    };
    if (!_network) {
        fail(HttpErrorKind::Unknown, QStringLiteral("The network is not available"));
        return future;
    }

    QNetworkRequest request(url);
    _auth.onRequest(request, "GET");
    // Redirects stay on the same scheme, host and port, so the token never travels elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = _network->get(request);

    // Why we aborted the reply ourselves, so the abort is not taken for a caller's cancel.
    auto abortedAs = std::make_shared<std::optional<std::pair<HttpErrorKind, QString>>>();
    auto *connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    connectTimer->setInterval(_timeouts.connect);
    auto *receiveTimer = new QTimer(reply);
    receiveTimer->setSingleShot(true);
    receiveTimer->setInterval(_timeouts.receive);

    const auto connectSeconds = std::chrono::duration<double>(_timeouts.connect).count();
    const auto receiveSeconds = std::chrono::duration<double>(_timeouts.receive).count();
    connect(connectTimer, &QTimer::timeout, reply, [reply, abortedAs, connectSeconds] {
        *abortedAs = {HttpErrorKind::ConnectionTimeout,
                      QStringLiteral("Connection timed out after %1 s").arg(connectSeconds)};
        reply->abort();
    });
    connect(receiveTimer, &QTimer::timeout, reply, [reply, abortedAs, receiveSeconds] {
        *abortedAs = {HttpErrorKind::ReceiveTimeout,
                      QStringLiteral("No answer received for %1 s").arg(receiveSeconds)};
        reply->abort();
    });
    connect(reply, &QNetworkReply::socketStartedConnecting, connectTimer, [connectTimer] { connectTimer->start(); });
    connect(reply, &QNetworkReply::requestSent, receiveTimer, [connectTimer, receiveTimer] {
        connectTimer->stop();
        receiveTimer->start();
    });
    auto keepAlive = [reply, receiveTimer, abortedAs](qint64 received, qint64) {
        if (receiveTimer->isActive())
            receiveTimer->start();
        if (received > maxBodyBytes && !*abortedAs) {
            *abortedAs = {HttpErrorKind::BadResponse,
                          QStringLiteral("The answer is larger than %1 MB").arg(maxBodyBytes / (1024 * 1024))};
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, receiveTimer, keepAlive);
    connect(reply, &QNetworkReply::metaDataChanged, receiveTimer, [receiveTimer] {
        if (receiveTimer->isActive())
            receiveTimer->start();
    });
    connectTimer->start();

    connect(reply, &QNetworkReply::finished, reply, [auth = _auth, errors = _errors, reply, url, promise, abortedAs] {
        reply->deleteLater();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const std::optional<int> status = statusAttribute.isValid() ? std::optional<int>(statusAttribute.toInt())
                                                                    : std::nullopt;
        const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();

        HttpClientError error{HttpErrorKind::Unknown, url, {}, std::nullopt, std::nullopt};
        if (*abortedAs) {
            error.kind = (*abortedAs)->first;
            error.clientMessage = (*abortedAs)->second;
            error.statusCode = status;
        } else if (status && !isSuccessStatus(*status)) {
            error.kind = HttpErrorKind::BadResponse;
            error.statusCode = status;
            error.clientMessage = QStringLiteral("The server answered with status %1").arg(*status);
            const QByteArray bytes = reply->readAll();
            if (!bytes.isEmpty())
                error.body = decodeBody(bytes, contentType, nullptr);
        } else if (reply->error() != QNetworkReply::NoError) {
            error.kind = kindOfNetworkError(reply->error());
            error.statusCode = status;
            error.clientMessage = reply->errorString();
        } else {
            QString malformed;
            HttpResponse response{url, status.value_or(0), decodeBody(reply->readAll(), contentType, &malformed)};
            if (malformed.isEmpty()) {
                auth.onResponse(response);
                promise->addResult(HttpOutcome(std::move(response)));
                promise->finish();
                return;
            }
            error.kind = HttpErrorKind::BadResponse;
            error.statusCode = status;
            error.clientMessage = QStringLiteral("The server's answer is not valid JSON (%1)").arg(malformed);
        }
        errors.onError(error);
        promise->addResult(HttpOutcome(std::move(error)));
        promise->finish();
    });
    return future;
}
