// The window under what once froze it, measured as a person feels it: the longest time the UI
// thread went without a turn (UiStallProbe) and, where memory was the trouble, the most the
// process grew by. The share sheet over a megabyte value, the first notification of a run, and
// checker answers of 100,000 records, each through the real root view over the fake chain.

#include "checker_fixture.h"
#include "page_harness.h"
#include "process_memory.h"
#include "program_fixture.h"
#include "ui_stall_probe.h"
#include "presentation/controllers/bin_checker_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/swift_checker_page_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/utils.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace CheckerData;

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// The program's root view over the fake chain, in English.
struct Shell : ProgramFixture
{
    using ProgramFixture::ProgramFixture;

    bool home() { return homePage(); }
    bool open(const QString &route, const QString &page)
    {
        return home() && navigator->push(route)
            && QTest::qWaitFor([this, page] { return find(page) != nullptr; }, 10000);
    }
    // Enter on a control, as the keyboard presses it: the card's share button may lie below
    // the list's edge, out of the mouse's reach.
    void press(QQuickItem *item)
    {
        QVERIFY(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
    }
    void type(const QString &field, const QString &text)
    {
        click(find(field));
        RootView::type(window, text);
    }
    // Returns once a frame drawn after this call is on screen.
    bool nextFrame()
    {
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        return swapped.wait(5000);
    }
};

double inMegabytes(qint64 bytes)
{
    return double(bytes) / megabyte;
}

} // namespace

class TestWindowStalls : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

