/*
 * Serves scripted HTTP/1.1 answers on the loopback interface, over plain TCP or TLS, and either
 * listen call replaces any earlier server. Each accepted socket gets its own buffer. Once a full
 * request head has arrived, it is parsed into a Request, recorded, and handed to the handler with
 * its index. serve() turns the handler's Response into a reply with Content-Length and Connection:
 * close and then disconnects, or closes or stalls the connection as the Response asks.
 */
#include "support/test_http_server.h"

#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Only the statuses listed get their standard phrase; any other status is sent with the word
// "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent)
{
    // Until the test sets a handler, every request is answered 200 with an empty JSON object.
    respondWith(Response::json(200, "{}"));
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listen(quint16 port)
{
    close();
    _tls = false;
    _server = new QTcpServer(this);
    connect(_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = _server->nextPendingConnection())
            accept(socket);
    });
    return _server->listen(QHostAddress::LocalHost, port);
}

bool TestHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port)
{
    close();
    _tls = true;
    auto *server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    // The handshake failing on the client's side is what the TLS tests look for.
    connect(server, &QSslServer::errorOccurred, this, [](QSslSocket *, QAbstractSocket::SocketError) { });
    // For TLS, connections are taken on pendingConnectionAvailable, which QSslServer emits once a
    // connection is ready in its pending queue.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = _server->nextPendingConnection())
            accept(socket);
    });
    _server = server;
    return _server->listen(QHostAddress::LocalHost, port);
}

void TestHttpServer::close()
{
    if (_server) {
        _server->close();
        _server->deleteLater();
        _server = nullptr;
    }
}

void TestHttpServer::respondWith(const Response &response)
{
    _handler = [response](const Request &, int) { return response; };
}

quint16 TestHttpServer::port() const
{
    return _server ? _server->serverPort() : 0;
}

QUrl TestHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(_tls ? u"https" : u"http").arg(port()));
}

quint16 TestHttpServer::freePort()
{
    // The probe closes when it goes out of scope, so the port is free again. Another process may
    // still take it before the test listens.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void TestHttpServer::accept(QTcpSocket *socket)
{
    // Counted before any data arrives, so a connection that never sends a request still counts.
    ++_connections;
    socket->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // Waits for the blank line that ends the head; partial reads just accumulate in the shared
        // buffer.
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        // For example, "GET /rates?x=1 HTTP/1.1" gives method GET and target /rates?x=1. Header
        // names are lower-cased, and a line whose colon is missing or at position 0 is skipped.
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        buffer->clear();
        serve(socket, request);
    });
}

void TestHttpServer::serve(QTcpSocket *socket, const Request &request)
{
    // The index is the request's position, from 0, among all requests this object has served,
    // counted across connections.
    const int index = int(_requests.size());
    _requests.append(request);
    const Response response = _handler(request, index);
    switch (response.kind) {
    case Response::Kind::CloseWithoutAnswer:
        socket->disconnectFromHost();
        return;
    case Response::Kind::Stall:
        return; // keep the connection open and say nothing
    case Response::Kind::Answer:
        break;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.extraHeaders)
        head += name + ": " + value + "\r\n";
    // Connection: close, together with disconnectFromHost, leaves each connection carrying exactly
    // one exchange.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    socket->disconnectFromHost();
}
