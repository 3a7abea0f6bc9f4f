/*
 * Each call sends one request, carrying the bearer token, to a control path on the server's base
 * address. It then waits for at most ten seconds, running the event loop, and reports whether the
 * reply finished without a network error. Only requestCount uses the body of the answer.
 */
#include "finance_api_faults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

FinanceApiFaults::FinanceApiFaults(QNetworkAccessManager *network, QUrl baseUrl, QString token)
    : _network(network), _baseUrl(std::move(baseUrl)), _token(std::move(token))
{
}

QByteArray FinanceApiFaults::send(const QByteArray &method, const QString &controlPath, const QUrlQuery &query, bool *ok)
{
    QUrl url = _baseUrl;
    // setPath replaces whatever path the base address has, so every control request goes to the
    // control paths at the server's root.
    url.setPath(controlPath);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + _token.toUtf8());
    QNetworkReply *reply = _network->sendCustomRequest(request, method);
    // On a time-out, ok is false and the body stays empty, and the unfinished reply is still
    // handed to deleteLater below.
    const bool finished = QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
    *ok = finished && reply->error() == QNetworkReply::NoError;
    const QByteArray body = finished ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body;
}

bool FinanceApiFaults::set(const QString &path, const QUrlQuery &settings)
{
    QUrlQuery query = settings;
    // The endpoint to fault travels as one more query item beside the fault settings.
    query.addQueryItem(QStringLiteral("path"), path);
    bool ok = false;
    (void)send("POST", QStringLiteral("/_control/faults"), query, &ok);
    return ok;
}

bool FinanceApiFaults::clearAll()
{
    bool ok = false;
    (void)send("DELETE", QStringLiteral("/_control/faults"), {}, &ok);
    return ok;
}

bool FinanceApiFaults::resetRequestCounts()
{
    bool ok = false;
    (void)send("DELETE", QStringLiteral("/_control/stats"), {}, &ok);
    return ok;
}

int FinanceApiFaults::requestCount(const QString &path)
{
    bool ok = false;
    const QByteArray body = send("GET", QStringLiteral("/_control/stats"), {}, &ok);
    if (!ok)
        return -1;
    // Reads requests[path] from the stats JSON. A path the server never counted, or a body of
    // another shape, gives 0, not -1.
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("requests")).toObject().value(path).toInt(0);
}
