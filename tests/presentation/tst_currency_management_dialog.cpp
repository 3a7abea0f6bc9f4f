// The currency management dialog through the real QML, opened by the board controller, driven
// with mouse and keys; what it saves is read back from the stored "saved_currencies".

#include "board_fixture.h"
#include "page_harness.h"
#include "popup_probe.h"

#include <QSignalSpy>
#include <QTest>

using namespace PopupProbe;

// Registers the optional types with the meta-type system so QTest::addColumn and QFETCH can carry
// them as data columns in rowLabelsOfServerTexts.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// The host gives the dialog a focusable "opener" to start from, so a test can check that focus
// goes back to it once the dialog closes; the controller is a required property passed in when the
// harness loads the host.
const QString hostQml = QStringLiteral(
    "import QtQuick\nimport Kelvo\n"
    "Item {\n"
    "  id: host\n"
    "  required property CurrencyBoardPageController controller\n"
    "  Rectangle { objectName: \"opener\"; width: 20; height: 20; activeFocusOnTab: true }\n"
    "  CurrencyManagementDialog { objectName: \"dialog\"; controller: host.controller }\n"
    "}\n");

// Builds one board record with a fixed price of 10; only the title, symbol, registration and order
// differ between records.
CurrenciesBoardResponse record(const QString &title, std::optional<QString> symbol, bool isRegister, qint64 order)
{
    CurrenciesBoardResponse::Fields fields;
    fields.title = title;
    fields.symbol = std::move(symbol);
    fields.price = 10;
    fields.isRegister = isRegister;
    fields.order = order;
    return CurrenciesBoardResponse(fields);
}

// In board order. "USD" has its symbol for a title; "Nameless" has no symbol; Euro is not registered.
const QList<CurrenciesBoardResponse> board{
    record("Dirham", "AED", true, 4),
    record("Kelvo", "KELVO", true, 0),
    record("USD", "USD", true, 1),
    record("Euro", "EUR", false, 2),
    record("Nameless", std::nullopt, false, 3),
};
// Symbols of the registered records in order-field order (Kelvo 0, USD 1, Dirham 4); the stored
// list the cases expect when the choice falls back.
const QStringList registered{"KELVO", "USD", "AED"};

} // namespace

// Each test builds its own Dialog, so every test gets fresh preferences, a fresh fake repository
// and a fresh board controller.
class TestCurrencyManagementDialog : public QObject
{
    Q_OBJECT

    struct Dialog
    {
        // Declared before view, so it is destroyed after the QML that refers to its controller.
        BoardFixture data;
        PageHarness view;
        // Set by start, or directly by a test that loads the host itself; null until then.
        QObject *dialog = nullptr;

