// The letter banner and the currency picture through the real QML: picture or text mode,
// whether a click opens the link, and the fallbacks when a picture cannot be had.

#include "page_harness.h"
#include "support/test_http_server.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {

// Builds an 8-by-8 blue PNG in memory, so the test server can answer any picture request with real
// image bytes without touching the disk.
QByteArray png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before QImage::save can put the encoded bytes into the
    // array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestLetterBanner : public QObject
{
    Q_OBJECT

    TestHttpServer _pictures;
    QList<QUrl> _opened;

    // The root item forwards its letter property to a LetterBanner named "banner", so each test
    // drives the banner through the real QML module and gets back whether the harness loaded the
    // scene.
    bool loadBanner(PageHarness &view, const QVariantMap &letter)
    {
        return view.load(QStringLiteral("import QtQuick\nimport Kelvo\nItem {\n"
                                        "  property var letter\n"
                                        "  LetterBanner { objectName: \"banner\"; width: 600; letter: parent.letter }\n}"),
                         {{QStringLiteral("letter"), letter}}, true);
    }

private slots:
    void initTestCase()
    {
        // Every request gets the same PNG unless its target ends in "missing.png", which gets a
        // 404 text reply; this gives the data rows one working and one failing address on the same
        // server.
        _pictures.setHandler([](const TestHttpServer::Request &request, int) {
            if (request.target.endsWith("missing.png"))
                return TestHttpServer::Response::text(404, "no such picture");
            TestHttpServer::Response answer = TestHttpServer::Response::text(200, png());
            // The reply is built with text() and then marked as image/png, so the image loader
            // reads the body as a picture.
            answer.contentType = "image/png";
            return answer;
        });
        // The server must be listening here, because QTest runs initTestCase before any _data
        // function reads baseUrl.
        QVERIFY(_pictures.listen());
    }

    void modes_data()
    {
        // Both addresses are built from the server's base URL, so they follow wherever listen left
        // it.
        const QString good = _pictures.baseUrl().toString() + QStringLiteral("/letter.png");
        const QString missing = _pictures.baseUrl().toString() + QStringLiteral("/missing.png");
        QTest::addColumn<QVariantMap>("letter");
        QTest::addColumn<bool>("pictureMode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("clickable");
        // With no usable picture the banner stays in text mode and shows "Letter"; names and links
        // made only of blanks count as absent, and only a non-blank link makes the area clickable.
        QTest::newRow("empty letter") << QVariantMap{} << false << "Letter" << false;
        QTest::newRow("picture, blanks trimmed") << QVariantMap{{"image", "  " + good + "  "}, {"name", "N"}} << true << "N" << false;
        QTest::newRow("isActive missing") << QVariantMap{{"image", good}} << true << "Letter" << false;
        // An explicit isActive of false keeps text mode even with a good picture, while an absent
        // isActive (the row above) still gives picture mode.
        QTest::newRow("isActive false") << QVariantMap{{"image", good}, {"isActive", false}, {"name", "Off"}} << false << "Off" << false;
        // Only the server's absolute http address gives picture mode; an address with no scheme, a
        // relative path or a file address stays in text mode.
        QTest::newRow("no scheme") << QVariantMap{{"image", "example.com/a.png"}} << false << "Letter" << false;
        QTest::newRow("relative") << QVariantMap{{"image", "/images/a.png"}} << false << "Letter" << false;
        QTest::newRow("file scheme") << QVariantMap{{"image", "file:///etc/passwd"}} << false << "Letter" << false;
        QTest::newRow("failed picture falls back") << QVariantMap{{"image", missing}, {"name", "Fallback"}} << false << "Fallback" << false;
        QTest::newRow("blank name, link") << QVariantMap{{"name", "   "}, {"link", " https://example.com/x "}} << false << "Letter" << true;
        QTest::newRow("blank link") << QVariantMap{{"name", "N"}, {"link", "   "}} << false << "N" << false;
    }
    void modes()
    {
        QFETCH(QVariantMap, letter);
        QFETCH(bool, pictureMode);
        QFETCH(QString, name);
        QFETCH(bool, clickable);
        PageHarness view;
        // The failing row makes the image loader log a transfer warning; declaring it beforehand
        // both expects that warning and keeps it out of the test log.
        if (letter.value(QStringLiteral("image")).toString().endsWith(QLatin1String("missing.png")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error transferring .*missing\\.png")));
        QVERIFY(loadBanner(view, letter));
        QQuickItem *banner = view.find(QStringLiteral("banner"));
        QVERIFY(banner);
        // Once its picture has come or failed (a failing picture turns the banner back to text).
        QQuickItem *picture = nullptr;
        // The Image is found by its class rather than its name; if several children inherit
        // QQuickImage, the last one found is used.
        for (QQuickItem *item : banner->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickImage"))
                picture = item;
        }
        QVERIFY(picture);
        // Waiting until the status leaves Loading covers both outcomes: Ready for the good
        // picture, and Error for the missing one, after which the banner has turned back to text.
        QTRY_VERIFY_WITH_TIMEOUT(picture->property("status").toInt() != 2 /* Image.Loading */, 5000);
        QCOMPARE(banner->property("pictureMode").toBool(), pictureMode);
        QCOMPARE(view.find(QStringLiteral("letterText"))->isVisible(), !pictureMode);
        QCOMPARE(view.find(QStringLiteral("letterName"))->property("text").toString(), name);
        // MouseArea's own "enabled" decides whether it takes clicks.
        QCOMPARE(view.find(QStringLiteral("letterArea"))->property("enabled").toBool(), clickable);
    }

    void aClickOpensTheTrimmedLinkThroughTheGuardedOpener()
    {
        PageHarness view;
        QList<QUrl> opened;
        // The handler records each URL and reports success, so the test sees what the banner asks
        // to open without launching anything.
        view.ui().urlOpener().setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QVERIFY(loadBanner(view, {{"name", "N"}, {"link", "  https://example.com/news  "}}));
        view.click(view.find(QStringLiteral("letterArea")));
        // The blanks around the link are gone from the URL that reaches the opener.
        QCOMPARE(opened, QList<QUrl>{QUrl("https://example.com/news")});

        // Anything but a web or mail address is refused, and the banner stays usable.
        opened.clear();
        // A fresh harness with its own handler keeps the first click out of the refused case.
        PageHarness other;
        other.ui().urlOpener().setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QVERIFY(loadBanner(other, {{"name", "N"}, {"link", "file:///etc/passwd"}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^openUrl: refused .*\"file\"")));
        other.click(other.find(QStringLiteral("letterArea")));
        QVERIFY(opened.isEmpty());
        QVERIFY(other.find(QStringLiteral("letterArea"))->property("enabled").toBool());
    }

    void aCurrencyPictureFallsBackToTheMoneyCircle_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("circle");
        // With a reachable picture the money circle stays hidden; a 404, a file address or an
        // empty address all show the circle instead.
        QTest::newRow("picture") << _pictures.baseUrl().toString() + "/usd.png" << false;
        QTest::newRow("failing") << _pictures.baseUrl().toString() + "/missing.png" << true;
        QTest::newRow("file scheme") << "file:///etc/hostname" << true;
        QTest::newRow("empty") << "" << true;
    }
    void aCurrencyPictureFallsBackToTheMoneyCircle()
    {
        QFETCH(QString, address);
        QFETCH(bool, circle);
        PageHarness view;
        if (address.endsWith(QLatin1String("missing.png")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error transferring .*missing\\.png")));
        QVERIFY(view.load(QStringLiteral("import QtQuick\nimport Kelvo\nItem {\n property string address\n"
                                         " CurrencyNetworkImage { objectName: \"picture\"; width: 40; height: 40; address: parent.address }\n}"),
                          {{QStringLiteral("address"), address}}, true));
        QQuickItem *picture = view.find(QStringLiteral("picture"));
        // Waiting for loading to end covers both a finished and a failed download before the
        // circle's visibility is checked.
        QTRY_VERIFY_WITH_TIMEOUT(!picture->property("loading").toBool(), 5000);
        QCOMPARE(view.find(QStringLiteral("moneyCircle"))->isVisible(), circle);
    }
};

// QTEST_MAIN supplies main and creates the application object that the QML scenes need.
QTEST_MAIN(TestLetterBanner)
#include "tst_letter_banner.moc"
