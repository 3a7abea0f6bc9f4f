#pragma once

#include "core/network/http_response.h"

#include <QNetworkRequest>
#include <QString>

// Signs every request with the access token and makes every JSON answer readable by key in any
// letter case.
class AuthInterceptor
{
public:
    explicit AuthInterceptor(QString accessToken) : _accessToken(std::move(accessToken)) { }

    // Sets the bearer and content-type headers (overwriting earlier values) and prints the request
    // line on the console. The token and the address's user name and password are never printed.
    void onRequest(QNetworkRequest &request, const QByteArray &method) const;
    // Replaces an object body (and, beyond the letter of the contract, the rows of a list body)
    // by its copy with case-insensitive keys.
    void onResponse(HttpResponse &response) const;

private:
    QString _accessToken;
};
