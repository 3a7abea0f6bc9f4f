#pragma once

#include "core/json/json_value.h"
#include "core/network/api_config.h"
#include "core/network/api_result.h"

#include <QFuture>
#include <QObject>

#include <chrono>
#include <functional>
#include <utility>

class HttpClient;

// Query parameters in the order they are sent.
using QueryParameters = QList<std::pair<QString, QString>>;

// Every request of the program goes through here: a GET with the bearer token, up to three
// attempts when the network fails (pauses of 2 s and 4 s), a log entry for every answer and
// every error, and a result that never throws.
class ApiService : public QObject
{
    Q_OBJECT
public:
    // The pause before attempt `attempt` + 1, given the failed attempt's index (0 or 1).
    using RetryPause = std::function<std::chrono::milliseconds(int attempt)>;
    static constexpr int maxAttempts = 3;

    ApiService(HttpClient *client, ApiConfig config, QObject *parent = nullptr);

    // `url` is the full address; the query is appended in the given order.
    [[nodiscard]] QFuture<ApiResult<JsonValue>> request(const QString &url, const QueryParameters &query = {});

    [[nodiscard]] const ApiConfig &config() const { return _config; }
    void setRetryPause(RetryPause pause) { _retryPause = std::move(pause); }
    [[nodiscard]] static std::chrono::milliseconds defaultRetryPause(int attempt);

    // The full request address with its query, as sent and as logged.
    [[nodiscard]] static QUrl requestUrl(const QString &url, const QueryParameters &query);

private:
    HttpClient *_client;
    ApiConfig _config;
    RetryPause _retryPause = &ApiService::defaultRetryPause;
};
