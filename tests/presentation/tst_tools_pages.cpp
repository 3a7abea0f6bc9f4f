// The tools tab and the IBAN and BIN checkers through the real root view and routes: the tiles'
// order in both reading directions, the form's message only on Check, the placeholders while a
// request is in flight, and the cards of the answer.

#include "app/startup/appearance_sync.h"
#include "checker_fixture.h"
#include "fake_chain.h"
#include "l10n/app_localizations.h"
#include "page_harness.h"
#include "root_view.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/utils.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace CheckerData;

namespace {

// The program's root view over the fake chain, in one language, opened on the tools tab.
struct Shell
{
    Shell(const QString &settingsPath, const QString &language)
        : preferences(settingsPath, QSettings::IniFormat)
    {
        preferences.setValue(KelvoAppController::firstUseKey, true);
        preferences.setValue(KelvoAppController::appLocaleKey, language);
        chain.repository.currenciesBoard.answerSuccess({});
        chain.repository.groupIdCurrencies.answerSuccess({});
        chain.repository.letterRandom.answerSuccess(LetterResponse());
        app = std::make_unique<KelvoAppController>(&preferences, &chain.prefLang, &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, ui.theme());
        appearance->setEngine(&engine);
        app->onInit();
        navigator = std::make_unique<Navigator>(AppPages::pages());
        context.reset(new RouteContext{chain.useCases, *app, preferences, notifier, *navigator, QString(), QString(),
                                       QString(), 10ms});
        navigator->setContext(context.get());
        window = RootView::show(engine, *app, *navigator);
    }
    ~Shell() { RootView::close(engine, navigator); }

    bool toolsTab()
    {
        navigator->push(QStringLiteral("/"));
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("homePage")) != nullptr; }, 5000))
            return false;
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        return QTest::qWaitFor([this] { return find(QStringLiteral("binTile")) != nullptr; }, 3000);
    }
    QQuickItem *find(const QString &name) const
    {
        return window ? RootView::findVisible(window->contentItem(), name) : nullptr;
    }
    int countVisible(const QString &name) const
    {
        int count = 0;
        for (QQuickItem *item : PageHarness::findAll(window->contentItem(), name))
            count += item->isVisible() ? 1 : 0;
        return count;
    }
    void click(QQuickItem *item) { RootView::click(window, item); }
    void type(const QString &text) { RootView::type(window, text); }
    QString fieldText(const QString &name) const
    {
        QQuickItem *field = find(name);
        return field ? field->property("text").toString() : QStringLiteral("<no field>");
    }
    QString errorText(const QString &fieldName) const
    {
        QQuickItem *field = find(fieldName);
        for (QQuickItem *error : PageHarness::findAll(field, QStringLiteral("error"))) {
            if (error->isVisible())
                return error->property("text").toString();
        }
        return {};
    }

    UiServices ui;
    FakeChain chain;
    RecordingNotifier notifier;
    QSettings preferences;
    std::unique_ptr<KelvoAppController> app;
    std::unique_ptr<AppearanceSync> appearance;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<RouteContext> context;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

QPointF scenePos(QQuickItem *item)
{
    return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
}

} // namespace

