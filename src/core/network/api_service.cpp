#include "core/network/api_service.h"

#include "core/async/future_then.h"
#include "core/network/http_client.h"
#include "utils/log_service.h"

#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

QString responseText(const JsonValue &body)
{
    return body.isObject() ? QString::fromUtf8(body.toJson()) : body.textForm();
}

// One call of request(): its attempts, pauses and log writes. It lives as a child of the
// ApiService, so nothing of it outlives the service.
class RequestRun : public QObject
{
public:
    RequestRun(ApiService *service, HttpClient *client, QUrl url, ApiService::RetryPause pause)
        : QObject(service), _client(client), _url(std::move(url)), _pause(std::move(pause))
    {
        _promise.start();
    }

    QFuture<ApiResult<JsonValue>> future() { return _promise.future(); }

    void refuse(const QString &reason)
    {
        // A configuration that may not be used is not a network failure: nothing is sent.
        Async::whenReady(LogService::logError(QStringLiteral("UNKNOWN ERROR"), reason), this, [this, reason] {
            finish(ApiResult<JsonValue>::failure(ErrorResponse::withMessage(reason, printableUrl())));
        });
    }

    void attempt(int index)
    {
        Async::whenReady(_client->get(_url), this, [this, index](const HttpOutcome &outcome) {
            if (const auto *response = std::get_if<HttpResponse>(&outcome))
                answered(*response);
            else
                failed(index, std::get<HttpClientError>(outcome));
        });
    }

private:
    void answered(const HttpResponse &response)
    {
        // The log text of a large answer is as long as the answer: written out on a worker.
        Async::whenReady(QtConcurrent::run([body = response.body] { return responseText(body); }), this,
                         [this, response](const QString &text) { logged(response, text); });
    }

    void logged(const HttpResponse &response, const QString &text)
    {
        const QString url = printableUrl();
        Async::whenReady(LogService::logApi(url, QStringLiteral("GET"), text, response.statusCode), this,
                         [this, response, url] {
                             if (!response.body.isNull()) {
                                 finish(ApiResult<JsonValue>::success(response.body));
                                 return;
                             }
                             ErrorResponse empty;
                             empty.statusCode = response.statusCode;
                             empty.path = url;
                             empty.error = ApiError{response.statusCode, QStringLiteral("Empty response from server"),
                                                    std::nullopt};
                             finish(ApiResult<JsonValue>::failure(empty));
                         });
    }

    void failed(int index, const HttpClientError &error)
    {
        const QString message = QStringLiteral("API ERROR [Attempt %1]").arg(index + 1);
        Async::whenReady(LogService::logError(message, error.toString()), this, [this, index, error] {
            if (!isRetried(error.kind) || index + 1 >= ApiService::maxAttempts) {
                // An error body may be a large text that is tried as JSON: read on a worker too.
                Async::whenReady(QtConcurrent::run([error] { return ErrorResponse::fromHttpClientError(error); }), this,
                                 [this](const ErrorResponse &response) {
                                     finish(ApiResult<JsonValue>::failure(response));
                                 });
                return;
            }
            // Precise: from 2 s on, Qt's default coarse timer may fire up to 5 % early.
            QTimer::singleShot(_pause(index), Qt::PreciseTimer, this, [this, index] { attempt(index + 1); });
        });
    }

    // The address as logged and reported: a user name and password in it stay private.
    QString printableUrl() const { return ApiConfig::withoutUserInfo(_url).toString(); }

    void finish(const ApiResult<JsonValue> &result)
    {
        _promise.addResult(result);
        _promise.finish();
        deleteLater();
    }

    HttpClient *_client;
    QUrl _url;
    ApiService::RetryPause _pause;
    QPromise<ApiResult<JsonValue>> _promise;
};

} // namespace

ApiService::ApiService(HttpClient *client, ApiConfig config, QObject *parent)
    : QObject(parent), _client(client), _config(std::move(config))
{
}

std::chrono::milliseconds ApiService::defaultRetryPause(int attempt)
{
    return std::chrono::seconds((attempt + 1) * 2);
}

QUrl ApiService::requestUrl(const QString &url, const QueryParameters &query)
{
    QUrl result(url);
    if (query.isEmpty())
        return result;
    // Every reserved character is percent-encoded, so a value such as "EUR/USD" or an IBAN
    // with blanks or "+" arrives exactly as it was given.
    QByteArray encoded = result.query(QUrl::FullyEncoded).toLatin1();
    for (const auto &[key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    result.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return result;
}

QFuture<ApiResult<JsonValue>> ApiService::request(const QString &url, const QueryParameters &query)
{
    const QUrl fullUrl = requestUrl(url, query);
    auto *run = new RequestRun(this, _client, fullUrl, _retryPause);
    QFuture<ApiResult<JsonValue>> future = run->future();
    if (const QString reason = _config.refusalReason(fullUrl); !reason.isEmpty())
        run->refuse(reason);
    else
        run->attempt(0);
    return future;
}
