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
#include <optional>
#include <utility>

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


std::optional<int> statusOf(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? std::optional<int>(status.toInt()) : std::nullopt;
}

double seconds(std::chrono::milliseconds duration)
{
    return std::chrono::duration<double>(duration).count();
}

// A success answer's outcome: the decoded body with keys readable in any letter case, or a failure
// when the answer declared JSON that does not parse.
HttpOutcome decodedAnswer(const AuthInterceptor &auth, const QUrl &url, std::optional<int> status,
                          const QByteArray &bytes, const QByteArray &contentType)
{
    QString malformed;
    HttpResponse response{url, status.value_or(0), HttpClient::decodeBody(bytes, contentType, &malformed)};
    if (!malformed.isEmpty()) {
        return HttpClientError{HttpErrorKind::BadResponse, url,
                               QStringLiteral("The server's answer is not valid JSON (%1)").arg(malformed), status,
                               std::nullopt};
    }
    auth.onResponse(response);
    return response;
}

// One call of get(): the reply, its time limits, the bytes taken so far and the outcome. It lives
// as a child of the HttpClient, so nothing of it outlives the client: the reply goes with it, and
// a caller still waiting sees the future cancelled.
class GetRun : public QObject
{
public:
    GetRun(HttpClient *client, QUrl url, AuthInterceptor auth, ErrorInterceptor errors, HttpClient::Timeouts timeouts)
        : QObject(client), _url(std::move(url)), _auth(std::move(auth)), _errors(errors), _timeouts(timeouts)
    {
        _promise.start();
    }

    ~GetRun() override
    {
        if (!_reply)
            return;
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }

    QFuture<HttpOutcome> future() { return _promise.future(); }

    void send(QNetworkAccessManager &network)
    {
        QNetworkRequest request(_url);
        _auth.onRequest(request, "GET");
        // Redirects stay on the same scheme, host and port, so the token never travels elsewhere.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        _reply = network.get(request);
        armTimers();
        watchReply();
    }

    void refuse(const QString &message) { settle(failure(HttpErrorKind::Unknown, message, std::nullopt)); }

private:
    // Connecting may take `connect`; from the request sent on, each silence `receive`; the whole
    // attempt `total`. Each limit aborts the reply with its own reason.
    void armTimers()
    {
        const auto arm = [this](QTimer &timer, std::chrono::milliseconds interval, HttpErrorKind kind,
                                const QString &message) {
            timer.setSingleShot(true);
            timer.setInterval(interval);
            connect(&timer, &QTimer::timeout, this, [this, kind, message] { abortAs(kind, message); });
        };
        arm(_connectTimer, _timeouts.connect, HttpErrorKind::ConnectionTimeout,
            QStringLiteral("Connection timed out after %1 s").arg(seconds(_timeouts.connect)));
        arm(_receiveTimer, _timeouts.receive, HttpErrorKind::ReceiveTimeout,
            QStringLiteral("No answer received for %1 s").arg(seconds(_timeouts.receive)));
        // A time-out like the others, so the retry policy applies to it.
        arm(_deadline, _timeouts.total, HttpErrorKind::ReceiveTimeout,
            QStringLiteral("The answer did not complete within %1 s").arg(seconds(_timeouts.total)));
        _connectTimer.start();
        _deadline.start();
    }

    void watchReply()
    {
        connect(_reply, &QNetworkReply::socketStartedConnecting, this, [this] { _connectTimer.start(); });
        connect(_reply, &QNetworkReply::requestSent, this, [this] {
            _connectTimer.stop();
            _receiveTimer.start();
        });
        connect(_reply, &QNetworkReply::metaDataChanged, this, &GetRun::heardFrom);
        connect(_reply, &QNetworkReply::downloadProgress, this, &GetRun::progressed);
        connect(_reply, &QNetworkReply::readyRead, this, &GetRun::takeBytes);
        connect(_reply, &QNetworkReply::finished, this, &GetRun::finished);
    }

    // Any sign of the answer restarts the silence limit, once it runs.
    void heardFrom()
    {
        if (_receiveTimer.isActive())
            _receiveTimer.start();
    }