        // The board of `records` started on `stored` (nothing stored when empty), shown with the
        // dialog host.
        bool start(const QStringList &stored, const QList<CurrenciesBoardResponse> &records = board)
        {
            // An empty list leaves the key unset, so the controller takes its first-run path,
            // where the registered records are chosen.
            if (!stored.isEmpty())
                data.preferences->setValue(CurrencyBoardPageController::savedCurrenciesKey, stored);
            // All three repository calls are answered before onReady, so loading can finish
            // without a pending request.
            data.repository.currenciesBoard.answerSuccess(records);
            data.repository.groupIdCurrencies.answerSuccess({});
            data.repository.letterRandom.answerSuccess(LetterResponse());
            data.board->onReady();
            // Waits until the board has records and has stopped loading; a false return lets the
            // caller's QVERIFY fail instead of loading the QML against a half-loaded board.
            if (!QTest::qWaitFor([this] { return data.board->currencies()->count() > 0 && !data.board->isLoading(); }))
                return false;
            if (!view.load(hostQml, {{QStringLiteral("controller"), QVariant::fromValue(data.board.get())}}, true))
                return false;
            // The dialog is found by objectName under the host item; start fails if it is missing.
            dialog = view.item()->findChild<QObject *>(QStringLiteral("dialog"));
            return dialog != nullptr;
        }
        bool openFromTheBoard()
        {
            // Opens through the controller, as the board page does, then waits until the popup
            // probe reports the dialog shown.
            data.board->showCurrencySelectionDialog();
            return QTest::qWaitFor([this] { return isShown(dialog); });
        }
        QStringList stored() const
        {
            return data.preferences->value(CurrencyBoardPageController::savedCurrenciesKey).toStringList();
        }
        // Only rows the list has currently made, as the note on tabTo explains.
        QList<QQuickItem *> rows() const { return items(dialog, QStringLiteral("managementRow")); }
        QQuickItem *row(const QString &title) const
        {
            // First row whose title property matches; null when no such row exists or it is not
            // made at the moment.
            for (QQuickItem *candidate : rows()) {
                if (candidate->property("title").toString() == title)
                    return candidate;
            }
            return nullptr;
        }
        QStringList chosenTitles() const
        {
            // Titles of chosen rows in row order, which follows the board's order field, so the
            // expected lists are written in that order.
            QStringList titles;
            for (QQuickItem *candidate : rows()) {
                if (candidate->property("chosen").toBool())
                    titles.append(candidate->property("title").toString());
            }
            return titles;
        }
        // Tabs through the dialog until the row is focused (a bounded number of presses). The list
        // makes only the rows near its view, so the row is looked for again after each press.
        bool tabTo(const QString &title)
        {
            // 100 presses bound the search; a row never reached makes tabTo return false instead
            // of looping forever.
            for (int presses = 0; presses < 100; ++presses) {
                // Checked before each press, so a row that already has focus costs no press.
                if (QQuickItem *target = row(title); target && target->hasActiveFocus())
                    return true;
                QTest::keyClick(&view.window(), Qt::Key_Tab);
            }
            return false;
        }
    };

private slots:
    void initTestCase()
    {
        // Fixes the default locale so locale-dependent text in the dialog is the same on every
        // machine.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    // Each case: what was stored before, the taps ("tap:<title>" with the mouse, "key:<title>"
    // with Tab and Space), how the dialog ends, the rows shown chosen just before it ends, and
    // what is stored afterwards.
    void choosingAndSaving_data()
    {
        QTest::addColumn<QStringList>("storedBefore");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("chosenBeforeEnd");
        QTest::addColumn<QStringList>("storedAfter");

        // Stored AED then KELVO is shown in board order, Kelvo (order 0) before Dirham (order 4),
        // and a save without taps stores that board order, not the stored order.
        QTest::newRow("save without a tap: the shown symbols in board order")
            << QStringList{"AED", "KELVO"} << QStringList{} << "save" << QStringList{"Kelvo", "Dirham"}
            << QStringList{"KELVO", "AED"};
        // Nothing stored: the registered rows are chosen, and Euro and Nameless, being
        // unregistered, are not.
        QTest::newRow("first run: the registered records are chosen")
            << QStringList{} << QStringList{} << "save" << QStringList{"Kelvo", "USD", "Dirham"} << registered;
        // Untapping both stored rows leaves nothing chosen; saving that empty choice stores the
        // registered list instead.
        QTest::newRow("deselect all: falls back to the registered records")
            << QStringList{"EUR", "AED"} << QStringList{"tap:Euro", "tap:Dirham"} << "save" << QStringList{}
            << registered;
        // Tapping Nameless does not choose it, so once Euro is untapped nothing is chosen and the
        // save falls back.
        QTest::newRow("a record without a symbol stays unchosen; saved alone it falls back")
            << QStringList{"EUR"} << QStringList{"tap:Euro", "tap:Nameless"} << "save" << QStringList{}
            << registered;
        // Untapping and re-tapping Kelvo takes KELVO off the front of the choice and appends it,
        // while the rows keep showing board order.
        QTest::newRow("a double tap moves a starting symbol to the end")
            << QStringList{"KELVO", "EUR", "AED"} << QStringList{"tap:Kelvo", "tap:Kelvo"} << "save"
            << QStringList{"Kelvo", "Euro", "Dirham"} << QStringList{"EUR", "AED", "KELVO"};
        // Kept symbols come first, then new ones in tap order: Dirham before USD gives AED before
        // USD, although USD comes first on the board.
        QTest::newRow("new choices follow in the order they were tapped")
            << QStringList{"EUR"} << QStringList{"tap:Dirham", "tap:USD"} << "save"
            << QStringList{"USD", "Euro", "Dirham"} << QStringList{"EUR", "AED", "USD"};
        // The second click comes while the dialog is closing; both the stored list and the single
        // rebuild counted after closing show that only one save happens.
        QTest::newRow("a hurried second click on Save saves once")
            << QStringList{"EUR"} << QStringList{"tap:Dirham"} << "save twice" << QStringList{"Euro", "Dirham"}
            << QStringList{"EUR", "AED"};
        // Dirham and Kelvo are ticked and Euro unticked by keys; the store keeps the tap order,
        // AED then KELVO.
        QTest::newRow("keys: Space toggles the row reached with Tab, Enter saves")
            << QStringList{"EUR"} << QStringList{"key:Dirham", "key:Euro", "key:Kelvo"} << "enter"
            << QStringList{"Kelvo", "Dirham"} << QStringList{"AED", "KELVO"};
        // The closing cases (cross, Esc, a click outside) show the taps in the rows but leave EUR
        // stored and rebuild nothing; the Esc case mixes a key tap with a mouse tap.
        QTest::newRow("the cross after taps changes nothing")
            << QStringList{"EUR"} << QStringList{"tap:Dirham", "tap:Euro"} << "close" << QStringList{"Dirham"}
            << QStringList{"EUR"};
        QTest::newRow("Esc after taps changes nothing")
            << QStringList{"EUR"} << QStringList{"key:Dirham", "tap:Euro"} << "esc" << QStringList{"Dirham"}
            << QStringList{"EUR"};
        QTest::newRow("a click on the dimmed page after taps changes nothing")
            << QStringList{"EUR"} << QStringList{"tap:Dirham", "tap:Euro"} << "outside" << QStringList{"Dirham"}
            << QStringList{"EUR"};
    }
    // Opens from the focused opener, replays the taps, ends the dialog one way, then checks what
    // was stored, how many rebuilds happened, that focus came back and that reopening drops the
    // earlier taps.
    void choosingAndSaving()
    {
        QFETCH(QStringList, storedBefore);
        QFETCH(QStringList, taps);
        QFETCH(QString, ending);
        QFETCH(QStringList, chosenBeforeEnd);
        QFETCH(QStringList, storedAfter);

        Dialog d;
        QVERIFY(d.start(storedBefore));
        QQuickItem *opener = d.view.find(QStringLiteral("opener"));
        // Focus starts on the opener so the test can later check it returns there.
        opener->forceActiveFocus();
        QVERIFY(d.openFromTheBoard());
        // Every board record gets a row whether chosen or not, five here.
        QCOMPARE(d.rows().size(), board.size());
        // Each save rebuilds the shown records once.
        QSignalSpy rebuilt(d.data.board->displayCurrencies(), &QAbstractItemModel::dataChanged);
        // The spies start after opening, so only what the ending does is counted; a save may
        // rebuild through dataChanged or a reset, and the two counts are summed.
        QSignalSpy reset(d.data.board->displayCurrencies(), &QAbstractItemModel::modelReset);

        for (const QString &tap : taps) {
            // The text after the colon is the row title; the prefix picks mouse or keys.
            const QString title = tap.section(':', 1);
            if (tap.startsWith(QLatin1String("tap:"))) {
                QVERIFY2(d.row(title), qPrintable(title));
                d.view.click(d.row(title));
            } else {
                QVERIFY2(d.tabTo(title), qPrintable(title));
                // Space toggles whichever row tabTo left focused.
                QTest::keyClick(&d.view.window(), Qt::Key_Space);
            }
        }
        QCOMPARE(d.chosenTitles(), chosenBeforeEnd);

        QQuickItem *save = item(d.dialog, QStringLiteral("saveChanges"));
        if (ending == QLatin1String("save")) {
            d.view.click(save);
        } else if (ending == QLatin1String("save twice")) {
            d.view.click(save);
            d.view.click(save);
        } else if (ending == QLatin1String("enter")) {
            QTest::keyClick(&d.view.window(), Qt::Key_Return);
        } else if (ending == QLatin1String("close")) {
            d.view.click(item(d.dialog, QStringLiteral("dialogClose")));
        } else if (ending == QLatin1String("esc")) {
            QTest::keyClick(&d.view.window(), Qt::Key_Escape);
        } else {
            // The "outside" ending clicks a point near the window's top-left corner, expected to
            // lie on the dimmed page outside the popup.
            QTest::mouseClick(&d.view.window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        }
        // Retried, since the dialog may take several events to close.
        QTRY_VERIFY(isGone(d.dialog));
        QCOMPARE(d.stored(), storedAfter);
        // Save, save twice and Enter each expect exactly one rebuild; close, Esc and outside
        // expect none.
        QCOMPARE(rebuilt.count() + reset.count(), ending.startsWith(QLatin1String("save")) || ending == QLatin1String("enter") ? 1 : 0);
        QTRY_VERIFY(opener->hasActiveFocus());

        // Opening again starts from what the board shows, whatever was tapped before.
        QVERIFY(d.openFromTheBoard());
        // Titles the board shows after the ending, with an absent title read as empty, compared
        // with the rows chosen on reopening.
        QStringList shown;
        for (const CurrenciesBoardResponse &shownRecord : d.data.board->displayCurrencies()->records())
            shown.append(shownRecord.title().value_or(QString()));
        QCOMPARE(d.chosenTitles(), shown);
    }

    // With only USD stored, USD is the one chosen row, so it and Euro stand for the chosen and
    // unchosen looks.
    void rowsShowTitleAndSymbolAndTheChoice()
    {
        Dialog d;
        QVERIFY(d.start({"USD"}));
        QVERIFY(d.openFromTheBoard());
        QStringList labels;
        for (QQuickItem *row : d.rows()) {
            // Only visible title and symbol texts are read, so a hidden symbol text counts as no
            // symbol.
            QString label = visibleItems(row, QStringLiteral("rowTitle")).first()->property("text").toString();
            const QList<QQuickItem *> symbol = visibleItems(row, QStringLiteral("rowSymbol"));
            if (!symbol.isEmpty())
                label += QLatin1Char('|') + symbol.first()->property("text").toString();
            labels.append(label);
        }
        // A title equal to its symbol is shown once; a record without a symbol shows its title.
        QCOMPARE(labels, QStringList({"Kelvo|KELVO", "USD", "Euro|EUR", "Nameless", "Dirham|AED"}));

        // Chosen rows in the accent colour without a border, the others on the card colour.
        QQuickItem *chosen = d.row("USD");
        QQuickItem *other = d.row("Euro");
        // A fixed accent colour; an unchosen row only has to differ from it.
        QCOMPARE(chosen->property("color").value<QColor>(), QColor(0x7C, 0x4D, 0xFF));
        QCOMPARE(chosen->property("border").value<QObject *>()->property("width").toReal(), 0.0);
        QVERIFY(other->property("color").value<QColor>() != QColor(0x7C, 0x4D, 0xFF));
        QVERIFY(other->property("border").value<QObject *>()->property("width").toReal() > 0);
    }

    // What a row reads for the server's title, symbol and order: a long text cut between two
    // characters with "…" (an emoji is never drawn in halves), and a record with neither title nor
    // symbol its order number or a dash rather than a blank row.
    void rowLabelsOfServerTexts_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<QString>>("symbol");
        QTest::addColumn<std::optional<qint64>>("order");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("shownSymbol"); // empty: no symbol shown

        // Worked cut for the title: 1 + 18 × 11 = 199 units end before the 19th family, which
        // spans units 200 to 210, so 18 whole families stay before the ellipsis; for the symbol, 1
        // + 14 × 4 = 57 units end before the 15th flag at units 58 to 61, leaving 14 flags.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"); // 11 units
        const QString flag = QStringLiteral("\U0001F1EE\U0001F1F7"); // 4 units
        const QString ellipsis = QStringLiteral("\u2026");
        // 1 + 20 × 11 units: the 200th unit falls inside the 19th family.
        QTest::newRow("a long emoji title") << std::optional<QString>(u'A' + family.repeated(20))
                                            << std::optional<QString>(QStringLiteral("FAM")) << std::optional<qint64>(1)
                                            << u'A' + family.repeated(18) + ellipsis << QStringLiteral("FAM");
        // 1 + 20 × 4 units: the 60th unit falls inside the 15th flag.
        QTest::newRow("a long symbol of flags") << std::optional<QString>(QStringLiteral("Flags"))
                                                << std::optional<QString>(u'X' + flag.repeated(20))
                                                << std::optional<qint64>(1) << QStringLiteral("Flags")
                                                << u'X' + flag.repeated(14) + ellipsis;
        // Absent title and symbol: the order is shown as the title text and no symbol is shown.
        QTest::newRow("neither title nor symbol: the order") << std::optional<QString>() << std::optional<QString>()
                                                             << std::optional<qint64>(7) << QStringLiteral("7") << QString();
        // Empty strings count as absent; the large order must appear with every digit.
        QTest::newRow("empty title and symbol: the order") << std::optional<QString>(QString())
                                                           << std::optional<QString>(QString())
                                                           << std::optional<qint64>(9007199254740993)
                                                           << QStringLiteral("9007199254740993") << QString();
        // With no texts and no order the title reads an em dash.
        QTest::newRow("nothing at all: a dash") << std::optional<QString>() << std::optional<QString>()
                                                << std::optional<qint64>() << QStringLiteral("\u2014") << QString();
        // A symbol alone is not moved into the title; the title stays empty.
        QTest::newRow("a symbol without a title: the title stays empty")
            << std::optional<QString>() << std::optional<QString>(QStringLiteral("XAU")) << std::optional<qint64>(3)
            << QString() << QStringLiteral("XAU");
    }

    void rowLabelsOfServerTexts()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<QString>, symbol);
        QFETCH(std::optional<qint64>, order);
        QFETCH(QString, shownTitle);
        QFETCH(QString, shownSymbol);

