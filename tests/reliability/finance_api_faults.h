#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QNetworkAccessManager;

// Sets and clears the local Finance API's injected faults through its control path, and reads
// how many requests each path received. Every call waits for the server's answer (running the
// event loop) and reports whether it succeeded.
class FinanceApiFaults
{
public:
    FinanceApiFaults(QNetworkAccessManager *network, QUrl baseUrl, QString token);

    // `settings` as the server takes them: mode, status, message, seconds, bytes, rows, times.
    [[nodiscard]] bool set(const QString &path, const QUrlQuery &settings);
    [[nodiscard]] bool clearAll();
    [[nodiscard]] bool resetRequestCounts();
    // Requests the server received on `path` since the last reset; -1 when it cannot tell.
    [[nodiscard]] int requestCount(const QString &path);

private:
    [[nodiscard]] QByteArray send(const QByteArray &method, const QString &controlPath, const QUrlQuery &query,
                                  bool *ok);

    QNetworkAccessManager *_network;
    QUrl _baseUrl;
    QString _token;
};