    void progressed(qint64 received)
    {
        heardFrom();
        if (received > HttpClient::maxBodyBytes && !_abortedAs) {
            abortAs(HttpErrorKind::BadResponse,
                    QStringLiteral("The answer is larger than %1 MB").arg(HttpClient::maxBodyBytes / (1024 * 1024)));
        }
    }

    // Records why the reply is aborted, so the abort is not taken for a caller's cancel.
    void abortAs(HttpErrorKind kind, const QString &message)
    {
        _abortedAs = {kind, message};
        _reply->abort();
    }

    // The body is taken as it arrives, straight into one buffer sized from Content-Length, so no
    // single step on this thread copies all of a large answer.
    void takeBytes()
    {
        const qint64 available = _reply->bytesAvailable();
        if (available <= 0)
            return;
        if (_received.isEmpty()) {
            const qint64 announced = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (announced > 0 && announced <= HttpClient::maxBodyBytes)
                _received.reserve(announced);
        }
        const qsizetype at = _received.size();
        _received.resize(at + available);
        _received.resize(at + std::max<qint64>(0, _reply->read(_received.data() + at, available)));
    }

    void finished()
    {
        for (QTimer *timer : {&_connectTimer, &_receiveTimer, &_deadline})
            timer->stop();
        _reply->deleteLater();
        classify();
        _reply.clear();
    }

    // Settles the exchange now, or once its body is decoded.
    void classify()
    {
        const std::optional<int> status = statusOf(*_reply);
        const QByteArray contentType = _reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (_abortedAs) {
            settle(failure(_abortedAs->first, _abortedAs->second, status));
        } else if (status && !isSuccessStatus(*status)) {
            takeBytes();
            decodeErrorBody(failure(HttpErrorKind::BadResponse,
                                    QStringLiteral("The server answered with status %1").arg(*status), status),
                            contentType);
        } else if (_reply->error() != QNetworkReply::NoError) {
            // Some of the toolkit's messages quote the address, user name and password included.
            settle(failure(kindOfNetworkError(_reply->error()), ApiConfig::scrubUserInfo(_reply->errorString()),
                           status));
        } else {
            takeBytes();
            decodeAnswer(status, contentType);
        }
    }

    // Decoding and the key copy walk the whole answer (tens of megabytes at worst): on a worker, so
    // the window stays responsive meanwhile.
    void decodeAnswer(std::optional<int> status, const QByteArray &contentType)
    {
        Async::whenReady(QtConcurrent::run([auth = _auth, url = _url, status, bytes = std::move(_received), contentType] {
                             return decodedAnswer(auth, url, status, bytes, contentType);
                         }),
                         this, [this](const HttpOutcome &outcome) { settle(outcome); });
    }

    // An error answer's body is the server's explanation; read on a worker too, when there is one.
    void decodeErrorBody(HttpClientError error, const QByteArray &contentType)
    {
        if (_received.isEmpty()) {
            settle(std::move(error));
            return;
        }
        Async::whenReady(QtConcurrent::run([error, bytes = std::move(_received), contentType]() mutable {
                             error.body = HttpClient::decodeBody(bytes, contentType, nullptr);
                             return HttpOutcome(std::move(error));
                         }),
                         this, [this](const HttpOutcome &outcome) { settle(outcome); });
    }

    HttpClientError failure(HttpErrorKind kind, const QString &message, std::optional<int> status) const
    {
        return HttpClientError{kind, _url, message, status, std::nullopt};
    }

    void settle(HttpOutcome outcome)
    {
        if (auto *error = std::get_if<HttpClientError>(&outcome))
            _errors.onError(*error);
        _promise.addResult(std::move(outcome));
        _promise.finish();
        deleteLater();
    }

    QUrl _url;
    AuthInterceptor _auth;
    ErrorInterceptor _errors;
    HttpClient::Timeouts _timeouts;
    QPointer<QNetworkReply> _reply;
    QTimer _connectTimer;
    QTimer _receiveTimer;
    QTimer _deadline;
    QByteArray _received;
    std::optional<std::pair<HttpErrorKind, QString>> _abortedAs;
    QPromise<HttpOutcome> _promise;
};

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
    auto *run = new GetRun(this, url, _auth, _errors, _timeouts);
    QFuture<HttpOutcome> future = run->future();
    if (_network)
        run->send(*_network);
    else
        run->refuse(QStringLiteral("The network is not available"));
    return future;
}
