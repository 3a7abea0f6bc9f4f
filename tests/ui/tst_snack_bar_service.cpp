/*
 * Tests SnackBarService, a notifier that shows one message at a time. show() reports whether the
 * message was taken: while one is visible, a new message is dropped rather than queued. The
 * message hides itself after a timer, and dismiss() hides it at once and frees the slot.
 * Controllers can reach it through the Notifier interface.
 */
#include "presentation/widgets/common/snack_bar_service.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestSnackBarService : public QObject
{
    Q_OBJECT

private slots:
    void showsForItsLifetimeThenHides()
    {
        SnackBarService service(nullptr);
        QSignalSpy visible(&service, &SnackBarService::visibleChanged);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(service.show(QStringLiteral("Connection refused")));
        QVERIFY(service.isVisible());
        QCOMPARE(service.message(), QStringLiteral("Connection refused"));

        // The message must hide on its own within 3 s, yet not before about 1150 ms have passed
        // since show().
        QTRY_VERIFY_WITH_TIMEOUT(!service.isVisible(), 3000);
        QVERIFY2(clock.elapsed() >= 1150, qPrintable(QString::number(clock.elapsed())));
        // visibleChanged fires twice, once on showing and once on hiding.
        QCOMPARE(visible.count(), 2);
    }

    void dropsAMessageWhileOneIsVisible()
    {
        SnackBarService service(nullptr);
        QSignalSpy shown(&service, &SnackBarService::shown);
        QVERIFY(service.show(QStringLiteral("first")));
        QVERIFY(!service.show(QStringLiteral("second")));
        QCOMPARE(service.message(), QStringLiteral("first"));
        QCOMPARE(shown.count(), 1);

        // Nothing was queued: once the first is gone, nothing else appears.
        QTRY_VERIFY_WITH_TIMEOUT(!service.isVisible(), 3000);
        // The short wait gives a queued message, had there been one, the chance to appear.
        QTest::qWait(100);
        QVERIFY(!service.isVisible());
        QCOMPARE(shown.count(), 1);

        QVERIFY(service.show(QStringLiteral("third")));
        QCOMPARE(service.message(), QStringLiteral("third"));
    }

    void anEmptyMessageStillShows()
    {
        SnackBarService service(nullptr);
        QSignalSpy shown(&service, &SnackBarService::shown);
        // An empty text is still accepted, and the shown signal carries it unchanged as its first
        // argument.
        QVERIFY(service.show(QString()));
        QVERIFY(service.isVisible());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), QString());
    }

    void dismissHidesAtOnceAndFreesTheSlot()
    {
        SnackBarService service(nullptr);
        QVERIFY(service.show(QStringLiteral("swipe me")));
        service.dismiss();
        QVERIFY(!service.isVisible());
        QVERIFY(service.show(QStringLiteral("next")));
        // The earlier timer must not cut the new message short.
        QTest::qWait(600);
        QVERIFY(service.isVisible());
    }

    void controllersReportThroughItAsTheirNotifier()
    {
        SnackBarService service(nullptr);
        // Called through the base reference, showSnackBar returns nothing, so the second message
        // is dropped without any sign to the caller.
        Notifier &notifier = service;
        notifier.showSnackBar(QStringLiteral("from a controller"));
        notifier.showSnackBar(QStringLiteral("dropped"));
        QVERIFY(service.isVisible());
        QCOMPARE(service.message(), QStringLiteral("from a controller"));
        service.dismiss();
    }
};

QTEST_GUILESS_MAIN(TestSnackBarService)
#include "tst_snack_bar_service.moc"
