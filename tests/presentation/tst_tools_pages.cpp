// The tools tab and the IBAN and BIN checkers through the real root view and routes: the tiles'
// order in both reading directions, the form's message only on Check, the placeholders while a
// request is in flight, and the cards of the answer.

#include "checker_fixture.h"
#include "l10n/app_localizations.h"
#include "l10n/own_localizations.h"
#include "page_harness.h"
#include "program_fixture.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/tool_report_builder.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/utils.h"
#include "text_editing.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace CheckerData;
using namespace TextEditing;

namespace {

// The program's root view over the fake chain, in one language, opened on the tools tab.
struct Shell : ProgramFixture
{
    Shell(const QString &settingsPath, const QString &language)
        : ProgramFixture(settingsPath, ProgramSetup::inLanguage(language))
    {
    }

    bool toolsTab()
    {
        if (!homePage())
            return false;
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        return QTest::qWaitFor([this] { return find(QStringLiteral("binTile")) != nullptr; }, 3000);
    }
    // Opens a checker from its tile on the tools tab.
    bool openTool(const QString &tile, const QString &page)
    {
        if (!toolsTab())
            return false;
        click(find(tile));
        return QTest::qWaitFor([&] { return find(page) != nullptr; }, 5000);
    }
    // The text input of the form field `name`.
    QQuickItem *input(const QString &name) const
    {
        QQuickItem *owner = find(name);
        return owner ? owner->property("field").value<QQuickItem *>() : nullptr;
    }
    QQuickItem *root() const { return window->contentItem(); }
    int countVisible(const QString &name) const
    {
        int count = 0;
        for (QQuickItem *item : PageHarness::findAll(window->contentItem(), name))
            count += item->isVisible() ? 1 : 0;
        return count;
    }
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

    // The account-number field takes the mouse as a desktop field does: a drag selects, Ctrl+C
    // copies exactly the selection, a double click takes a group, Shift+click extends it, and a
    // plain click puts the caret where it lands.
    void theIbanFieldSelectsWithTheMouse()
    {
        Shell shell(newSettings(), QStringLiteral("en"));
        QVERIFY(shell.openTool(QStringLiteral("ibanTile"), QStringLiteral("ibanCheckerPage")));
        QQuickItem *field = shell.input(QStringLiteral("ibanField"));
        shell.click(field);
        shell.type(QStringLiteral("de89 3704 0044 0532 0130 00"));
        const QString iban = QStringLiteral("DE89 3704 0044 0532 0130 00");
        QCOMPARE(shell.fieldText(QStringLiteral("ibanField")), iban);

        drag(shell.window, pointAt(field, 5), pointAt(field, 9));
        QCOMPARE(selectedText(field), QStringLiteral("3704"));
        setClipboard(QString());
        QTest::keyClick(shell.window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("3704"));

        QTest::mouseDClick(shell.window, Qt::LeftButton, Qt::NoModifier, pointInside(field, 11));
        QCOMPARE(selectedText(field), QStringLiteral("0044"));
        QTest::mouseClick(shell.window, Qt::LeftButton, Qt::ShiftModifier, pointAt(field, 19));
        QCOMPARE(selectedText(field), QStringLiteral("0044 0532"));

        QTest::mouseClick(shell.window, Qt::LeftButton, Qt::NoModifier, pointAt(field, 2));
        QCOMPARE(selectedText(field), QString());
        QCOMPARE(field->property("cursorPosition").toInt(), 2);

        QCOMPARE(shell.fieldText(QStringLiteral("ibanField")), iban);
    }

    // The edit menu of a field, by mouse and by keyboard, in a left-to-right and a right-to-left
    // language: each entry in the language, enabled only when it can act, the menu opened
    // toward the reading direction.
    void theEditMenuOfAField_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("English") << "en" << false;
        QTest::newRow("Persian") << "fa" << true;
    }
    void theEditMenuOfAField()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        Shell shell(newSettings(), language);
        QVERIFY(shell.openTool(QStringLiteral("ibanTile"), QStringLiteral("ibanCheckerPage")));
        QQuickItem *field = shell.input(QStringLiteral("ibanField"));
        QQuickItem *root = shell.root();
        const QStringList entries{QStringLiteral("menuCut"), QStringLiteral("menuCopy"), QStringLiteral("menuPaste"),
                                  QStringLiteral("menuSelectAll")};
        const QStringList names{OwnLocalizations::editCut(), OwnLocalizations::editCopy(), OwnLocalizations::editPaste(),
                                OwnLocalizations::editSelectAll()};
        QCOMPARE(names.first() == QStringLiteral("Cut"), !rightToLeft);
        const auto enabled = [&] {
            QList<bool> states;
            for (const QString &entry : entries)
                states.append(menuEntry(root, entry) && menuEntry(root, entry)->isEnabled());
            return states;
        };
        const QPoint at = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();

