#pragma once

#include "core/network/api_config.h"
#include "core/network/http_client.h"

class QNetworkAccessManager;
class QObject;

// Builds the program's one network stack: a single QNetworkAccessManager and the HTTP client
// configured on it.
class NetworkModule
{
public:
    NetworkModule() = delete;

    [[nodiscard]] static QNetworkAccessManager *createNetworkAccessManager(QObject *parent);
    [[nodiscard]] static HttpClient *createHttpClient(QNetworkAccessManager *network, const ApiConfig &config,
                                                      QObject *parent,
                                                      HttpClient::Timeouts timeouts = HttpClient::Timeouts{});
};
