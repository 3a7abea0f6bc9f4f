#include "core/async/future_then.h"
#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/network/network_module.h"
#include "support/await.h"
#include "support/test_http_server.h"
#include "utils/log_service.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString token = QStringLiteral("test-token.abc.def");

// Collects every console message (any category) while it lives, instead of printing it.
class ConsoleCapture
{
public:
    ConsoleCapture() { _previous = qInstallMessageHandler(&ConsoleCapture::collect); }
    ~ConsoleCapture()
    {
        qInstallMessageHandler(_previous);
        lines().clear();
    }
    [[nodiscard]] QString text() const { return lines().join(u'\n'); }

private:
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message) { lines().append(message); }

    QtMessageHandler _previous = nullptr;
};

} // namespace

class TestApiService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _logDir;
    qsizetype _logMark = 0;
    QNetworkAccessManager *_network = nullptr;

    // An ApiService against `base`, with short pauses and time-outs unless told otherwise.
    ApiService *service(const QUrl &base, HttpClient::Timeouts timeouts = {2s, 1s}, bool realPauses = false)
    {
        auto *client = NetworkModule::createHttpClient(_network, {base, token}, this, timeouts);
        auto *api = new ApiService(client, ApiConfig{base, token}, this);
        if (!realPauses)
            api->setRetryPause([](int) { return 20ms; });
        return api;
    }

    static ApiResult<JsonValue> await(QFuture<ApiResult<JsonValue>> future, int timeoutMs = 30000)
    {
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs))
            qFatal("request did not finish");
        return future.result();
    }

    QString newLogText()
    {
        QFile file(LogService::logFilePath());
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        const QString fresh = text.mid(_logMark);
        _logMark = text.size();
        return fresh;
    }

