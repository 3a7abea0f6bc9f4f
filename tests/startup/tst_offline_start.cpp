// The whole program over its store of last known rates, through the real views: a first start
// against the local Finance API, a second with the server stopped that shows the same board at
// once with the stale note, and the server back, which clears the note.

#include "app/startup/app_startup.h"
#include "app/startup/kelvo_application.h"
#include "l10n/own_localizations.h"
#include "presentation/navigation/navigator.h"
#include "support/finance_api_process.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every visible item named `name` below `root`, through the visual tree (a list's delegates
// have no object parent).
void collectVisible(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        collectVisible(child, name, found);
    }
}

QList<QQuickItem *> visibleItems(QQuickWindow *window, const char *name)
{
    QList<QQuickItem *> found;
    if (window)
        collectVisible(window->contentItem(), QString::fromLatin1(name), found);
    return found;
}

// True while a currency picture of the window is still on its way.
bool picturesLoading(QQuickItem *root)
{
    for (QQuickItem *child : root->childItems()) {
        if (QByteArray(child->metaObject()->className()).startsWith("CurrencyNetworkImage")
            && child->property("loading").toBool())
            return true;
        if (picturesLoading(child))
            return true;
    }
    return false;
}

QQuickItem *findItem(QQuickWindow *window, const char *name)
{
    return visibleItems(window, name).value(0);
}

} // namespace

class TestOfflineStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppStartup> _startup;

    void startProgram(const QUrl &baseUrl, const QString &token)
    {
        _startup.reset();
        AppSettings settings;
        settings.apiBaseUrl = baseUrl;
        settings.apiToken = token;
        _startup = std::make_unique<AppStartup>(settings);
        QSignalSpy shown(_startup.get(), &AppStartup::firstFramePresented);
        _startup->start();
        QVERIFY(shown.wait(20000));
        QTRY_COMPARE_WITH_TIMEOUT(_startup->navigator()->currentRoute(), QStringLiteral("/home_page"), 20000);
    }

    // The prices the board's tiles show, in the order the board lists them.
    QStringList shownPrices() const
    {
        QList<std::pair<qreal, QString>> shown;
        for (QQuickItem *tile : visibleItems(_startup->window(), "priceText")) {
            if (tile->width() > 0) {
                const QPointF place = tile->mapToScene(QPointF());
                shown.append({place.y() * 10000 + place.x(), tile->property("text").toString()});
            }
        }
        std::sort(shown.begin(), shown.end());
        QStringList prices;
        for (const auto &[place, text] : shown)
            prices.append(text);
        return prices;
    }

    // A program closed with pictures in flight leaves them in Qt's picture cache, which the leak
    // check at exit reports inside Qt.
    void closeProgram()
    {
        if (_startup && _startup->window())
            QTRY_VERIFY_WITH_TIMEOUT(!picturesLoading(_startup->window()->contentItem()), 20000);
        _startup.reset();
    }

    QString lastUpdateLine() const
    {
        QQuickItem *line = findItem(_startup->window(), "lastUpdateTime");
        return line ? line->property("text").toString() : QString();
    }

private slots:
    void theLastKnownBoardIsShownWithItsAgeWhileTheServerIsDown()
    {
        const QString token = QStringLiteral("offline-token");
        FinanceApiProcess server;
        QVERIFY2(server.start(token, {QStringLiteral("--seed"), QStringLiteral("7")}), qPrintable(server.errorString()));
        const QUrl address = server.baseUrl();

        startProgram(address, token);
        QTRY_VERIFY_WITH_TIMEOUT(!shownPrices().isEmpty(), 20000);
        const QStringList first = shownPrices();
        QVERIFY(!lastUpdateLine().contains(OwnLocalizations::ratesNotCurrent()));

        // Closing the program finishes its writes.
        closeProgram();
        server.stop();

        startProgram(address, token);
        QTRY_COMPARE_WITH_TIMEOUT(shownPrices(), first, 10000);
        const QString stale = lastUpdateLine();
        QVERIFY2(stale.contains(OwnLocalizations::ratesNotCurrent()), qPrintable(stale));
        QQuickItem *line = findItem(_startup->window(), "lastUpdateTime");
        QVERIFY(line);
        QVERIFY(line->property("stale").toBool());

        // The server is back on the same address; a refresh (F5) brings this run's board.
        FinanceApiProcess again;
        QVERIFY2(again.start(token, {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--port"),
                                     QString::number(address.port())}),
                 qPrintable(again.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            QTest::keyClick(_startup->window(), Qt::Key_F5);
            return QTest::qWaitFor([&] { return !line->property("stale").toBool(); }, 3000);
        }(), 30000);
        QVERIFY(!lastUpdateLine().contains(OwnLocalizations::ratesNotCurrent()));
        QTRY_VERIFY(!shownPrices().isEmpty());
        closeProgram();
    }

    void cleanupTestCase() { _startup.reset(); }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", home.filePath(QStringLiteral("Documents")).toUtf8());
    KelvoApplication app(argc, argv);
    TestOfflineStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_offline_start.moc"
