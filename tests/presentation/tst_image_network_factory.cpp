// The picture loaders of the QML engine: a disk cache shared by every manager the engine asks
// for, and no Finance API token on picture requests. (What a picture may be is
// tst_hostile_pictures' subject.)

#include "presentation/shell/image_network_factory.h"
#include "support/test_http_server.h"

#include <QBuffer>
#include <QImage>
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
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(16, 16, QImage::Format_RGB32).save(&buffer, "PNG");
        TestHttpServer server;
        server.setHandler([png](const TestHttpServer::Request &, int) {
            TestHttpServer::Response answer = TestHttpServer::Response::text(200, png);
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
        QCOMPARE(firstReply->readAll(), png);
        firstReply.reset();
        first.reset(); // the cache is written when its manager lets go of it

        std::unique_ptr<QNetworkAccessManager> second(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> secondReply(get(second.get(), picture));
        QCOMPARE(secondReply->readAll(), png);
        QVERIFY(secondReply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!server.requests().first().headers.contains("authorization"));
    }
};

QTEST_MAIN(TestImageNetworkFactory)
#include "tst_image_network_factory.moc"