class TestToolsPages : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // BIN and IBAN on the first row, VAT and SWIFT on the second, each row from the reading start.
    void theTilesRunFromTheReadingStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("binOnTheLeft");
        QTest::newRow("English") << "en" << true;
        QTest::newRow("Persian") << "fa" << false;
    }
    void theTilesRunFromTheReadingStart()
    {
        QFETCH(QString, language);
        QFETCH(bool, binOnTheLeft);
        Shell shell(newSettings(), language);
        QVERIFY(shell.window);
        QVERIFY(shell.toolsTab());
        const QPointF bin = scenePos(shell.find(QStringLiteral("binTile")));
        const QPointF iban = scenePos(shell.find(QStringLiteral("ibanTile")));
        const QPointF vat = scenePos(shell.find(QStringLiteral("vatTile")));
        const QPointF swift = scenePos(shell.find(QStringLiteral("swiftTile")));
        QCOMPARE(bin.y(), iban.y());
        QCOMPARE(vat.y(), swift.y());
        QVERIFY(vat.y() > bin.y());
        QCOMPARE(bin.x() < iban.x(), binOnTheLeft);
        QCOMPARE(vat.x() < swift.x(), binOnTheLeft);
        QCOMPARE(bin.x(), vat.x());
        // The app bar names the application while the tab shows.
        auto *home = shell.navigator->currentScope()->find<HomePageController>();
        QTRY_COMPARE(home->appBarTitle(), AppLocalizations::of().appTitle());
        QCOMPARE(shell.find(QStringLiteral("binTile"))->property("text").toString(), AppLocalizations::of().bin());
    }

    void theIbanCheckerShowsTheServiceVerdict()
    {
        Shell shell(newSettings(), QStringLiteral("en"));
        QVERIFY(shell.toolsTab());
        shell.click(shell.find(QStringLiteral("ibanTile")));
        QTRY_VERIFY(shell.find(QStringLiteral("ibanCheckerPage")));
        QCOMPARE(shell.navigator->currentRoute(), QStringLiteral("/iban_checker_page"));
        QPointer<IbanCheckerPageController> controller = shell.navigator->currentScope()->find<IbanCheckerPageController>();
        QVERIFY(controller);

        // The form says nothing until Check, and then sends nothing.
        QCOMPARE(shell.errorText(QStringLiteral("ibanField")), QString());
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_COMPARE(shell.errorText(QStringLiteral("ibanField")), QStringLiteral("Please enter field text"));
        QCOMPARE(shell.chain.repository.iban.callCount(), 0);

        // Lower case typed in groups shows in capitals at once, and is sent with its blanks.
        shell.click(shell.find(QStringLiteral("ibanField")));
        shell.type(QStringLiteral("de89 3704"));
        QCOMPARE(shell.fieldText(QStringLiteral("ibanField")), QStringLiteral("DE89 3704"));
        QCOMPARE(shell.errorText(QStringLiteral("ibanField")), QStringLiteral("Please enter field text"));
        shell.chain.repository.iban.hold();
        QTest::keyClick(shell.window, Qt::Key_Return);
        QCOMPARE(shell.chain.repository.iban.arguments(), QList<QString>{QStringLiteral("DE89 3704")});
        QCOMPARE(shell.errorText(QStringLiteral("ibanField")), QString());
        QTRY_COMPARE(shell.countVisible(QStringLiteral("placeholders")), 1);
        QCOMPARE(shell.find(QStringLiteral("ibanCard")), nullptr);
        // Check again while the first is in flight: nothing more is sent.
        shell.click(shell.find(QStringLiteral("checkButton")));
        QCOMPARE(shell.chain.repository.iban.callCount(), 1);

        QVERIFY(shell.chain.repository.iban.completeSuccess(fullIban(QStringLiteral("TRUE"))));
        QTRY_VERIFY(shell.find(QStringLiteral("ibanCard")));
        QCOMPARE(shell.find(QStringLiteral("verdict"))->property("text").toString(), QStringLiteral("Invalid IBAN"));
        QCOMPARE(shell.countVisible(QStringLiteral("value")), 8);

        // Share offers the report of the card, stamped at the press.
        SheetShareService *sheet = &shell.ui.shareSheet();
        shell.click(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY(sheet->isOpen());
        const QString report = sheet->text();
        QVERIFY2(report.startsWith(buildIbanReportShareText(fullIban(QStringLiteral("TRUE")), {}).section(u'\u23F0', 0, 0)),
                 qPrintable(report));
        QVERIFY(report.endsWith(u'\n'));
        // The sheet itself, made by this first report, shows it; made once, it opens again.
        QTRY_VERIFY(shell.find(QStringLiteral("share_copy")));
        sheet->close();
        QTRY_VERIFY(!shell.find(QStringLiteral("share_copy")));
        shell.click(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY(shell.find(QStringLiteral("share_copy")));
        sheet->close();

        // Back: the page's controller goes with its route.
        QVERIFY(shell.navigator->back());
        QTRY_VERIFY(controller.isNull());
    }

    void theBinCheckerListsTheAnswerInOrder()
    {
        Shell shell(newSettings(), QStringLiteral("en"));
        QVERIFY(shell.toolsTab());
        shell.click(shell.find(QStringLiteral("binTile")));
        QTRY_VERIFY(shell.find(QStringLiteral("binCheckerPage")));
        QCOMPARE(shell.navigator->currentRoute(), QStringLiteral("/bin_checker_page"));

        // Persian digits become ASCII as they are typed and reach the query so.
        shell.click(shell.find(QStringLiteral("binField")));
        shell.type(QStringLiteral("۴۵٦x"));
        QCOMPARE(shell.fieldText(QStringLiteral("binField")), QStringLiteral("456x"));
        shell.chain.repository.bin.hold();
        shell.click(shell.find(QStringLiteral("checkButton")));
        QCOMPARE(shell.chain.repository.bin.arguments(), QList<QString>{QStringLiteral("456x")});
        QTRY_COMPARE(shell.countVisible(QStringLiteral("placeholders")), 1);
        QQuickItem *placeholders = shell.find(QStringLiteral("placeholders"));
        QCOMPARE(placeholders->childItems().size() - 1, 10); // the ten cards and their repeater

        QVERIFY(shell.chain.repository.bin.completeSuccess(
            {binRecord(QStringLiteral("457173"), QStringLiteral("Visa/Dankort")), binRecord(QStringLiteral("4"), QStringLiteral("Visa"))}));
        QTRY_VERIFY(shell.find(QStringLiteral("binCard1")));
        QVERIFY(shell.find(QStringLiteral("binCard0")));
        QVERIFY(scenePos(shell.find(QStringLiteral("binCard0"))).y() < scenePos(shell.find(QStringLiteral("binCard1"))).y());
        QCOMPARE(shell.countVisible(QStringLiteral("shareButton")), 2);

        // An empty answer shows no card and no message.
        shell.chain.repository.bin.answerSuccess({});
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY(!shell.find(QStringLiteral("binCard0")));
        QVERIFY(shell.notifier.messages.isEmpty());
    }
};

QTEST_MAIN(TestToolsPages)
#include "tst_tools_pages.moc"