        // An empty field, text on the clipboard: only Paste can act.
        setClipboard(QStringLiteral(" de89 3704\n"));
        rightClick(shell.window, at);
        QTRY_VERIFY(menuOpen(root));
        for (qsizetype i = 0; i < entries.size(); ++i)
            QCOMPARE(menuEntry(root, entries[i])->property("text").toString(), names[i]);
        QCOMPARE(enabled(), (QList<bool>{false, false, true, false}));
        QQuickItem *copy = menuEntry(root, QStringLiteral("menuCopy"));
        const QRectF box = copy->mapRectToScene(QRectF(0, 0, copy->width(), copy->height()));
        if (rightToLeft)
            QVERIFY2(box.right() <= at.x() + 1, qPrintable(QString::number(box.right())));
        else
            QVERIFY2(box.left() >= at.x() - 1, qPrintable(QString::number(box.left())));
        QCOMPARE(copy->property("mirrored").toBool(), rightToLeft);
        // Pasted as typed: upper case, the copied cell's line break gone.
        choose(shell.window, root, QStringLiteral("menuPaste"));
        QCOMPARE(shell.fieldText(QStringLiteral("ibanField")), QStringLiteral(" DE89 3704"));
        QVERIFY(field->hasActiveFocus());

        // Text without a selection: Select All too; with the selection, Cut and Copy.
        rightClick(shell.window, at);
        QTRY_VERIFY(menuOpen(root));
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
        choose(shell.window, root, QStringLiteral("menuSelectAll"));
        QCOMPARE(selectedText(field), QStringLiteral(" DE89 3704"));
        rightClick(shell.window, at);
        QTRY_VERIFY(menuOpen(root));
        QCOMPARE(enabled(), (QList<bool>{true, true, true, false}));
        setClipboard(QString());
        choose(shell.window, root, QStringLiteral("menuCopy"));
        QCOMPARE(clipboard(), QStringLiteral(" DE89 3704"));
        QCOMPARE(selectedText(field), QStringLiteral(" DE89 3704"));
        rightClick(shell.window, at);
        QTRY_VERIFY(menuOpen(root));
        choose(shell.window, root, QStringLiteral("menuCut"));
        QCOMPARE(shell.fieldText(QStringLiteral("ibanField")), QString());

        // By keyboard: the Menu key opens it at the caret with the first entry that can act
        // highlighted, Enter takes it; Shift+F10 and the arrows; Esc closes it, page and field
        // staying as they were.
        QTest::keyClick(shell.window, Qt::Key_Menu);
        QTRY_VERIFY(menuOpen(root));
        QVERIFY(menuEntry(root, QStringLiteral("menuPaste"))->property("highlighted").toBool());
        QTest::keyClick(shell.window, Qt::Key_Return);
        QTRY_VERIFY(!menuOpen(root));
        QCOMPARE(shell.fieldText(QStringLiteral("ibanField")), QStringLiteral(" DE89 3704"));
        QTest::keyClick(shell.window, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menuOpen(root));
        QTest::keyClick(shell.window, Qt::Key_Down);
        QVERIFY(menuEntry(root, QStringLiteral("menuSelectAll"))->property("highlighted").toBool());
        QTest::keyClick(shell.window, Qt::Key_Return);
        QTRY_VERIFY(!menuOpen(root));
        QCOMPARE(selectedText(field), QStringLiteral(" DE89 3704"));
        QTest::keyClick(shell.window, Qt::Key_Menu);
        QTRY_VERIFY(menuOpen(root));
        QTest::keyClick(shell.window, Qt::Key_Escape);
        QTRY_VERIFY(!menuOpen(root));
        QVERIFY(shell.find(QStringLiteral("ibanCheckerPage")));
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(selectedText(field), QStringLiteral(" DE89 3704"));

