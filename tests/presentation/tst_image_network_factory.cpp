// The picture loaders of the QML engine: a disk cache shared by every manager the engine asks
// for, and no Finance API token on picture requests.

#include "presentation/shell/image_network_factory.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestImageNetworkFactory : public QObject
{
    Q_OBJECT

    static QNetworkReply *get(QNetworkAccessManager *manager, const QUrl &url)
    {
        QNetworkReply *reply = manager->get(QNetworkRequest(url));
        // An unfinished reply fails the caller's checks on its body and error.
        Q_UNUSED(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        return reply;
    }

private slots:
    void aSecondManagerAnswersFromTheDiskCache()
    {
        TestHttpServer server;
        server.setHandler([](const TestHttpServer::Request &, int) {
            TestHttpServer::Response answer = TestHttpServer::Response::text(200, "PNG bytes");
            answer.contentType = "image/png";
            answer.extraHeaders.append(std::pair<QByteArray, QByteArray>("Cache-Control", "max-age=3600"));
            return answer;
        });
        QVERIFY(server.listen());
        QTemporaryDir dir;
        ImageNetworkFactory factory(dir.path(), 1024 * 1024);
        const QUrl picture = server.baseUrl().resolved(QUrl(QStringLiteral("/images/usd.png")));

        std::unique_ptr<QNetworkAccessManager> first(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> firstReply(get(first.get(), picture));
        QCOMPARE(firstReply->readAll(), QByteArray("PNG bytes"));
        firstReply.reset();
        first.reset(); // the cache is written when its manager lets go of it

        std::unique_ptr<QNetworkAccessManager> second(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> secondReply(get(second.get(), picture));
        QCOMPARE(secondReply->readAll(), QByteArray("PNG bytes"));
        QVERIFY(secondReply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!server.requests().first().headers.contains("authorization"));
    }
};

QTEST_MAIN(TestImageNetworkFactory)
#include "tst_image_network_factory.moc"