private slots:
    void initTestCase()
    {
        LogService::initializeIn(_logDir.path()).waitForFinished();
        _network = NetworkModule::createNetworkAccessManager(this);
    }

    void init() { newLogText(); }

    void sendsTheBearerAndContentTypeHeaders()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        const auto result = await(service(server.baseUrl())->request(
            server.baseUrl().toString() + QStringLiteral("/FinanceApi/Home/currencies"),
            {{QStringLiteral("rateGroupId"), QStringLiteral("4")}}));
        QVERIFY(result.isSuccess());
        QCOMPARE(server.requests().size(), 1);
        const auto &request = server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/FinanceApi/Home/currencies?rateGroupId=4"));
        QCOMPARE(request.headers.value("authorization"), "Bearer " + token.toUtf8());
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    }

    void queryValuesArriveUnchanged()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        await(service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/x"),
                                                 {{QStringLiteral("symbol"), QStringLiteral("EUR/USD")},
                                                  {QStringLiteral("iban"), QStringLiteral("DE89 3704+0044")}}));
        const QUrl url = server.requests().first().url();
        QCOMPARE(url.path(), QStringLiteral("/x"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("symbol"), QUrl::FullyDecoded), QStringLiteral("EUR/USD"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("iban"), QUrl::FullyDecoded), QStringLiteral("DE89 3704+0044"));
        QCOMPARE(QUrlQuery(url).queryItems().first().first, QStringLiteral("symbol"));
    }

    void refusedTwiceThenAnsweredWithTheRealPauses()
    {
        const quint16 port = TestHttpServer::freePort();
        const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(port));
        TestHttpServer server;
        server.respondWith(TestHttpServer::Response::json(200, R"({"ok":true})"));
        // Nobody listens for the first two attempts (at 0 s and 2 s); the third comes at 6 s.
        QTimer::singleShot(3000, &server, [&server, port] { QVERIFY(server.listen(port)); });

        QElapsedTimer clock;
        clock.start();
        const auto result = await(service(base, {}, true)->request(base.toString() + QStringLiteral("/r")), 20000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(result.isSuccess());
        QVERIFY2(elapsed >= 5900 && elapsed < 9000, qPrintable(QString::number(elapsed)));
        QCOMPARE(server.requests().size(), 1);
        const QString log = newLogText();
        QCOMPARE(log.count(QStringLiteral("ERROR: API ERROR [Attempt 1]")), 1);
        QCOMPARE(log.count(QStringLiteral("ERROR: API ERROR [Attempt 2]")), 1);
        QCOMPARE(log.count(QStringLiteral("][API] API Call: ")), 1);
    }

    void connectionsClosedWithoutAnswerAreRetried()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.setHandler([](const TestHttpServer::Request &, int index) {
            return index < 2 ? TestHttpServer::Response::close() : TestHttpServer::Response::json(200, "[1]");
        });
        const auto result = await(service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/r")));
        QVERIFY(result.isSuccess());
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(result.value().toArray().size(), 1);
    }

    void alwaysRefusedGivesUpAfterThreeAttempts()
    {
        const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(TestHttpServer::freePort()));
        const auto result = await(service(base)->request(base.toString() + QStringLiteral("/r")));
        QVERIFY(result.isFailure());
        QVERIFY(!result.error().displayMessage().isEmpty());
        QCOMPARE(result.error().path, base.toString() + QStringLiteral("/r"));
        const QString log = newLogText();
        QCOMPARE(log.count(QStringLiteral("API ERROR [Attempt")), 3);
        QCOMPARE(log.count(QStringLiteral("API ERROR [Attempt 3]")), 1);
    }

    void aStallingServerTimesOutAndIsRetried()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith(TestHttpServer::Response::stall());
        QElapsedTimer clock;
        clock.start();
        const auto result = await(service(server.baseUrl(), {2s, 300ms})->request(server.baseUrl().toString() + QStringLiteral("/r")));
        QVERIFY(result.isFailure());
        QCOMPARE(server.requests().size(), 3);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(newLogText().contains(QStringLiteral("HttpClientError [receiveTimeout]")));
    }

    void aTricklingServerMeetsTheOverallDeadline()
    {
        // Answers with a large Content-Length, then one byte every 100 ms, which keeps the 300 ms
        // silence limit from ever striking; each connection gives up by itself after 6 s.
        QTcpServer trickler;
        QVERIFY(trickler.listen(QHostAddress::LocalHost));
        int requests = 0;
        connect(&trickler, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = trickler.nextPendingConnection()) {
                socket->setParent(&trickler);
                connect(socket, &QTcpSocket::readyRead, socket, [&requests, socket] {
                    if (!socket->readAll().contains("\r\n\r\n") || socket->property("answering").toBool())
                        return;
                    ++requests;
                    socket->setProperty("answering", true);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n[");
                    auto *drip = new QTimer(socket);
                    connect(drip, &QTimer::timeout, socket, [socket, drip, sent = 0]() mutable {
                        if (++sent > 60) {
                            drip->stop();
                            socket->disconnectFromHost();
                            return;
                        }
                        socket->write("1");
                    });
                    drip->start(100);
                });
            }
        });
        const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(trickler.serverPort()));

        QElapsedTimer clock;
        clock.start();
        HttpClient::Timeouts timeouts{2s, 300ms};
        timeouts.total = 1s;
        const auto result = TestSupport::tryAwait(service(base, timeouts)->request(base.toString() + QStringLiteral("/r")), 10s);
        QVERIFY2(result, "the request was still running after 10 s");
        QVERIFY(result->isFailure());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(requests, ApiService::maxAttempts);
        const QString log = newLogText();
        QCOMPARE(log.count(QStringLiteral("HttpClientError [receiveTimeout]: The answer did not complete within 1 s")), 3);
    }

    void aSelfSignedCertificateFailsOnceAsBadCertificate()
    {
        QTemporaryDir dir;
        const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
        const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
        const int rc = QProcess::execute(QStringLiteral("openssl"),
                                         {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                          QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                          QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath});
        if (rc != 0)
            QSKIP("openssl is needed to make a throwaway certificate");
        QFile certFile(certPath), keyFile(keyPath);
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        TestHttpServer server;
        QVERIFY(server.listenTls(QSslCertificate(&certFile), QSslKey(&keyFile, QSsl::Rsa)));

        const auto result = await(service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/r")));
        QVERIFY(result.isFailure());
        const QString log = newLogText();
        QCOMPARE(log.count(QStringLiteral("API ERROR [Attempt")), 1);
        QVERIFY(log.contains(QStringLiteral("[badCertificate]")));
        QVERIFY(server.requests().isEmpty());
    }

    void redirectsToAnotherOriginAreNotFollowed()
    {
        TestHttpServer elsewhere;
        QVERIFY(elsewhere.listen());
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith(TestHttpServer::Response::redirect(elsewhere.baseUrl().toString().toUtf8() + "/steal"));
        const auto result = await(service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/r")));
        QVERIFY(result.isFailure());
        QTest::qWait(100);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void failedAnswersAreNotRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("expectedStatus");
        QTest::addColumn<QString>("expectedMessage");
        QTest::addColumn<QString>("expectedError");
        QTest::addColumn<bool>("pathIsRequest");

        QTest::newRow("404 with a text under error")
            << 404 << QByteArray("application/json")
            << QByteArray(R"({"statusCode":404,"message":"Unknown BIN","error":"Not Found"})") << qint64(404)
            << "Unknown BIN" << "Not Found" << true;
        QTest::newRow("500 with the error model")
            << 500 << QByteArray("application/json") << QByteArray(R"({"error":{"message":"down"}})") << qint64(-1)
            << "down" << QString() << false;
        QTest::newRow("500 with message only") << 500 << QByteArray("application/json")
                                               << QByteArray(R"({"message":"down"})") << qint64(-1) << QString()
                                               << QString() << false;
        QTest::newRow("500 with plain text") << 500 << QByteArray("text/plain") << QByteArray("Gateway exploded\n")
                                             << qint64(500) << "Gateway exploded\n" << QString() << true;
        QTest::newRow("401 without body") << 401 << QByteArray() << QByteArray() << qint64(401)
                                          << "The server answered with status 401" << QString() << true;
    }
    void failedAnswersAreNotRetried()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(qint64, expectedStatus);
        QFETCH(QString, expectedMessage);
        QFETCH(QString, expectedError);
        QFETCH(bool, pathIsRequest);

        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith({TestHttpServer::Response::Kind::Answer, status, contentType, body, {}});
        const QString url = server.baseUrl().toString() + QStringLiteral("/FinanceApi/bin");
        const auto result = await(service(server.baseUrl())->request(url, {{QStringLiteral("bin"), QStringLiteral("4111")}}));
        QVERIFY(result.isFailure());
        QCOMPARE(server.requests().size(), 1);
        const ErrorResponse &error = result.error();
        QCOMPARE(error.statusCode.value_or(-1), expectedStatus);
        QCOMPARE(error.displayMessage(), expectedMessage);
        QCOMPARE(error.error ? error.error->error.value_or(QString()) : QString(), expectedError);
        if (pathIsRequest)
            QCOMPARE(error.path, url + QStringLiteral("?bin=4111"));
        QCOMPARE(newLogText().count(QStringLiteral("API ERROR [Attempt 1]")), 1);
    }

    void successBodies_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::newRow("null body") << QByteArray("application/json") << QByteArray("null") << false
                                   << "Empty response from server";
        QTest::newRow("no body") << QByteArray("application/json") << QByteArray() << false << "Empty response from server";
        QTest::newRow("text body") << QByteArray("text/plain") << QByteArray("hello") << true << QString();
        QTest::newRow("malformed json") << QByteArray("application/json") << QByteArray(R"({"a":)") << false
                                        << "The server's answer is not valid JSON (";
    }
    void successBodies()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, message);
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith({TestHttpServer::Response::Kind::Answer, 200, contentType, body, {}});
        const auto result = await(service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/r")));
        QCOMPARE(result.isSuccess(), success);
        QCOMPARE(server.requests().size(), 1);
        if (!success) {
            QVERIFY2(result.error().displayMessage().startsWith(message), qPrintable(result.error().displayMessage()));
            QCOMPARE(result.error().statusCode.value_or(-1), 200);
        } else {
            QCOMPARE(result.value().toString(), QStringLiteral("hello"));
        }
    }

    void aLargeAnswerIsDecodedOffTheUiThread()
    {
        // About 10 MB of board-like rows inside an object, so decoding, the key copy and the
        // log text each walk all of it.
        QByteArray body = "{\"Rows\":[";
        for (int i = 0; body.size() < 10 * 1024 * 1024; ++i) {
            const QByteArray n = QByteArray::number(i);
            body += "{\"Title\":\"Currency " + n + "\",\"Symbol\":\"SYM\",\"Price\":1234567.891,\"BuyPrice\":1234000,"
                    "\"SellPrice\":1235000,\"IsRegister\":true,\"Order\":" + n + "},";
        }
        body.chop(1);
        body += "]}";
        // The server sends from a thread of its own: only the client's work counts here.
        QThread serverThread;
        serverThread.start();
        auto *server = new TestHttpServer;
        server->moveToThread(&serverThread);
        QUrl base;
        QMetaObject::invokeMethod(
            server,
            [server, &base, &body] {
                if (server->listen())
                    base = server->baseUrl();
                server->respondWith(TestHttpServer::Response::json(200, body));
            },
            Qt::BlockingQueuedConnection);
        const auto stopServer = qScopeGuard([&] {
            QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
            serverThread.quit();
            serverThread.wait();
        });
        QVERIFY(!base.isEmpty());

        // The longest time the UI thread's event loop went without running a 5 ms timer.
        QElapsedTimer sinceTick;
        qint64 longestStall = 0;
        QTimer ticker;
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, this, [&] {
            longestStall = std::max(longestStall, sinceTick.restart());
        });
        auto future = service(base, {2s, 10s})->request(base.toString() + QStringLiteral("/r"));
        sinceTick.start();
        ticker.start();
        const auto result = await(future, 60000);
        ticker.stop();
        longestStall = std::max(longestStall, sinceTick.elapsed());

        QVERIFY(result.isSuccess());
        QCOMPARE(result.value().toObject().value(u"rows").toArray().last().toObject().value(u"title").toString().left(9),
                 QStringLiteral("Currency "));
        qInfo("longest UI-thread stall while a %lld-byte answer was decoded: %lld ms", qint64(body.size()), longestStall);
        // Reading the bytes off the socket still happens here; parsing them must not.
        QVERIFY2(longestStall < 250, qPrintable(QStringLiteral("%1 ms").arg(longestStall)));
    }

    void keysAreReadInAnyCase()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith(TestHttpServer::Response::json(
            200, R"({"Title":"top","Nested":{"Title":"inner"},"Rows":[{"Title":"row"}]})"));
        const auto result = await(service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/r")));
        QVERIFY(result.isSuccess());
        const JsonObject &body = result.value().toObject();
        QCOMPARE(body.value(u"title").toString(), QStringLiteral("top"));
        QCOMPARE(body.value(u"nested").toObject().value(u"title").toString(), QStringLiteral("inner"));
        QCOMPARE(body.value(u"rows").toArray().first().toObject().value(u"title").toString(), QStringLiteral("row"));
        QVERIFY(newLogText().contains(QStringLiteral("Response: {\"Title\":\"top\"")));
    }

    void aPasswordInTheAddressIsNeverPrintedOrLogged_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::newRow("answered") << 200;
        QTest::newRow("failed answer") << 404;
        QTest::newRow("refused connection") << 0;
    }
    void aPasswordInTheAddressIsNeverPrintedOrLogged()
    {
        QFETCH(int, status);
        TestHttpServer server;
        quint16 port = TestHttpServer::freePort();
        if (status != 0) {
            QVERIFY(server.listen());
            server.respondWith(TestHttpServer::Response::json(status, R"({"a":1})"));
            port = server.port();
        }
        const QUrl base(QStringLiteral("http://kelvo-user:s3cret@127.0.0.1:%1").arg(port));
        ConsoleCapture console;
        const auto result = await(service(base)->request(base.toString() + QStringLiteral("/r")));
        const QString printed = console.text();
        const QString log = newLogText();

        QVERIFY2(printed.contains(QStringLiteral("--> GET http://127.0.0.1:")), qPrintable(printed));
        QVERIFY(!log.isEmpty());
        for (const QString &text : {printed, log, result.isFailure() ? result.error().path.value_or(QString()) : QString()}) {
            QVERIFY2(!text.contains(QStringLiteral("s3cret")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("kelvo-user")), qPrintable(text));
        }
    }

    void unsafeConfigurationsSendNothing_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::addColumn<QString>("message");
        QTest::newRow("no address") << QUrl() << "The Finance API address is not configured";
        QTest::newRow("plain http elsewhere") << QUrl(QStringLiteral("http://finance.example"))
                                              << "Refusing to send the access token to finance.example without HTTPS";
    }
    void unsafeConfigurationsSendNothing()
    {
        QFETCH(QUrl, base);
        QFETCH(QString, message);
        const auto result = await(service(base)->request(ApiConfig{base, token}.endpoint(QStringLiteral("/r"))));
        QVERIFY(result.isFailure());
        QVERIFY2(result.error().displayMessage().startsWith(message), qPrintable(result.error().displayMessage()));
        const QString log = newLogText();
        QVERIFY(log.contains(QStringLiteral("ERROR: UNKNOWN ERROR")));
        QVERIFY(!log.contains(token));
    }

    // Start-up refuses such a token; a configuration made any other way still sends nothing.
    void aTokenWithALineBreakIsNeverSent()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        const ApiConfig config{server.baseUrl(), QStringLiteral("abc\r\nX-Injected: yes")};
        auto *client = NetworkModule::createHttpClient(_network, config, this, {2s, 1s});
        auto *api = new ApiService(client, config, this);
        const auto result = await(api->request(config.endpoint(QStringLiteral("/FinanceApi/pref-lang"))));
        QVERIFY(result.isFailure());
        QVERIFY2(result.error().displayMessage().contains(QStringLiteral("control character")),
                 qPrintable(result.error().displayMessage()));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(!newLogText().contains(QStringLiteral("X-Injected")));
    }

    void loopbackNamesAreTrustedForPlainHttp_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("127.8.9.10") << "127.8.9.10" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("localhost") << "LocalHost" << true;
        QTest::newRow("lookalike") << "127.0.0.1.example" << false;
        QTest::newRow("private range") << "10.0.0.1" << false;
    }
    void loopbackNamesAreTrustedForPlainHttp()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(ApiConfig::isLoopbackHost(host), loopback);
    }

    void aReceiverDestroyedInFlightIsNeverTouched()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.setHandler([](const TestHttpServer::Request &, int) { return TestHttpServer::Response::json(200, "{}"); });
        auto *receiver = new QObject;
        bool touched = false;
        auto future = service(server.baseUrl())->request(server.baseUrl().toString() + QStringLiteral("/r"));
        Async::whenReady(future, receiver, [&touched](const ApiResult<JsonValue> &) { touched = true; });
        delete receiver;
        QTRY_VERIFY(future.isFinished());
        QTest::qWait(50);
        QVERIFY(!touched);
    }

    void aServiceDestroyedInFlightCancelsItsRequests()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith(TestHttpServer::Response::stall());
        QPointer<ApiService> api = service(server.baseUrl());
        auto future = api->request(server.baseUrl().toString() + QStringLiteral("/r"));
        QTRY_COMPARE(server.requests().size(), 1);
        delete api.data();
        QTRY_VERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
    }

    // The exchange in flight goes with its client: the reply is aborted, the caller is released,
    // and the answer that never comes touches nothing that is gone.
    void aClientDestroyedInFlightCancelsItsExchange()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.respondWith(TestHttpServer::Response::stall());
        auto *client = NetworkModule::createHttpClient(_network, {server.baseUrl(), token}, nullptr, {2s, 1s});
        const QFuture<HttpOutcome> future = client->get(QUrl(server.baseUrl().toString() + QStringLiteral("/r")));
        QTRY_COMPARE(server.requests().size(), 1);
        delete client;
        QTRY_VERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
        // Past the receive limit the client would have aborted with.
        QTest::qWait(1200);
    }
};

QTEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