        // Nothing on the clipboard: nothing to paste.
        setClipboard(QString());
        rightClick(shell.window, at);
        QTRY_VERIFY(menuOpen(root));
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
        QTest::keyClick(shell.window, Qt::Key_Escape);
        QTRY_VERIFY(!menuOpen(root));
    }

    // A megabyte on the clipboard pasted into the account-number field: cut to what the field
    // holds, upper-cased as typing would, and quickly enough that nobody sees the window stall.
    void aHugePasteIsCutToTheField()
    {
        Shell shell(newSettings(), QStringLiteral("en"));
        QVERIFY(shell.openTool(QStringLiteral("ibanTile"), QStringLiteral("ibanCheckerPage")));
        QQuickItem *field = shell.input(QStringLiteral("ibanField"));
        shell.click(field);
        setClipboard(QStringLiteral("de89 3704 ").repeated((1 << 20) / 10));
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(shell.window, Qt::Key_V, Qt::ControlModifier);
        const QString shown = shell.fieldText(QStringLiteral("ibanField"));
        const qint64 elapsed = timer.elapsed();
        qInfo("a megabyte pasted in %lld ms", elapsed);
        QCOMPARE(shown.size(), field->property("maximumLength").toInt());
        QVERIFY(shown.startsWith(QStringLiteral("DE89 3704 DE89 3704 ")));
        QVERIFY(!shown.contains(u'd'));
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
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

    // A card gives its whole report: Ctrl+C once it has the keys, or Copy in its own menu; a
    // value's menu copies the value. The share sheet draws the report without the emoji that
    // open its lines, and its Copy still gives the report byte for byte.
    void aResultCardCopiesItsWholeReport()
    {
        Shell shell(newSettings(), QStringLiteral("en"));
        QVERIFY(shell.openTool(QStringLiteral("binTile"), QStringLiteral("binCheckerPage")));
        shell.click(shell.find(QStringLiteral("binField")));
        shell.type(QStringLiteral("457173"));
        const BinResponse record = binRecord(QStringLiteral("457173"), QStringLiteral("Visa/Dankort"));
        const QString report = buildBinReportShareText(record);
        shell.chain.repository.bin.answerSuccess({record});
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY(shell.find(QStringLiteral("binCard0")));
        QQuickItem *card = shell.find(QStringLiteral("binCard0"));
        QQuickItem *root = shell.root();

        // A click on the card away from its values (its stripe) gives it the keys.
        QQuickItem *stripe = PageHarness::findAll(card, QStringLiteral("stripe")).value(0);
        const QPoint onStripe = stripe->mapToScene(QPointF(stripe->width() / 2, stripe->height() / 2)).toPoint();
        QTest::mouseClick(shell.window, Qt::LeftButton, Qt::NoModifier, onStripe);
        QTRY_VERIFY(card->hasActiveFocus());
        setClipboard(QString());
        QTest::keyClick(shell.window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), report);

        // Its menu: Copy alone.
        setClipboard(QString());
        rightClick(shell.window, onStripe);
        QTRY_VERIFY(menuOpen(root));
        for (const QString &absent : {QStringLiteral("menuCut"), QStringLiteral("menuPaste"), QStringLiteral("menuSelectAll")})
            QVERIFY2(!menuEntry(root, absent), qPrintable(absent));
        choose(shell.window, root, QStringLiteral("menuCopy"));
        QCOMPARE(clipboard(), report);

        // A value's menu, over the card's: the whole value with nothing selected, else the
        // selection.
        QQuickItem *brand = PageHarness::findAll(card, QStringLiteral("value")).value(1);
        QCOMPARE(brand->property("text").toString(), QStringLiteral("Visa/Dankort"));
        const QPoint onBrand = brand->mapToScene(QPointF(brand->width() - 2, brand->height() / 2)).toPoint();
        rightClick(shell.window, onBrand);
        QTRY_VERIFY(menuOpen(root));
        QVERIFY(!menuEntry(root, QStringLiteral("menuPaste")));
        choose(shell.window, root, QStringLiteral("menuCopy"));
        QCOMPARE(clipboard(), QStringLiteral("Visa/Dankort"));
        const int slash = int(QStringLiteral("Visa/Dankort").indexOf(u'/'));
        drag(shell.window, pointAt(brand, slash + 1), pointAt(brand, 12));
        QCOMPARE(selectedText(brand), QStringLiteral("Dankort"));
        rightClick(shell.window, pointInside(brand, slash + 3));
        QTRY_VERIFY(menuOpen(root));
        choose(shell.window, root, QStringLiteral("menuCopy"));
        QCOMPARE(clipboard(), QStringLiteral("Dankort"));

        auto *sheet = &shell.ui.shareSheet();
        shell.click(shell.find(QStringLiteral("shareButton")));
        QTRY_VERIFY(sheet->isOpen());
        QTRY_VERIFY(shell.find(QStringLiteral("sharePreview")));
        const QString preview = shell.find(QStringLiteral("sharePreview"))->property("text").toString();
        QVERIFY2(preview.startsWith(QStringLiteral("BIN Lookup Report\n-----------------------------\nBin: 457173\n")),
                 qPrintable(preview));
        QVERIFY2(preview.endsWith(QStringLiteral("\nIssuer: -\nISO Code2: DK\nISO Code3: DNK\nCountry: Denmark\n")),
                 qPrintable(preview));
        setClipboard(QString());
        shell.click(shell.find(QStringLiteral("share_copy")));
        QCOMPARE(clipboard(), report);
        QVERIFY(clipboard().startsWith(QStringLiteral("💳 BIN Lookup Report\n")));
        sheet->close();
    }
};

QTEST_MAIN(TestToolsPages)
#include "tst_tools_pages.moc"
