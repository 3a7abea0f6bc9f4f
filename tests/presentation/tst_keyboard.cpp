// The program from the keyboard alone, through the real root view: every page walked with Tab and
// Shift+Tab with the focus ring on each stop, Enter and Space pressing what has the focus, Esc
// closing the topmost drawer, dialog or sheet before it goes back, the focus kept after each of
// them closes, and the shortcuts where they apply.

#include "settled.h"
#include "board_fixture.h"
#include "page_harness.h"
#include "program_fixture.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/theme/app_fonts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

struct Shell : ProgramFixture
{
    explicit Shell(const QString &settingsPath, const QString &language = QStringLiteral("en"))
        : ProgramFixture(settingsPath, setup(language))
    {
    }

    bool home()
    {
        return homePage(5000) && QTest::qWaitFor([this] { return find(QStringLiteral("boardTile")) != nullptr; }, 5000);
    }
    QQuickItem *focused() const { return window->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QStringLiteral("<none>"); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window, Qt::Key(key), modifiers);
        QVERIFY(settled(window));
    }
    // Tab until `name` has the focus; false when it is not in the chain.
    bool tabTo(const QString &name, int limit = 80)
    {
        for (int step = 0; step < limit; ++step) {
            if (focusedName() == name)
                return true;
            key(Qt::Key_Tab);
        }
        return focusedName() == name;
    }

private:
    // Two currencies on the board (none chosen), and the contact page's details filled in.
    static ProgramSetup setup(const QString &language)
    {
        ProgramSetup setup = ProgramSetup::inLanguage(language);
        setup.answers = [](FakeFinanceApiRepository &repository) {
            repository.currenciesBoard.answerSuccess({BoardData::row(QStringLiteral("USD"), 1.0, true, 1),
                                                      BoardData::row(QStringLiteral("EUR"), 0.9, false, 2)});
            repository.groupIdCurrencies.answerSuccess({});
            repository.currencies.answerSuccess({});
            repository.letterRandom.answerSuccess(LetterResponse());
            repository.timeSeries.answerSuccess(TimeSeriesResponse());
        };
        setup.contactEmail = QStringLiteral("desk@example.com");
        setup.websiteName = QStringLiteral("https://example.com");
        setup.websiteUrl = QStringLiteral("example.com");
        return setup;
    }
};

// True when the focused item shows where the keys act: a control draws its ring while it has
// visual focus, a text field its caret, and the program's own plain items (the board's tiles)
// their ring while they have the focus at all.
bool showsFocus(QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->hasActiveFocus())
        return false;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return true;
    const QVariant visual = item->property("visualFocus");
    return !visual.isValid() || visual.toBool();
}

