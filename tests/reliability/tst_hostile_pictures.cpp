// Network pictures that once took the program's memory or its picture thread, served by a
// loopback picture server to the real views through the program's own picture loader: thin
// pictures the engine scaled up to hundreds of megabytes (1 x 200 as the letter's picture took
// 1,030 MB, 1 x 100,000 as a currency's 719 MB), one of 30,000 x 30,000 pixels, and SVGs that
// read local files, one of them a named pipe that blocked every later picture.

#include "page_harness.h"
#include "process_memory.h"
#include "presentation/shell/image_network_factory.h"
#include "presentation/shell/picture_reply_guard.h"
#include "support/test_http_server.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return pngOf(image);
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + data), crc.data());
    return out + type + data + crc;
}

// A PNG that declares `side` x `side` pixels of one bit and carries only its first rows: what a
// picture bomb looks like up to the point where it would be decoded.
QByteArray declaredSquarePng(quint32 side)
{
    QByteArray header(13, '\0');
    qToBigEndian(side, header.data());
    qToBigEndian(side, header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // greyscale
    const QByteArray rows = qCompress(QByteArray(64 * (side / 8 + 1), '\0')).mid(4); // zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows);
}

QByteArray svgShowing(const QString &reference)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"40\" height=\"40\"><image width=\"40\" height=\"40\" xlink:href=\"%1\"/></svg>")
        .arg(reference)
        .toUtf8();
}

const QString letterView = QStringLiteral(
    "import QtQuick\nimport Kelvo\nItem {\n  property string address\n"
    "  LetterBanner { objectName: \"banner\"; width: 1000; letter: ({ image: parent.address }) }\n}");
const QString tileView = QStringLiteral(
    "import QtQuick\nimport Kelvo\nItem {\n  property string address\n"
    "  CurrencyNetworkImage { objectName: \"picture\"; width: 40; height: 40; address: parent.address }\n}");

} // namespace

class TestHostilePictures : public QObject
{
    Q_OBJECT

    TestHttpServer _pictures;
    QHash<QByteArray, std::pair<QByteArray, QByteArray>> _served; // path -> body, type
    QTemporaryDir _cache;
    QTemporaryDir _local;

    QString address(const QString &path) const { return _pictures.baseUrl().toString() + path; }

    // Loads `view` showing `path` and waits until the picture has loaded or failed.
    bool load(PageHarness &view, const QString &qml, const QString &path)
    {
        if (!view.load(qml, {{QStringLiteral("address"), address(path)}}, true))
            return false;
        if (QQuickItem *tile = view.find(QStringLiteral("picture")))
            return QTest::qWaitFor([tile] { return !tile->property("loading").toBool(); }, 20000);
        QQuickItem *picture = view.find(QStringLiteral("letterPicture"));
        return picture && QTest::qWaitFor([picture] {
                   const int status = picture->property("status").toInt();
                   return status == 1 || status == 3; // Ready or Error
               }, 20000);
    }

private slots:
    void initTestCase()
    {
        // The pictures here are refused on purpose: the guard says so, and the picture's view
        // reports its cancelled or failed transfer.
        PageHarness::expectedWarnings = QStringLiteral("^Picture refused: |QQuickImage\\*: (?:Operation canceled|Error transferring)|^libpng error: Read Error");
        registerApplicationFonts();
        ProcessMemory::countHeap();
        _served.insert("/thin-1x200.png", {pngOf(1, 200), "image/png"});
        _served.insert("/thin-1x100000.png", {pngOf(1, 100000), "image/png"});
        _served.insert("/bomb-30000.png", {declaredSquarePng(30000), "image/png"});
        _served.insert("/flag.png", {pngOf(64, 48), "image/png"});
        _pictures.setHandler([this](const TestHttpServer::Request &request, int) {
            const auto found = _served.constFind(request.target);
            if (found == _served.constEnd())
                return TestHttpServer::Response::text(404, "no such picture");
            TestHttpServer::Response answer = TestHttpServer::Response::text(200, found->first);
            answer.contentType = found->second;
            return answer;
        });
        QVERIFY(_pictures.listen());
    }

    // The engine's picture store lets go of the pictures nobody shows when it next loads one; at
    // the program's end it would still hold the last, which the leak checker reports as lost.
    void cleanupTestCase()
    {
        PageHarness harness;
        QVERIFY(load(harness, tileView, QStringLiteral("/missing.png")));
    }