private slots:
    void initTestCase()
    {
        registerApplicationFonts();
        ProcessMemory::countHeap();
    }

    // A bank name of a megabyte held the window 49 seconds when Share was pressed: the sheet laid
    // the whole report out. It lays out each line as a result row does; the report is whole.
    void shareOpensAtOnceOverAMegabyteValue()
    {
        Shell shell(newSettings());
        QVERIFY(shell.open(QStringLiteral("/bin_checker_page"), QStringLiteral("binCheckerPage")));
        auto *controller = shell.navigator->currentScope()->find<BinCheckerPageController>();
        QVERIFY(controller);
        shell.type(QStringLiteral("binField"), QStringLiteral("457173"));
        auto *sheet = &shell.ui.shareSheet();
        QVERIFY(sheet);

        // The sheet is made by an ordinary first report: its making is not what is measured.
        shell.chain.repository.bin.answerSuccess({binRecord(QStringLiteral("457173"), QStringLiteral("Visa"))});
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY(shell.find(QStringLiteral("shareButton")));
        shell.press(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY(shell.find(QStringLiteral("sharePreview")));
        sheet->close();
        QTRY_VERIFY(!shell.find(QStringLiteral("sharePreview")));

        const QString bank(megabyte, u'B');
        shell.chain.repository.bin.answerSuccess({binRecord(QStringLiteral("457173"), QStringLiteral("Visa"), bank)});
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_COMPARE(controller->records().value(0).issuer().value_or(QString()).size(), bank.size());
        QTRY_VERIFY(shell.find(QStringLiteral("shareButton")));
        QVERIFY(shell.nextFrame());

        UiStallProbe probe;
        probe.start();
        shell.press(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("sharePreview")), 60000);
        QVERIFY(shell.nextFrame());
        const qint64 stall = probe.stop();
        qInfo("Share over a 1 MB value: the window stalled at most %lld ms", stall);
        QVERIFY2(stall < 100, qPrintable(QStringLiteral("%1 ms").arg(stall)));

        // What is laid out is cut; what is copied is the whole report.
        const QString shown = shell.find(QStringLiteral("sharePreview"))->property("text").toString();
        QVERIFY2(shown.size() < 20000, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.contains(QStringLiteral("Issuer: ") + QString(100, u'B')));
        QVERIFY(sheet->text().contains(bank));
        sheet->copyText();
        QCOMPARE(QGuiApplication::clipboard()->text(), sheet->text());
        sheet->close();
    }

    // The first notification of a run held the window up to a second while its overlay and the
    // blur's module were made. The overlay is made once the home page has been drawn, a piece at
    // a time, so the notification itself only shows it.
    void theFirstNotificationDoesNotHoldTheWindow()
    {
        Shell shell(newSettings());
        QVERIFY(shell.home());
        QQuickItem *overlay = shell.findAnywhere(QStringLiteral("snackBarLoader"));
        QVERIFY(overlay);
        QTRY_COMPARE_WITH_TIMEOUT(overlay->property("progress").toDouble(), 1.0, 20000);
        QVERIFY(shell.nextFrame());

        UiStallProbe probe;
        probe.start();
        shell.ui.notifier().showSnackBar(QStringLiteral("Connection timed out"));
        QTRY_VERIFY(shell.find(QStringLiteral("snackBarCard")));
        QQuickItem *card = shell.find(QStringLiteral("snackBarCard"));
        QTRY_COMPARE_WITH_TIMEOUT(card->opacity(), 1.0, 5000);
        const qint64 stall = probe.stop();
        qInfo("The first notification: the window stalled at most %lld ms", stall);
        QVERIFY2(stall < 250, qPrintable(QStringLiteral("%1 ms").arg(stall)));
    }

    // Answers of 100,000 records held the window for seconds (BIN 2.3 s) and took 250 to 290 MB:
    // the list shows the first records with a line saying how many it leaves out.
    void aHundredThousandRecordsShowTheirFirstRecords_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("BIN") << QStringLiteral("bin");
        QTest::newRow("SWIFT") << QStringLiteral("swift");
        QTest::newRow("VAT") << QStringLiteral("vat");
    }
    void aHundredThousandRecordsShowTheirFirstRecords()
    {
        QFETCH(QString, tool);
        constexpr int records = 100000;
        Shell shell(newSettings());
        QVERIFY(shell.open(QStringLiteral("/%1_checker_page").arg(tool), tool + QStringLiteral("CheckerPage")));
        RouteScope *scope = shell.navigator->currentScope();
        CheckerPageController *controller = nullptr;
        // Fills the fake answer with `count` records (one first, for the page's first cards).
        std::function<void(int)> answer;
        if (tool == u"bin") {
            controller = scope->find<BinCheckerPageController>();
            shell.type(QStringLiteral("binField"), QStringLiteral("4"));
            answer = [&shell](int count) {
                QList<BinResponse> list;
                list.reserve(count);
                for (int i = 0; i < count; ++i)
                    list.append(binRecord(QString::number(400000 + i), QStringLiteral("Visa"),
                                          QStringLiteral("Bank %1").arg(i)));
                shell.chain.repository.bin.answerSuccess(list);
            };
        } else if (tool == u"swift") {
            auto *swift = scope->find<SwiftCheckerPageController>();
            swift->setBankText(QStringLiteral("bank"));
            controller = swift;
            answer = [&shell](int count) {
                QList<SwiftResponse> list;
                list.reserve(count);
                for (int i = 0; i < count; ++i)
                    list.append(SwiftResponse({.country = QStringLiteral("Germany"),
                                               .countryCode = QStringLiteral("DE"),
                                               .swiftCode = QStringLiteral("BANK%1").arg(i),
                                               .bankName = QStringLiteral("Bank %1").arg(i),
                                               .city = QStringLiteral("Berlin"),
                                               .branch = QStringLiteral("Branch %1").arg(i)}));
                shell.chain.repository.swift.answerSuccess(list);
            };
        } else {
            auto *vat = scope->find<VatCheckerPageController>();
            vat->onCountryChange(QStringLiteral("DE"));
            controller = vat;
            answer = [&shell](int count) {
                QList<VatResponse> list;
                list.reserve(count);
                for (int i = 0; i < count; ++i)
                    list.append(VatResponse({.country = QStringLiteral("DE"),
                                             .type = QStringLiteral("reduced"),
                                             .rate = 7,
                                             .date = QStringLiteral("2024-01-01"),
                                             .category = QStringLiteral("Category %1").arg(i)}));
                shell.chain.repository.vat.answerSuccess(list);
            };
        }
        QVERIFY(controller);
        const QString firstCard = tool + QStringLiteral("Card0");

        // An ordinary answer first: the making of the page's first cards is not what is measured.
        answer(1);
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY(shell.find(firstCard));
        QTRY_VERIFY(!controller->isLoading());
        answer(records);
        QVERIFY(shell.nextFrame());

        ProcessMemory::startPeakWatch();
        UiStallProbe probe;
        probe.start();
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("leftOutNote")), 60000);
        QTRY_VERIFY(shell.find(firstCard));
        QVERIFY(shell.nextFrame());
        const qint64 stall = probe.stop();
        const qint64 growth = ProcessMemory::peakGrowthBytes();
        qInfo("%s, 100,000 records: the window stalled at most %lld ms; memory grew by %.1f MB", qPrintable(tool), stall,
              inMegabytes(growth));

        QCOMPARE(shell.find(tool + QStringLiteral("List"))->property("count").toInt(),
                 int(CheckerPageController::maxShownRecords));
        QCOMPARE(controller->leftOutCount(), records - int(CheckerPageController::maxShownRecords));
        QCOMPARE(shell.find(QStringLiteral("leftOutNote"))->property("text").toString(),
                 QStringLiteral("99,500 more results not shown"));
        QVERIFY2(stall < 250, qPrintable(QStringLiteral("%1 ms").arg(stall)));
        QVERIFY2(growth < 50 * megabyte, qPrintable(QStringLiteral("%1 MB").arg(inMegabytes(growth))));
    }
};

QTEST_MAIN(TestWindowStalls)
#include "tst_window_stalls.moc"