QString describe(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("<nothing>");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(item->metaObject()->className()), item->objectName());
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

    // Opens `page`: a home tab by its shortcut, or a pushed route.
    static bool openPage(Shell &shell, const QString &page)
    {
        if (!shell.home())
            return false;
        if (page == QLatin1String("calculator"))
            shell.key(Qt::Key_1, Qt::ControlModifier);
        else if (page == QLatin1String("tools"))
            shell.key(Qt::Key_3, Qt::ControlModifier);
        else if (page.startsWith(QLatin1Char('/')))
            shell.navigator->push(page);
        return true;
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // Tab runs once round the page and every stop shows the ring; Shift+Tab runs the same round
    // backwards.
    void everyPageIsWalkedByTab_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("board") << "board" << "boardTab"
                               << QStringList{"menuButton", "manageCurrencies", "boardTile", "tab0", "tab1", "tab2"};
        QTest::newRow("calculator") << "calculator" << "calculatorTab"
                                    << QStringList{"menuButton", "amountField", "swapButton", "tab0", "tab2"};
        QTest::newRow("tools") << "tools" << "toolsTab"
                               << QStringList{"menuButton", "ibanTile", "binTile", "swiftTile", "vatTile", "tab1"};
        QTest::newRow("IBAN") << "/iban_checker_page" << "ibanCheckerPage"
                              << QStringList{"backButton", "ibanField", "checkButton"};
        QTest::newRow("BIN") << "/bin_checker_page" << "binCheckerPage"
                             << QStringList{"backButton", "binField", "checkButton"};
        QTest::newRow("SWIFT") << "/swift_checker_page" << "swiftCheckerPage"
                               << QStringList{"backButton", "swiftField", "bankField", "cityField", "countryField", "checkButton"};
        QTest::newRow("VAT") << "/vat_checker_page" << "vatCheckerPage"
                             << QStringList{"backButton", "comboBox", "minDateField", "maxDateField", "checkButton"};
        QTest::newRow("about") << "/about_us_page" << "aboutUsPage" << QStringList{"backButton"};
        QTest::newRow("terms") << "/terms_and_conditions_page" << "termsPage" << QStringList{"backButton"};
        QTest::newRow("contact") << "/contact_us_page" << "contactUsPage"
                                 << QStringList{"backButton", "emailEntry", "websiteEntry"};
    }
    void everyPageIsWalkedByTab()
    {
        QFETCH(QString, page);
        QFETCH(QString, pageName);
        QFETCH(QStringList, stops);
        Shell shell(newSettings());
        QVERIFY(openPage(shell, page));
        if (page.startsWith(QLatin1Char('/')) && !AppPages::pages().isEmpty()) {
            bool known = false;
            for (const Route &route : AppPages::pages())
                known = known || route.name == page;
            if (!known)
                QSKIP("the page has no route yet");
        }
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(pageName), 5000);
        QVERIFY(settled(shell.window));

        QList<QQuickItem *> forward;
        for (int step = 0; step < 120; ++step) {
            shell.key(Qt::Key_Tab);
            QQuickItem *item = shell.focused();
            QVERIFY2(showsFocus(item), qPrintable(QStringLiteral("Tab %1 on %2 hides the focus: %3")
                                                      .arg(step + 1).arg(page, describe(item))));
            if (!forward.isEmpty() && item == forward.first())
                break;
            forward.append(item);
        }
        QVERIFY2(shell.focused() == forward.first(), "Tab does not come round");
        // A field's focus is on the text input inside it: the stop is named by the nearest of it
        // and its holders that has a name.
        QStringList names;
        for (QQuickItem *item : forward) {
            QQuickItem *named = item;
            while (named && named->objectName().isEmpty())
                named = named->parentItem();
            names.append(named ? named->objectName() : QString());
        }
        for (const QString &stop : stops)
            QVERIFY2(names.contains(stop), qPrintable(QStringLiteral("%1 is not reached by Tab on %2: %3")
                                                          .arg(stop, page, names.join(QLatin1Char(' ')))));

        // Backwards: the same stops in the reverse order.
        for (int back = forward.size() - 1; back >= 0; --back) {
            shell.key(Qt::Key_Backtab);
            QVERIFY2(shell.focused() == forward.at(back),
                     qPrintable(QStringLiteral("Shift+Tab on %1 reached %2 instead of %3")
                                    .arg(page, describe(shell.focused()), describe(forward.at(back)))));
            QVERIFY(showsFocus(shell.focused()));
        }
    }

    // Esc closes what is on top and nothing more; the focus is back where the keys left it.
    void escapeClosesTheTopmostThenGoesBack_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("popup");
        // Whether the board's first tile is a currency without cash rates, whose tile opens its
        // chart instead of its details.
        QTest::addColumn<bool>("chartTile");
        QTest::newRow("drawer") << "menuButton" << int(Qt::Key_Return) << "drawer" << false;
        QTest::newRow("management dialog") << "manageCurrencies" << int(Qt::Key_Space) << "" << false;
        QTest::newRow("detail sheet") << "boardTile" << int(Qt::Key_Return) << "" << false;
        QTest::newRow("chart sheet") << "boardTile" << int(Qt::Key_Return) << "chartSheet" << true;
    }
    void escapeClosesTheTopmostThenGoesBack()
    {
        QFETCH(QString, opener);
        QFETCH(int, press);
        QFETCH(QString, popup);
        QFETCH(bool, chartTile);
        Shell shell(newSettings());
        QVERIFY(shell.home());
        if (chartTile) {
            // The euro, chosen onto the board in the dollar's place.
            auto *board = shell.navigator->currentScope()->find<CurrencyBoardPageController>();
            QVERIFY(board);
            board->saveCurrencySelection({QStringLiteral("EUR")});
            QTRY_VERIFY(([&] {
                QQuickItem *tile = shell.find(QStringLiteral("boardTile"));
                return board->displayCurrencies()->count() == 1 && tile && !tile->property("isRegister").toBool();
            }()));
        }
        QVERIFY(shell.tabTo(opener));
        QQuickItem *openerItem = shell.focused();
        QVERIFY(showsFocus(openerItem));
        shell.key(press);
        // Whatever popup opened is the one Esc must close.
        QObject *opened = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     for (QObject *object : shell.window->findChildren<QObject *>()) {
                                         if (object->inherits("QQuickPopup") && object->property("opened").toBool())
                                             opened = object;
                                     }
                                     return opened != nullptr;
                                 }()),
                                 5000);
        if (!popup.isEmpty())
            QCOMPARE(opened->objectName(), popup);
        // The keys act inside it.
        QVERIFY2(shell.focused() && shell.focused() != openerItem, qPrintable(describe(shell.focused())));
        shell.key(Qt::Key_Tab);
        QVERIFY2(showsFocus(shell.focused()), qPrintable(describe(shell.focused())));

        shell.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!opened->property("visible").toBool(), 5000);
        QCOMPARE(shell.navigator->currentRoute(), QStringLiteral("/home_page"));
        QTRY_COMPARE(shell.focused(), openerItem);
        QVERIFY2(showsFocus(openerItem), "the ring is gone after the popup closed");
    }

    // A pushed page opened from the keyboard goes back with Esc (or Alt+Left), and the focus is
    // on what opened it.
    void escapeGoesBackToWhereThePageWasOpened_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("backKey");
        QTest::newRow("IBAN, Esc") << "ibanTile" << "ibanCheckerPage" << int(Qt::Key_Escape);
        QTest::newRow("BIN, Alt+Left") << "binTile" << "binCheckerPage" << int(Qt::Key_Left);
        QTest::newRow("about, from the drawer") << "aboutUsEntry" << "aboutUsPage" << int(Qt::Key_Escape);
    }
    void escapeGoesBackToWhereThePageWasOpened()
    {
        QFETCH(QString, opener);
        QFETCH(QString, pageName);
        QFETCH(int, backKey);
        Shell shell(newSettings());
        QVERIFY(shell.home());
        if (opener.endsWith(QLatin1String("Tile"))) {
            shell.key(Qt::Key_3, Qt::ControlModifier);
            QTRY_VERIFY(shell.find(opener));
        } else {
            QVERIFY(shell.tabTo(QStringLiteral("menuButton")));
            shell.key(Qt::Key_Space);
            QTRY_VERIFY(shell.find(opener));
            QObject *drawer = shell.window->findChild<QObject *>(QStringLiteral("drawer"));
            QVERIFY(drawer);
            QTRY_VERIFY(drawer->property("opened").toBool() && drawer->property("position").toReal() > 0.99);
            QVERIFY(settled(shell.window));
        }
        QVERIFY(shell.tabTo(opener));
        shell.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(pageName), 5000);
        QCOMPARE(shell.navigator->depth(), 2);
        // A drawer that opened the page has slid away.
        QTRY_VERIFY(!PageHarness::findAll(shell.top(), QStringLiteral("aboutUsEntry")).value(0)
                    || !PageHarness::findAll(shell.top(), QStringLiteral("aboutUsEntry")).value(0)->isVisible());
        // The new page takes the keys at once.
        shell.key(Qt::Key_Tab);
        QVERIFY2(showsFocus(shell.focused()), qPrintable(describe(shell.focused())));
        shell.key(backKey, backKey == Qt::Key_Left ? Qt::AltModifier : Qt::NoModifier);
        QTRY_COMPARE(shell.navigator->depth(), 1);
        QTRY_VERIFY(!shell.find(pageName));
        if (opener.endsWith(QLatin1String("Tile"))) {
            QTRY_COMPARE(shell.focusedName(), opener);
        } else {
            QTRY_VERIFY(shell.focused());
        }
        QVERIFY2(showsFocus(shell.focused()), qPrintable(describe(shell.focused())));
        // Esc on the home page itself does nothing.
        shell.key(Qt::Key_Escape);
        QCOMPARE(shell.navigator->depth(), 1);
    }

    // Ctrl+1/2/3 choose the tabs from every tab, and not from a pushed page.
    void theTabShortcuts()
    {
        Shell shell(newSettings());
        QVERIFY(shell.home());
        const QStringList tabs{QStringLiteral("calculatorTab"), QStringLiteral("boardTab"), QStringLiteral("toolsTab")};
        for (int from = 0; from < 3; ++from) {
            for (int to = 0; to < 3; ++to) {
                shell.key(Qt::Key_1 + from, Qt::ControlModifier);
                QTRY_VERIFY(shell.find(tabs.at(from)));
                shell.key(Qt::Key_1 + to, Qt::ControlModifier);
                QTRY_VERIFY2(shell.find(tabs.at(to)), qPrintable(tabs.at(from) + " to " + tabs.at(to)));
            }
        }
        shell.navigator->push(QStringLiteral("/about_us_page"));
        QTRY_VERIFY(shell.find(QStringLiteral("aboutUsPage")));
        shell.key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shell.navigator->depth(), 2);
        QVERIFY(shell.find(QStringLiteral("aboutUsPage")));
    }

    // F5 and Ctrl+R fetch the board again while the home page shows it.
    void refreshFetchesTheBoard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier);
    }
    void refreshFetchesTheBoard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Shell shell(newSettings());
        QVERIFY(shell.home());
        auto &board = shell.chain.repository.currenciesBoard;
        QTRY_VERIFY(board.callCount() >= 1);
        QVERIFY(settled(shell.window));
        int calls = board.callCount();
        shell.key(key, Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(board.callCount(), calls + 1);
        // Not from a pushed page.
        shell.navigator->push(QStringLiteral("/about_us_page"));
        QTRY_VERIFY(shell.find(QStringLiteral("aboutUsPage")));
        calls = board.callCount();
        shell.key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(board.callCount(), calls);
    }

    // Ctrl+Q quits from the home page, a pushed page, and with a popup open.
    void quitFromEveryPage_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("home") << "home";
        QTest::newRow("pushed page") << "/about_us_page";
        QTest::newRow("drawer open") << "drawer";
    }
    void quitFromEveryPage()
    {
        QFETCH(QString, where);
        Shell shell(newSettings());
        QVERIFY(shell.home());
        if (where.startsWith(QLatin1Char('/'))) {
            shell.navigator->push(where);
            QTRY_COMPARE(shell.navigator->depth(), 2);
        } else if (where == QLatin1String("drawer")) {
            QVERIFY(shell.tabTo(QStringLiteral("menuButton")));
            shell.key(Qt::Key_Space);
            QTRY_VERIFY(shell.find(QStringLiteral("aboutUsEntry")));
        }
        QSignalSpy quit(&shell.engine, &QQmlEngine::quit);
        shell.key(Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(quit.count(), 1);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