    // A picture is decoded within its box, whatever its proportions, and one that declares more
    // than 4096 pixels on a side is refused before it is decoded.
    void picturesAreDecodedWithinTheirBox_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 x 200 as the letter's picture") << letterView << "/thin-1x200.png" << true;
        QTest::newRow("1 x 100,000 as a currency's picture") << tileView << "/thin-1x100000.png" << false;
        QTest::newRow("1 x 100,000 as the letter's picture") << letterView << "/thin-1x100000.png" << false;
        QTest::newRow("30,000 x 30,000 as a currency's picture") << tileView << "/bomb-30000.png" << false;
        QTest::newRow("30,000 x 30,000 as the letter's picture") << letterView << "/bomb-30000.png" << false;
        QTest::newRow("an ordinary flag") << tileView << "/flag.png" << true;
    }
    void picturesAreDecodedWithinTheirBox()
    {
        QFETCH(QString, view);
        QFETCH(QString, path);
        QFETCH(bool, shown);
        ImageNetworkFactory factory(_cache.path());
        PageHarness harness;
        harness.engine().setNetworkAccessManagerFactory(&factory);
        ProcessMemory::startPeakWatch();
        QVERIFY(load(harness, view, path));
        const qint64 growth = ProcessMemory::peakGrowthBytes();
        qInfo("%s: memory grew by %.1f MB", QTest::currentDataTag(), double(growth) / megabyte);

        if (harness.find(QStringLiteral("picture"))) {
            QCOMPARE(harness.find(QStringLiteral("moneyCircle"))->isVisible(), !shown);
        } else {
            QQuickItem *banner = harness.find(QStringLiteral("banner"));
            QTRY_COMPARE(banner->property("pictureMode").toBool(), shown);
        }
        if (shown) {
            // The decoded picture, as the item reports it, fits a square as wide as its box.
            QQuickItem *picture = harness.find(QStringLiteral("letterPicture"));
            if (!picture)
                picture = harness.find(QStringLiteral("tileImage"));
            QVERIFY(picture);
            QVERIFY2(picture->implicitWidth() <= 1000 && picture->implicitHeight() <= 1000,
                     qPrintable(QStringLiteral("%1 x %2").arg(picture->implicitWidth()).arg(picture->implicitHeight())));
        }
        QVERIFY2(growth < 50 * megabyte, qPrintable(QStringLiteral("%1 MB").arg(double(growth) / megabyte)));
    }

    // A network SVG may name anything: a local file, a named pipe, another host. None is read:
    // SVG is not taken from the network, and the picture thread stays free for the next picture.
    void svgPicturesReadNothingOutsideThemselves_data()
    {
        QTest::addColumn<QString>("reference");
        const QString secret = _local.filePath(QStringLiteral("secret.png"));
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(secret, "PNG");
        QTest::newRow("a local file") << QUrl::fromLocalFile(secret).toString();
        QTest::newRow("a local path") << secret;
        QTest::newRow("a named pipe") << QUrl::fromLocalFile(_local.filePath(QStringLiteral("pipe"))).toString();
        QTest::newRow("another host") << address(QStringLiteral("/flag.png"));
    }
    void svgPicturesReadNothingOutsideThemselves()
    {
        QFETCH(QString, reference);
        const QString pipe = _local.filePath(QStringLiteral("pipe"));
        if (reference.contains(QStringLiteral("pipe")))
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 || errno == EEXIST);
        // Whatever happens, a reader blocked on the pipe is let go, so the test can end.
        const auto release = qScopeGuard([pipe] {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        const QByteArray path = "/svg-" + QByteArray::number(qHash(reference)) + ".svg";
        _served.insert(path, {svgShowing(reference), "image/svg+xml"});

        ImageNetworkFactory factory(_cache.path());
        PageHarness harness;
        harness.engine().setNetworkAccessManagerFactory(&factory);
        QVERIFY(harness.load(tileView, {{QStringLiteral("address"), address(QString::fromLatin1(path))}}, true));
        QQuickItem *tile = harness.find(QStringLiteral("picture"));
        QTRY_VERIFY_WITH_TIMEOUT(!tile->property("loading").toBool(), 10000);
        QVERIFY(harness.find(QStringLiteral("moneyCircle"))->isVisible());

        // The next picture still loads.
        tile->parentItem()->setProperty("address", address(QStringLiteral("/flag.png")));
        QTRY_VERIFY_WITH_TIMEOUT(!tile->property("loading").toBool() && !tile->property("failed").toBool(), 10000);
    }

    // The guard's verdict on the bytes alone, before any network.
    void theHeaderDecides_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("verdict"); // "accept", "refuse" or "wait"
        const QByteArray flag = pngOf(64, 48);
        QTest::newRow("a PNG") << flag << true << "accept";
        QTest::newRow("a PNG's first 40 bytes") << flag.left(40) << false << "wait";
        QTest::newRow("its first 10 bytes") << flag.left(10) << false << "wait";
        QTest::newRow("its first 10 bytes, all there is") << flag.left(10) << true << "refuse";
        QTest::newRow("4096 on a side") << declaredSquarePng(4096) << false << "accept";
        QTest::newRow("4097 on a side") << declaredSquarePng(4097) << false << "refuse";
        QTest::newRow("1 x 100,000") << pngOf(1, 100000) << false << "refuse";
        QTest::newRow("SVG") << svgShowing(QStringLiteral("x.png")) << true << "refuse";
        QTest::newRow("text") << QByteArray("<html>not a picture</html>") << true << "refuse";
        QTest::newRow("a JPEG") << [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImage(32, 16, QImage::Format_RGB32).save(&buffer, "JPEG");
            return bytes;
        }() << true << "accept";
    }
    void theHeaderDecides()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, complete);
        QFETCH(QString, verdict);
        const std::optional<QString> reason = PictureReplyGuard::verdict(head, complete);
        const QString got = !reason            ? QStringLiteral("wait")
                            : reason->isEmpty() ? QStringLiteral("accept")
                                                : QStringLiteral("refuse");
        QVERIFY2(got == verdict, qPrintable(got + u' ' + reason.value_or(QString())));
    }
};

QTEST_MAIN(TestHostilePictures)
#include "tst_hostile_pictures.moc"
