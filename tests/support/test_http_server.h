#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests, scripted per request. It runs on the test's
// own event loop and closes every connection after one exchange, so connections and requests
// are easy to count.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        [[nodiscard]] QUrl url() const { return QUrl(QString::fromLatin1(target)); }
    };

    struct Response
    {
        enum class Kind { Answer, CloseWithoutAnswer, Stall };
        Kind kind = Kind::Answer;
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> extraHeaders;

        static Response json(int status, const QByteArray &body) { return {Kind::Answer, status, "application/json", body, {}}; }
        static Response text(int status, const QByteArray &body) { return {Kind::Answer, status, "text/plain; charset=utf-8", body, {}}; }
        static Response close() { return {Kind::CloseWithoutAnswer, 0, {}, {}, {}}; }
        static Response stall() { return {Kind::Stall, 0, {}, {}, {}}; }
        static Response redirect(const QByteArray &location)
        {
            return {Kind::Answer, 302, "text/plain", {}, {{"Location", location}}};
        }
    };

    using Handler = std::function<Response(const Request &request, int index)>;

    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    // Listens on 127.0.0.1 (port 0: any free port). With a certificate it speaks HTTPS.
    bool listen(quint16 port = 0);
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port = 0);
    void close();

    void setHandler(Handler handler) { _handler = std::move(handler); }
    // Answers every request the same way.
    void respondWith(const Response &response);

    [[nodiscard]] quint16 port() const;
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] const QList<Request> &requests() const { return _requests; }
    [[nodiscard]] int connectionCount() const { return _connections; }

    // A free loopback port, released again so a later listen() can take it.
    [[nodiscard]] static quint16 freePort();

private:
    void accept(QTcpSocket *socket);
    void serve(QTcpSocket *socket, const Request &request);

    QTcpServer *_server = nullptr;
    bool _tls = false;
    Handler _handler;
    QList<Request> _requests;
    int _connections = 0;
};
