/*
 * Signs each outgoing request with the bearer token and logs it, and rewrites successful answer
 * bodies so their keys can be read in any letter case.
 */
#include "core/network/interceptor/auth_interceptor.h"

#include "core/json/case_insensitive_copy.h"
#include "core/network/api_config.h"
#include "utils/log_categories.h"

void AuthInterceptor::onRequest(QNetworkRequest &request, const QByteArray &method) const
{
    request.setRawHeader("Authorization", "Bearer " + _accessToken.toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    // The address is logged without its user information.
    qCInfo(lcNetwork, "--> %s %s", method.constData(),
           ApiConfig::withoutUserInfo(request.url()).toString(QUrl::FullyEncoded).toUtf8().constData());
}

void AuthInterceptor::onResponse(HttpResponse &response) const
{
    response.body = caseInsensitiveCopy(response.body);
}