        // One registered record at price 10, so it is the only row and, with nothing stored, it is
        // chosen.
        CurrenciesBoardResponse::Fields fields;
        fields.title = title;
        fields.symbol = symbol;
        fields.order = order;
        fields.price = 10;
        fields.isRegister = true;
        Dialog d;
        QVERIFY(d.start({}, {CurrenciesBoardResponse(fields)}));
        QVERIFY(d.openFromTheBoard());
        // Exactly one row, so the first row is the record under test.
        QCOMPARE(d.rows().size(), 1);
        QQuickItem *row = d.rows().first();
        QCOMPARE(visibleItems(row, QStringLiteral("rowTitle")).first()->property("text").toString(), shownTitle);
        const QList<QQuickItem *> symbolText = visibleItems(row, QStringLiteral("rowSymbol"));
        // A missing symbol text compares as an empty string, matching the empty column.
        QCOMPARE(symbolText.isEmpty() ? QString() : symbolText.first()->property("text").toString(), shownSymbol);
    }

    // Forty records are more than the window holds; checks that the popup and its Save button fit,
    // that the list scrolls and that Tab reaches the last row.
    void aLongListScrollsInsideTheWindow()
    {
        Dialog d;
        QList<CurrenciesBoardResponse> many;
        // Every record is registered, with order i and symbol C followed by i.
        for (int i = 0; i < 40; ++i)
            many.append(record(QStringLiteral("Currency %1").arg(i), QStringLiteral("C%1").arg(i), true, i));
        // Repeats start by hand so it can wait until all 40 records are displayed, not just until
        // some are loaded.
        d.data.repository.currenciesBoard.answerSuccess(many);
        d.data.repository.groupIdCurrencies.answerSuccess({});
        d.data.repository.letterRandom.answerSuccess(LetterResponse());
        d.data.board->onReady();
        QTRY_COMPARE(d.data.board->displayCurrencies()->count(), 40);
        QVERIFY(d.view.load(hostQml, {{QStringLiteral("controller"), QVariant::fromValue(d.data.board.get())}}, true));
        d.dialog = d.view.item()->findChild<QObject *>(QStringLiteral("dialog"));
        QVERIFY(d.openFromTheBoard());

        // The popup's height and the bottom edge of Save, mapped to scene coordinates, must stay
        // within the window height.
        QQuickItem *popup = popupItem(d.dialog);
        QVERIFY(popup->height() <= d.view.window().height());
        QQuickItem *save = item(d.dialog, QStringLiteral("saveChanges"));
        QVERIFY(save->mapToScene({0, save->height()}).y() <= d.view.window().height());
        auto *list = item(d.dialog, QStringLiteral("managementList"));
        // Content taller than the list shows that the list scrolls instead of growing.
        QVERIFY(list->property("contentHeight").toReal() > list->height());

        // The last row reached with Tab scrolls into view and toggles with Space.
        QVERIFY(d.tabTo(QStringLiteral("Currency 39")));
        QQuickItem *last = d.row(QStringLiteral("Currency 39"));
        // Bottom edge of the last row in list coordinates; within the list's height, with half a
        // pixel of tolerance, means it was scrolled into view.
        const qreal bottom = last->mapToItem(list, {0, last->height()}).y();
        QVERIFY2(bottom <= list->height() + 0.5, qPrintable(QString::number(bottom)));
        // All 40 rows start chosen as registered, so Space unticks Currency 39 and Return saves
        // the other 39 symbols without C39.
        QTest::keyClick(&d.view.window(), Qt::Key_Space);
        QTest::keyClick(&d.view.window(), Qt::Key_Return);
        QTRY_VERIFY(isGone(d.dialog));
        QCOMPARE(d.stored().size(), 39);
        QVERIFY(!d.stored().contains(QStringLiteral("C39")));
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCurrencyManagementDialog)
#include "tst_currency_management_dialog.moc"
