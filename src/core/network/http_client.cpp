#include "core/network/http_client.h"

#include "core/async/future_then.h"
#include "core/network/api_config.h"
#include "core/network/network_error_kinds.h"

#include <QMimeType>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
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
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setInterval(_timeouts.total);

    const auto connectSeconds = std::chrono::duration<double>(_timeouts.connect).count();
    const auto receiveSeconds = std::chrono::duration<double>(_timeouts.receive).count();
    const auto totalSeconds = std::chrono::duration<double>(_timeouts.total).count();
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
    // A time-out like the others, so the retry policy applies to it.
    connect(deadline, &QTimer::timeout, reply, [reply, abortedAs, totalSeconds] {
        *abortedAs = {HttpErrorKind::ReceiveTimeout,
                      QStringLiteral("The answer did not complete within %1 s").arg(totalSeconds)};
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
    deadline->start();

    // The body is taken as it arrives, straight into one buffer sized from Content-Length, so no
    // single step on this thread copies all of a large answer.
    auto received = std::make_shared<QByteArray>();
    const auto take = [reply, received] {
        const qint64 available = reply->bytesAvailable();
        if (available <= 0)
            return;
        if (received->isEmpty()) {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (announced > 0 && announced <= maxBodyBytes)
                received->reserve(announced);
        }
        const qsizetype at = received->size();
        received->resize(at + available);
        received->resize(at + std::max<qint64>(0, reply->read(received->data() + at, available)));
    };
    connect(reply, &QNetworkReply::readyRead, reply, take);

    connect(reply, &QNetworkReply::finished, reply, [this, reply, url, promise, abortedAs, received, take] {
        reply->deleteLater();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const std::optional<int> status = statusAttribute.isValid() ? std::optional<int>(statusAttribute.toInt())
                                                                    : std::nullopt;
        const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        const auto settle = [errors = _errors, promise](HttpOutcome outcome) {
            if (auto *error = std::get_if<HttpClientError>(&outcome))
                errors.onError(*error);
            promise->addResult(std::move(outcome));
            promise->finish();
        };

        HttpClientError error{HttpErrorKind::Unknown, url, {}, status, std::nullopt};
        if (*abortedAs) {
            error.kind = (*abortedAs)->first;
            error.clientMessage = (*abortedAs)->second;
        } else if (status && !isSuccessStatus(*status)) {
            error.kind = HttpErrorKind::BadResponse;
            error.clientMessage = QStringLiteral("The server answered with status %1").arg(*status);
            take();
            if (!received->isEmpty()) {
                Async::whenReady(QtConcurrent::run([error, bytes = std::move(*received), contentType]() mutable {
                                     error.body = decodeBody(bytes, contentType, nullptr);
                                     return HttpOutcome(std::move(error));
                                 }),
                                 this, settle);
                return;
            }
        } else if (reply->error() != QNetworkReply::NoError) {
            error.kind = kindOfNetworkError(reply->error());
            // Some of the toolkit's messages quote the address, user name and password included.
            error.clientMessage = ApiConfig::scrubUserInfo(reply->errorString());
        } else {
            // Decoding and the key copy walk the whole answer (tens of megabytes at worst): on a
            // worker, so the window stays responsive meanwhile.
            take();
            Async::whenReady(QtConcurrent::run([auth = _auth, url, status, bytes = std::move(*received), contentType] {
                                 QString malformed;
                                 HttpResponse response{url, status.value_or(0), decodeBody(bytes, contentType, &malformed)};
                                 if (!malformed.isEmpty()) {
                                     return HttpOutcome(HttpClientError{
                                         HttpErrorKind::BadResponse, url,
                                         QStringLiteral("The server's answer is not valid JSON (%1)").arg(malformed),
                                         status, std::nullopt});
                                 }
                                 auth.onResponse(response);
                                 return HttpOutcome(std::move(response));
                             }),
                             this, settle);
            return;
        }
        settle(std::move(error));
    });
    return future;
}
