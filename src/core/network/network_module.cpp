/*
 * Creates the single network access manager and the HTTP client over it; the client gets an auth
 * interceptor built from the config's access token.
 */
#include "core/network/network_module.h"

#include <QNetworkAccessManager>

QNetworkAccessManager *NetworkModule::createNetworkAccessManager(QObject *parent)
{
    auto *network = new QNetworkAccessManager(parent);
    // Redirects that would leave the request's origin are not followed.
    network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    network->setStrictTransportSecurityEnabled(true);
    return network;
}

HttpClient *NetworkModule::createHttpClient(QNetworkAccessManager *network, const ApiConfig &config, QObject *parent,
                                            HttpClient::Timeouts timeouts)
{
    return new HttpClient(network, AuthInterceptor(config.accessToken), timeouts, parent);
}
