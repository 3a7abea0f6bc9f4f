/*
 * Runs the whole program in this process against one local Finance API started for all cases, and
 * checks its start-up through the window, the file log and the preferences. The cases run in the
 * order declared and share state: the second start depends on the log and the first-use preference
 * written by the first, and the view-error case uses the window left by the second start. main
 * sets HOME and the XDG folders before the application object is built.
 */
#include "app/startup/app_startup.h"
#include "app/startup/kelvo_application.h"
#include "app/composition/service_registry.h"
#include "support/finance_api_process.h"
#include "utils/log_service.h"
#include "utils/uncaught_errors.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// The whole program runs in this test with its own empty home folder: documents, preferences.
QTemporaryDir *homeDir = nullptr;

QString logText()
{
    QFile file(homeDir->filePath(QStringLiteral("Documents/app_logs.txt")));
    // If the file is missing, the open fails and the text is empty, so callers see "not yet"
    // instead of an error.
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Waits until the log holds `needle` (entries are written on another thread).
bool logEventuallyContains(const QString &needle)
{
    // Re-reads the whole file on each poll for up to 5000 ms; returns false on timeout so the
    // caller's QVERIFY fails.
    return QTest::qWaitFor([&] { return logText().contains(needle); }, 5000);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    FinanceApiProcess _server;
    std::unique_ptr<AppStartup> _startup;

    void startProgram()
    {
        // The previous instance is destroyed before the next one is built.
        _startup.reset();
        AppSettings settings;
        settings.apiBaseUrl = _server.baseUrl();
        settings.apiToken = _server.token();
        _startup = std::make_unique<AppStartup>(settings);
        QSignalSpy shown(_startup.get(), &AppStartup::firstFramePresented);
        _startup->start();
        // A failure here returns only from this helper, so the calling case goes on with whatever
        // instance was built.
        QVERIFY(shown.wait(20000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(_server.start(QStringLiteral("startup-token")), qPrintable(_server.errorString()));
    }

    void firstStartOpensTheWindowAndAsksForTheLanguage()
    {
        startProgram();
        QQuickWindow *window = _startup->window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->size(), QSize(1024, 700));
        QCOMPARE(window->minimumSize(), QSize(1024, 700));
        QCOMPARE(window->title(), QStringLiteral("KELVO"));
        const QRect available = window->screen()->availableGeometry();
        // Allows two pixels in all between the centres, for rounding when the window is centred.
        QVERIFY((window->geometry().center() - available.center()).manhattanLength() <= 2);

        // Waiting for the first API call makes sure the header lines checked below are already in
        // the file.
        QVERIFY(logEventuallyContains(QStringLiteral("API Call: ")));
        const QStringList lines = logText().split(u'\n');
        QVERIFY(lines.value(0).endsWith(QStringLiteral("] === App Started ===")));
        QVERIFY(lines.value(1).contains(QStringLiteral("] Device: ")));
        // Exactly one language request on a first start.
        QCOMPARE(logText().count(QStringLiteral("/FinanceApi/pref-lang")), 1);
        // Polled, because the preference may be written after the first frame.
        QTRY_VERIFY(_startup->registry()->preferences()->value(QStringLiteral("first_use")).toBool());
    }

    void secondStartDoesNotAskAgain()
    {
        // The file log belongs to the process, so the second start appends to the first one's.
        const qsizetype before = logText().size();
        startProgram();
        // An absent request cannot be polled for, so a fixed wait gives one time to show up.
        QTest::qWait(500);
        const QString log = logText();
        QVERIFY(log.startsWith(u'['));
        QVERIFY(log.contains(QStringLiteral("=== App Started ===")));
        // Only text past the first start's log is counted.
        QCOMPARE(log.mid(before).count(QStringLiteral("/FinanceApi/pref-lang")), 0);
    }

    void viewErrorsAreLoggedWithTheirPlace()
    {
        // Uses the window left by the previous case.
        QQmlEngine *engine = qmlEngine(_startup->window());
        QVERIFY(engine);
        QQmlComponent component(engine);
        component.setData("import QtQuick\nItem { Component.onCompleted: thisFunctionDoesNotExist() }",
                          QUrl(QStringLiteral("qrc:/broken/Broken.qml")));
        std::unique_ptr<QObject> item(component.create());
        QVERIFY(logEventuallyContains(QStringLiteral("ERROR: Qt Quick UI error")));
        QVERIFY(logText().contains(QStringLiteral("Stack trace:\nqrc:/broken/Broken.qml:2:")));
    }

    void exceptionsFromEventHandlersAreLoggedAndTheProgramGoesOn()
    {
        QObject target;
        // The throw leaves a timer handler on the event loop; the program has to catch it there.
        QTimer::singleShot(0, &target, [] { throw std::runtime_error("handler blew up"); });
        QVERIFY(logEventuallyContains(QStringLiteral("ERROR: Uncaught Platform Error\nError details: handler blew up")));
        // The event loop still runs.
        bool later = false;
        QTimer::singleShot(0, &target, [&later] { later = true; });
        QTRY_VERIFY(later);
    }

    void failuresOfWorkNobodyAwaitsAreLogged()
    {
        // The future has already failed when it is detached, so only the error handler can report
        // it.
        UncaughtErrors::detach(QtFuture::makeExceptionalFuture<int>(std::make_exception_ptr(std::runtime_error("lost task"))));
        QVERIFY(logEventuallyContains(QStringLiteral("ERROR: Uncaught Platform Error\nError details: lost task")));
    }

    void cleanupTestCase() { _startup.reset(); }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // Stays valid until qExec returns, since home lives on main's stack.
    homeDir = &home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")).toUtf8());
    KelvoApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
