// The calculator page through the real QML, driven with mouse and key events: the worked
// example typed in every script, the modes, the margin panel, the desired rate, the currency
// lists, the keyboard order, a rebuild on a language or theme change; and once against the local
// Finance API.

#include "app/composition/service_registry.h"
#include "settled.h"
#include "app/startup/appearance_sync.h"
#include "l10n/own_localizations.h"
#include "page_harness.h"
#include "presentation/widgets/common/en_thousands_formatter.h"
#include "support/await.h"
#include "support/local_finance_api.h"
#include "text_editing.h"
#include "tst_currency_calculator_fixture.h"
#include "utils/formatters/format_number.h"
#include "utils/formatters/standard_decimal.h"
#include "utils/log_service.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSValue>
#include <QStyleHints>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace CalculatorData;
using namespace TextEditing;
using Currency = CurrencyConvertorType;

namespace {

// The page every Calculator test loads, with the controller passed in as its "controller"
// property; it also serves the two tests that load it by hand.
const QString pageUrl = QStringLiteral("qrc:/qt/qml/Kelvo/pages/currency_calculator/CurrencyCalculatorPage.qml");

// The first item named `name` below `root`, looking through visual children as well (the
// delegates of a Repeater).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // The search is depth-first in childItems order, so when two items share a name the first one
    // met wins. A null root ends the search with null.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Types `text` into the focused item one character at a time, as a keyboard in any script does.
void type(QWindow *window, const QString &text)
{
    // Each character goes out as one key click that carries the character as its text. Only ASCII
    // digits, '.', ',' and ASCII letters get a real key code; a Persian '۲' or an Arabic '٫' is
    // sent as Key_unknown with that character as text, so the field sees exactly the Unicode
    // typed.
    for (const QChar c : text) {
        Qt::Key key = Qt::Key_unknown;
        if (c >= u'0' && c <= u'9')
            key = Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
        else if (c == u'.')
            key = Qt::Key_Period;
        else if (c == u',')
            key = Qt::Key_Comma;
        else if (c.unicode() < 128 && c.isLetter())
            key = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'));
        // The text argument, not the key code, is what a text field inserts. That is why scripts
        // with no key code of their own still arrive intact.
        QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Every test builds its own Calculator, so preferences, scripted answers and the loaded page never
// carry from one test to the next.
class TestCurrencyCalculatorPage : public QObject
{
    Q_OBJECT

    struct Calculator
    {
        // Members are built in declaration order and destroyed in reverse. The view, which holds a
        // pointer to the controller, is therefore torn down before the fixture that owns the
        // controller.
        CalculatorFixture data;
        PageHarness view;

        // Opens the page on this answer and waits until the default pair is shown.
        bool open(const CurrencyGroupMap &map = workedExample())
        {
            // The answer is scripted before the page loads, because loading the page runs the
            // controller's init, which fetches at once.
            data.repository.currencies.answerSuccess(map);
            if (!view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(data.calculator.get())}}))
                return false;
            // The controller starts its refresh timer last in init, so a scheduled refresh means
            // the first answer has been applied.
            return QTest::qWaitFor([this] { return data.calculator->isRefreshScheduled(); }, 5000);
        }
        // This searches from the page root on every call, so after a rebuild it finds the new
        // items rather than stale pointers.
        QQuickItem *item(const QString &name) const { return findItem(view.item(), name); }
        // The text field inside one of the number fields.
        QQuickItem *field(const QString &name) const
        {
            QQuickItem *owner = item(name);
            // Number fields wrap their editable item and expose it as "field". This yields null
            // when the named owner is absent.
            return owner ? owner->property("field").value<QQuickItem *>() : nullptr;
        }
        QString text(const QString &name) const { return item(name)->property("text").toString(); }
        // This is a synthetic mouse click at the item, the way a user would focus or press it.
        void click(const QString &name) { view.click(item(name)); }
        void typeInto(QQuickItem *target, const QString &keys)
        {
            // The click gives the target focus first, so the key events land in it and not in
            // whatever held focus before.
            view.click(target);
            type(&view.window(), keys);
        }
        // The name of the focused control: the closest named item around the focus.
        QString focusedName(const QStringList &names)
        {
            for (QQuickItem *item = view.window().activeFocusItem(); item; item = item->parentItem()) {
                if (names.contains(item->objectName()))
                    return item->objectName();
            }
            return QStringLiteral("<none>");
        }
    };

private slots:

    // Worked example: USD at 1,000,000 over EUR at 1,100,000 gives a rate of 0.90909091, so 250
    // becomes 227.2727. With the 5 % chip on, 250 becomes 238.6364, and 1,000 becomes 909.0909 and
    // 954.5455.
    void theWorkedExampleTypedIntoTheFields_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("profitResult");
        // Each row gives the keys typed, the text the field should show, and the plain and margin
        // results.
        QTest::newRow("Latin digits") << "250" << "250" << "227.2727" << "238.6364";
        // These are sent as Key_unknown with Persian text, and the field must show them as Latin
        // digits.
        QTest::newRow("Persian digits") << "۲۵۰" << "250" << "227.2727" << "238.6364";
        QTest::newRow("Arabic digits") << "٢٥٠" << "250" << "227.2727" << "238.6364";
        // A typed grouping comma is accepted and kept where it belongs.
        QTest::newRow("grouping comma typed") << "1,000" << "1,000" << "909.0909" << "954.5455";
        // Four plain digits get a grouping comma from the formatter, so the shown text is one
        // character longer than what was typed.
        QTest::newRow("grouping added while typing") << "1000" << "1,000" << "909.0909" << "954.5455";
        // The letter is sent with Key_X and discarded; the digits on either side join up as 250.
        QTest::newRow("a letter is dropped") << "2x50" << "250" << "227.2727" << "238.6364";
    }
    void theWorkedExampleTypedIntoTheFields()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QFETCH(QString, profitResult);
        Calculator page;
        QVERIFY(page.open());
        // The default pair shown in the two lists is USD to EUR.
        QCOMPARE(page.item("sourceCurrency")->property("comboBox").value<QObject *>()->property("displayText").toString(), "USD");
        QCOMPARE(page.item("targetCurrency")->property("comboBox").value<QObject *>()->property("displayText").toString(), "EUR");

        QQuickItem *amount = page.field(QStringLiteral("amountField"));
        page.typeInto(amount, keys);
        QCOMPARE(amount->property("text").toString(), shown);
        // After reformatting, the caret sits at the end of the shown text. Typing 1000 shows
        // "1,000" with the caret at 5, not 4.
        QCOMPARE(amount->property("cursorPosition").toInt(), shown.size());
        // The rate is shown to eight decimals: 1,000,000 / 1,100,000 = 0.90909091.
        QCOMPARE(page.text("rateText"), "0.90909091");
        QCOMPARE(page.text("resultText"), result);
        // The desired-rate field shows the derived rate.
        QCOMPARE(page.field(QStringLiteral("desiredRateField"))->property("text").toString(), "0.90909091");

        // The margin switch is turned on first, since the chips take no input while it is off.
        page.click(QStringLiteral("addProfitSwitch"));
        page.click(QStringLiteral("profitChip3"));
        // This checks that chip 3 is the 5 % one, the margin the figures below assume.
        QCOMPARE(page.text("profitChip3"), "5%");
        // 0.90909091 raised by 5 % gives 0.95454546.
        QCOMPARE(page.text("profitRateText"), "0.95454546");
        QCOMPARE(page.text("profitResultText"), profitResult);
    }

    void aClickPutsTheCaretAfterTheText()
    {
        Calculator page;
        QVERIFY(page.open());
        QQuickItem *amount = page.field(QStringLiteral("amountField"));
        // Seven digits are grouped into "1,234,567", nine characters long.
        page.typeInto(amount, QStringLiteral("1234567"));
        QCOMPARE(amount->property("text").toString(), "1,234,567");
        // A click near the start still leaves the caret at the end. (Waiting first, so the two
        // clicks do not make a double click, which selects a word as usual.)
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // The click lands at 45 % of the width, well inside the text, where a normal text field
        // would put the caret mid-figure.
        QTest::mouseClick(&page.view.window(), Qt::LeftButton, Qt::NoModifier,
                          amount->mapToScene(QPointF(amount->width() * 0.45, amount->height() / 2)).toPoint());
        // Position 9 is the end of "1,234,567".
        QCOMPARE(amount->property("cursorPosition").toInt(), 9);
        // Backspace removes the trailing 7, and regrouping turns "1,234,56" into "123,456".
        QTest::keyClick(&page.view.window(), Qt::Key_Backspace);
        QCOMPARE(amount->property("text").toString(), "123,456");
        // The controller's amount text matches the field after an edit made at the caret.
        QCOMPARE(page.data.calculator->amountText(), "123,456");
    }

    // The number field keeps the caret-after-the-text rule for a plain click only: a drag, a
    // double click and a Shift+click select as anywhere else, and Ctrl+C copies the selection.
    void theAmountFieldSelectsWithTheMouse()
    {
        Calculator page;
        QVERIFY(page.open());
        QQuickItem *amount = page.field(QStringLiteral("amountField"));
        page.typeInto(amount, QStringLiteral("1234567"));
        QCOMPARE(amount->property("text").toString(), "1,234,567");

        // In "1,234,567", positions 2 to 5 cover "234", between the two commas.
        drag(&page.view.window(), pointAt(amount, 2), pointAt(amount, 5));
        QCOMPARE(selectedText(amount), "234");
        // The clipboard is emptied first, so the compare that follows proves Ctrl+C did the
        // copying.
        setClipboard(QString());
        QTest::keyClick(&page.view.window(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), "234");

        // A double click inside "234" selects just that group; the commas act as word boundaries
        // here.
        QTest::mouseDClick(&page.view.window(), Qt::LeftButton, Qt::NoModifier, pointInside(amount, 3));
        QCOMPARE(selectedText(amount), "234");
        // Shift+click at the end extends the selection from its start through "567".
        QTest::mouseClick(&page.view.window(), Qt::LeftButton, Qt::ShiftModifier, pointAt(amount, 9));
        QCOMPARE(selectedText(amount), "234,567");

        // Typing over a selection replaces it, formatted as ever.
        type(&page.view.window(), QStringLiteral("9"));
        // "1," plus the typed "9" is reformatted to "19", and the dangling comma is dropped.
        QCOMPARE(amount->property("text").toString(), "19");
        // 19 × 0.90909091 = 17.2727.
        QCOMPARE(page.text("resultText"), "17.2727");
    }

    // A shown figure is copied whole: a double click selects all of it, separators and all.
    void aDoubleClickSelectsTheWholeFigure()
    {
        Calculator page;
        QVERIFY(page.open());
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("12500"));
        QQuickItem *result = page.item(QStringLiteral("resultText"));
        // 12,500 × 0.90909091 = 11,363.6364.
        QTRY_COMPARE(result->property("text").toString(), "11,363.6364");

        // Here a double click inside the result selects the whole figure, commas and decimals
        // included. The amount field, by contrast, selected only a group.
        QTest::mouseDClick(&page.view.window(), Qt::LeftButton, Qt::NoModifier, pointInside(result, 3));
        QTRY_COMPARE(selectedText(result), "11,363.6364");
        setClipboard(QString());
        QTest::keyClick(&page.view.window(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), "11,363.6364");
    }

    // A paste is typing: what the clipboard holds goes through the field's formatter and
    // replaces the selection, by Ctrl+V and by Paste in the edit menu alike.
    void pastingIntoTheNumberFields_data()
    {
        // fieldName is the field pasted into; byMenu picks the context menu over Ctrl+V. The
        // figure column names the item whose text must equal expected after the paste.
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("expected");
        // The amount at the worked example's rate; the desired rate and the percentage on an
        // amount of 250.
        QTest::newRow("amount: grouped") << "amountField" << false << "1,234.5" << "1,234.5" << "resultText" << "1,122.2727";
        // Persian digits and the Arabic decimal separator come out as Latin "1,234.5".
        QTest::newRow("amount: Persian digits and separator")
            << "amountField" << true << "۱۲۳۴٫۵" << "1,234.5" << "resultText" << "1,122.2727";
        // Surrounding spaces and the CR LF of a copied table cell are stripped.
        QTest::newRow("amount: a copied cell") << "amountField" << false << " 250\r\n" << "250" << "resultText" << "227.2727";
        // Nothing readable is left, so the field is empty and the result reads 0.
        QTest::newRow("amount: letters only") << "amountField" << true << "abc" << "" << "resultText" << "0";
        // A desired rate of 1,000.5 on 250 gives 250,125.0000. The result follows the desired rate
        // once it is enabled.
        QTest::newRow("rate: grouped") << "desiredRateField" << false << "1,000.5" << "1,000.5" << "resultText" << "250,125.0000";
        // 2.5 × 250 = 625.0000. The Ctrl+A before the paste makes it replace the derived rate
        // already in the field.
        QTest::newRow("rate: Arabic digits over the derived rate")
            << "desiredRateField" << true << "٢٫٥" << "2.5" << "resultText" << "625.0000";
        // A 2.5 % margin: 0.90909091 × 1.025 = 0.93181818. The digits are converted, but the
        // Arabic percent sign stays as pasted.
        QTest::newRow("percentage: Persian with its sign")
            << "percentField" << false << "۲٫۵٪" << "2.5٪" << "profitRateText" << "0.93181818";
        // A 3 % margin gives 0.93636364.
        QTest::newRow("percentage: by the menu") << "percentField" << true << "3" << "3" << "profitRateText" << "0.93636364";
    }
    void pastingIntoTheNumberFields()
    {
        QFETCH(QString, fieldName);
        QFETCH(bool, byMenu);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, figure);
        QFETCH(QString, expected);
        Calculator page;
        QVERIFY(page.open());
        QWindow *window = &page.view.window();
        // The rate and percentage rows are judged on an amount of 250, so it is typed first.
        if (fieldName != u"amountField")
            page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        // The desired-rate field is editable only with its switch on.
        if (fieldName == u"desiredRateField")
            page.click(QStringLiteral("desiredRateSwitch"));
        // The margin is turned on, and the 7 % chip is chosen so the paste has a chosen chip to
        // displace.
        if (fieldName == u"percentField") {
            page.click(QStringLiteral("addProfitSwitch"));
            page.click(QStringLiteral("profitChip4"));
        }
        // The percentage field is itself the editable item. The other two names refer to wrappers
        // whose inner field is taken.
        QQuickItem *field = fieldName == u"percentField" ? page.item(fieldName) : page.field(fieldName);
        page.view.click(field);
        // Select-all makes the paste replace the whole text instead of inserting at the caret.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        setClipboard(pasted);
        if (byMenu) {
            // A right click at the field's centre opens its context menu. The test waits until it
            // is open before choosing the item named "menuPaste".
            rightClick(window, field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
            QTRY_VERIFY(menuOpen(page.view.window().contentItem()));
            choose(&page.view.window(), page.view.window().contentItem(), QStringLiteral("menuPaste"));
        } else {
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(field->property("text").toString(), shown);
        QCOMPARE(page.text(figure), expected);
    }

    // A megabyte of digits pasted into the amount: cut to what the field holds, grouped, at once.
    void aHugePasteIntoTheAmountIsCutToTheField()
    {
        Calculator page;
        QVERIFY(page.open());
        QQuickItem *amount = page.field(QStringLiteral("amountField"));
        page.view.click(amount);
        // 1 << 20 is 1,048,576 sevens.
        setClipboard(QString(1 << 20, u'7'));
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&page.view.window(), Qt::Key_V, Qt::ControlModifier);
        const QString shown = amount->property("text").toString();
        const qint64 elapsed = timer.elapsed();
        qInfo("a megabyte pasted in %lld ms", elapsed);
        // Thirty digits grouped are 39 characters; a thirty-first would make 41, over the 40.
        QCOMPARE(shown, QStringList(10, QStringLiteral("777")).join(u','));
        // The controller holds the same cut text, not the full megabyte.
        QCOMPARE(page.data.calculator->amountText(), shown);
        // The paste, the cut and the grouping together must take under two seconds; the time is
        // logged above either way.
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    }

    // The margin field reads the digits the amount reads, and a text that is no percentage
    // shows itself in error with the figures of no margin, never those of the chip before it.
    void theTypedPercentage_data()
    {
        // unreadable says whether the field should show an error and carry the
        // unreadable-percentage description.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("profitRate");
        QTest::addColumn<QString>("profitResult");
        QTest::addColumn<bool>("unreadable");
        // Before the typing, the 7 % chip shows 0.97272727 and 243.1818.
        QTest::newRow("Persian three") << "۳" << "3" << "0.93636364" << "234.0909" << false;
        QTest::newRow("Arabic three") << "٣" << "3" << "0.93636364" << "234.0909" << false;
        // The Arabic decimal separator becomes '.': 2.5 % gives 0.93181818 and 232.9545.
        QTest::newRow("Arabic decimal separator") << "2٫5" << "2.5" << "0.93181818" << "232.9545" << false;
        // A closing percent sign is kept as typed and read as 5 %.
        QTest::newRow("closing percent sign") << "5%" << "5%" << "0.95454546" << "238.6364" << false;
        // The letters stay in the field, marked in error, while the figures fall back to a 0 %
        // margin, 0.90909091 and 227.2727. They do not keep the 7 % of the chip chosen before.
        QTest::newRow("letters") << "abc" << "abc" << "0.90909091" << "227.2727" << true;
        // "\b" stands for Backspace. The field is typed into and then emptied, which counts as 0 %
        // with no error.
        QTest::newRow("typed, then emptied") << "4\b" << "" << "0.90909091" << "227.2727" << false;
    }
    void theTypedPercentage()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, profitRate);
        QFETCH(QString, profitResult);
        QFETCH(bool, unreadable);
        Calculator page;
        QVERIFY(page.open());
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        page.click(QStringLiteral("addProfitSwitch"));
        // Chip 4 is 7 %: 0.90909091 × 1.07 = 0.97272727.
        page.click(QStringLiteral("profitChip4"));
        QCOMPARE(page.text("profitRateText"), "0.97272727");

        QQuickItem *percent = page.item("percentField");
        page.view.click(percent);
        // Backspace is sent as its own key, since type() would send '\b' as a text character.
        for (const QChar c : keys) {
            if (c == u'\b')
                QTest::keyClick(&page.view.window(), Qt::Key_Backspace);
            else
                type(&page.view.window(), QString(c));
        }
        QCOMPARE(percent->property("text").toString(), shown);
        // Typing in the field unchooses the chip.
        QVERIFY(!page.item("profitChip4")->property("chosen").toBool());
        // The rate and result without margin stay as they were whatever the percentage text holds.
        QCOMPARE(page.text("rateText"), "0.90909091");
        QCOMPARE(page.text("resultText"), "227.2727");
        QCOMPARE(page.text("profitRateText"), profitRate);
        QCOMPARE(page.text("profitResultText"), profitResult);
        QCOMPARE(percent->property("hasError").toBool(), unreadable);
        // The accessible description carries the error message only while the text is unreadable,
        // and is empty otherwise.
        QCOMPARE(QAccessible::queryAccessibleInterface(percent)->text(QAccessible::Description),
                 unreadable ? OwnLocalizations::percentUnreadable() : QString());
    }

    // A percentage as long as the field takes made the figures wider than their rows, drawn over
    // their labels. Each keeps beside its label: smaller, and cut with "…" only past its least
    // size, the whole figure still in its spoken name.
    void aHugePercentageKeepsEachFigureBesideItsLabel()
    {
        Calculator page;
        QVERIFY(page.open());
        // A nine-digit amount, so that a huge margin gives a received amount far wider than its
        // row.
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250000000"));
        page.click(QStringLiteral("addProfitSwitch"));
        page.view.click(page.item("percentField"));
        type(&page.view.window(), QStringLiteral("9999999999999999"));
        // The test waits until the received amount is either very long or marked as cut.
        QTRY_VERIFY(page.text("profitResultText").size() > 30 || page.item("profitResultText")->property("cut").toBool());

        for (const char *name : {"rateText", "resultText", "profitRateText", "profitResultText"}) {
            QQuickItem *figure = page.item(QString::fromLatin1(name));
            QQuickItem *row = figure->parentItem();
            QQuickItem *label = nullptr;
            // The label is the last sibling in the figure's row, other than the figure, that has a
            // "text" property.
            for (QQuickItem *child : row->childItems()) {
                if (child != figure && child->property("text").isValid())
                    label = child;
            }
            QVERIFY2(label, name);
            const QString value = figure->property("value").toString();
            // The label must end at or before the figure's left edge, allowing half a pixel for
            // rounding.
            QVERIFY2(label->x() + label->implicitWidth() <= figure->x() + 0.5,
                     qPrintable(QStringLiteral("%1 over its label: %2").arg(QLatin1String(name), value)));
            QVERIFY2(figure->x() + figure->width() <= row->width() + 0.5, name);
            // Drawn whole, or visibly cut with the whole figure kept for the ear.
            const QString shown = figure->property("text").toString();
            // A shown text differs from the full value only by ending in "…" after a prefix of it.
            QVERIFY2(shown == value || (shown.endsWith(u'\u2026') && value.startsWith(shown.chopped(1))),
                     qPrintable(shown));
            // The accessible name always holds the full value, even when the drawn text is cut.
            QVERIFY(QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Name).contains(value));
        }
        // The received amount no longer fits at its full size: it is drawn smaller.
        QVERIFY(page.item("profitResultText")->property("font").value<QFont>().pixelSize() < 20);
    }

    void theBuyModeThroughTheDisplayCurrency()
    {
        Calculator page;
        QVERIFY(page.open());
        // Tab 0 is the buy mode.
        page.click(QStringLiteral("modeTab0"));
        QCOMPARE(page.data.calculator->tabType(), CalculatorCurrencyTabType::Buy);
        // The page lays itself out again for the buy mode before the amount field is clicked.
        QVERIFY(settled(&page.view.window()));
        // The buy mode hides the swap button and the target list and shows the display-currency
        // selector instead.
        QVERIFY(!page.item("swapButton")->isVisible());
        QVERIFY(!page.item("targetCurrency")->isVisible());
        QVERIFY(page.item("displayCurrency")->isVisible());

        // From the amount, Tab reaches the display currency; Up steps it from dollar to Kelvo.
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("3"));
        // In buy mode, Tab goes from the amount straight to the display-currency selector.
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QTRY_VERIFY(page.item("displayCurrency")->hasActiveFocus());
        // Home moves the selector to its first entry, which is Kelvo in the selector order used by
        // the selector test.
        QTest::keyClick(&page.view.window(), Qt::Key_Home);
        QCOMPARE(page.data.app->selectedCurrency(), Currency::Kelvo);
        // The choice is persisted through the application controller as the "KELVO" code.
        QCOMPARE(page.data.preferences->value(KelvoAppController::savedCurrencyTypeKey).toString(), "KELVO");
        // In KELVO, priced at 1, one dollar costs 1,000,000, and three cost 3,000,000.
        QCOMPARE(page.text("rateText"), "1,000,000");
        QCOMPARE(page.text("resultText"), "3,000,000");

        page.click(QStringLiteral("addProfitSwitch"));
        page.click(QStringLiteral("profitChip3"));
        // In buy mode the 5 % margin lowers the rate: 1,000,000 becomes 950,000, and 3 × 950,000 =
        // 2,850,000.
        QCOMPARE(page.text("profitRateText"), "950,000");
        QCOMPARE(page.text("profitResultText"), "2,850,000");

        // Back to exchange: the swap and the remembered target return.
        page.click(QStringLiteral("modeTab1"));
        QVERIFY(page.item("swapButton")->isVisible());
        QCOMPARE(page.text("rateText"), "0.90909091");
        page.click(QStringLiteral("swapButton"));
        QCOMPARE(page.data.calculator->fromCurrency(), "EUR");
        // After swapping, EUR to USD is 1,100,000 / 1,000,000 = 1.10000000.
        QCOMPARE(page.text("rateText"), "1.10000000");
    }

    // Buy and sell open with the stored display currency chosen in their selector, the one the
    // figures are quoted in, whichever of the five it is.
    void theSelectorShowsTheStoredDisplayCurrency_data()
    {
        // type is the enum as an int, position is its expected index in the selector, and mode
        // names the tab to click.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("mode");
        // This list follows the selector's order, from Kelvo at 0 to dollar at 4.
        const QList<std::pair<Currency, const char *>> types{
            {Currency::Kelvo, "Kelvo"}, {Currency::Euro, "euro"}, {Currency::Aed, "AED"},
            {Currency::Tether, "tether"}, {Currency::Dollar, "dollar"}};
        // This yields ten rows: each currency under modeTab0 and under modeTab2.
        for (qsizetype position = 0; position < types.size(); ++position) {
            for (const char *mode : {"modeTab0", "modeTab2"}) {
                QTest::addRow("%s, %s", types.at(position).second, mode)
                    << int(types.at(position).first) << int(position) << QString::fromLatin1(mode);
            }
        }
    }
    void theSelectorShowsTheStoredDisplayCurrency()
    {
        QFETCH(int, type);
        QFETCH(int, position);
        QFETCH(QString, mode);
        Calculator page;
        // The currency is stored before the page opens, so the selector must pick it up on its
        // first build.
        page.data.app->setSelectedCurrency(Currency(type));
        QVERIFY(page.open());
        page.click(mode);
        QTRY_VERIFY(page.item("displayCurrency")->isVisible());
        QQuickItem *selector = page.item("displayCurrency");
        QCOMPARE(selector->property("currentIndex").toInt(), position);
        QVERIFY(!selector->property("displayText").toString().isEmpty());

        // The names in another language are a new list, which the box would answer by showing
        // its first entry.
        page.data.app->changeLocale(QStringLiteral("de"));
        QCOMPARE(selector->property("currentIndex").toInt(), position);
    }

    // A refresh that brings a longer list leaves both lists on their chosen symbols, though each
    // keeps its place in the new list.
    void aRefreshKeepsTheChosenSymbolsShown()
    {
        Calculator page;
        QVERIFY(page.open());
        // This reads the text each currency list's combo box shows, not the controller's value.
        const auto shown = [&page](const char *list) {
            return page.item(QString::fromLatin1(list))->property("comboBox").value<QObject *>()->property("displayText").toString();
        };
        const QString source = page.data.calculator->fromCurrency();
        const QString target = page.data.calculator->toCurrency();
        QCOMPARE(shown("sourceCurrency"), source);
        QCOMPARE(shown("targetCurrency"), target);

        // The refreshed answer adds ZAR, so symbols after it can shift position in the new list.
        page.data.repository.currencies.answerSuccess(
            market({{"USD", 1'000'000}, {"EUR", 1'100'000}, {"GBP", 1'300'000}, {"KELVO", 1}, {"USD_IST", 1'000'000},
                    {"EUR_IST", 1'100'000}, {"AED", 272'000}, {"ZAR", 55'000}}));
        // The test awaits the refresh before reading, so the lists have been given the longer
        // model.
        TestSupport::await(page.data.calculator->refreshData());
        QVERIFY(page.data.calculator->currencySymbols().contains(QStringLiteral("ZAR")));
        QCOMPARE(shown("sourceCurrency"), source);
        QCOMPARE(shown("targetCurrency"), target);
    }

    void theProfitDetailsIgnoreInputWhileOff()
    {
        Calculator page;
        QVERIFY(page.open());
        QQuickItem *details = page.item("profitDetails");
        QQuickItem *percent = page.item("percentField");
        // While the margin is off, its details are dimmed to 0.4 and disabled.
        QCOMPARE(details->opacity(), 0.4);
        QVERIFY(!details->isEnabled());
        // A click on a chip while off leaves the chosen margin at 0.
        page.click(QStringLiteral("profitChip2"));
        QCOMPARE(page.data.calculator->selectedProfitPercent(), 0.0);
        // Focus is cleared first, so the check below proves that the click did not give the
        // disabled field focus.
        page.view.window().activeFocusItem()->setFocus(false);
        page.typeInto(percent, QStringLiteral("4"));
        QVERIFY(!percent->hasActiveFocus());
        QCOMPARE(percent->property("text").toString(), QString());

        // The switch by keyboard: focus it from the desired-rate switch, then Space.
        page.item("desiredRateSwitch")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QVERIFY(page.item("addProfitSwitch")->hasActiveFocus());
        // Space toggles the focused switch, which enables the details and the percentage field.
        QTest::keyClick(&page.view.window(), Qt::Key_Space);
        QVERIFY(page.data.calculator->profitEnabled());
        QCOMPARE(details->opacity(), 1.0);
        QVERIFY(details->isEnabled());
        QVERIFY(percent->isEnabled());
    }

    void aTypedPercentageAndTheChipsClearEachOther()
    {
        Calculator page;
        QVERIFY(page.open());
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        page.click(QStringLiteral("addProfitSwitch"));
        page.click(QStringLiteral("profitChip3"));
        // Chip 3, the 5 % one, is chosen before the typing.
        QVERIFY(page.item("profitChip3")->property("chosen").toBool());

        QQuickItem *percent = page.item("percentField");
        // Typing a percentage unchooses every chip.
        page.typeInto(percent, QStringLiteral("2.5"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!page.item(QStringLiteral("profitChip%1").arg(i))->property("chosen").toBool());
        // 2.5 % gives 0.93181818, and 250 at that rate is 232.9545.
        QCOMPARE(page.text("profitRateText"), "0.93181818");
        QCOMPARE(page.text("profitResultText"), "232.9545");

        // Emptying the field with no chip chosen: a margin of 0 %.
        QTest::keyClick(&page.view.window(), Qt::Key_A, Qt::ControlModifier);
        // After select-all, Backspace empties the field. With no chip chosen, the margin is 0 %
        // and the base rate returns.
        QTest::keyClick(&page.view.window(), Qt::Key_Backspace);
        QCOMPARE(page.text("profitRateText"), "0.90909091");

        // A chip by keyboard: Tab from the field to the first chip, on to the 3 %, then Space.
        page.typeInto(percent, QStringLiteral("9"));
        // From the percentage field, three Tabs reach chip 0, chip 1 and then chip 2.
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QVERIFY(page.item("profitChip2")->hasActiveFocus());
        // Choosing chip 2, the 3 % one, empties the typed percentage.
        QTest::keyClick(&page.view.window(), Qt::Key_Space);
        QCOMPARE(percent->property("text").toString(), QString());
        QVERIFY(page.item("profitChip2")->property("chosen").toBool());
        // 3 % gives 0.93636364.
        QCOMPARE(page.text("profitRateText"), "0.93636364");
    }

    void theDesiredRateField()
    {
        Calculator page;
        QVERIFY(page.open());
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        QQuickItem *rate = page.field(QStringLiteral("desiredRateField"));
        // The desired-rate field is disabled until its switch is on.
        QVERIFY(!rate->isEnabled());
        // Focus is cleared first, so the following check shows that a click did not give the
        // disabled field focus.
        page.view.window().activeFocusItem()->setFocus(false);
        page.typeInto(rate, QStringLiteral("7"));
        QVERIFY(!rate->hasActiveFocus());
        // Neither the field nor the amount took the typed 7.
        QCOMPARE(rate->property("text").toString(), "0.90909091");
        QCOMPARE(page.data.calculator->amountText(), "250");

        page.click(QStringLiteral("desiredRateSwitch"));
        QVERIFY(rate->isEnabled());
        page.view.click(rate);
        // Select-all lets the typing replace the derived rate rather than add to it.
        QTest::keyClick(&page.view.window(), Qt::Key_A, Qt::ControlModifier);
        // Persian 1.5 with the Arabic decimal separator is shown as "1.5".
        type(&page.view.window(), QStringLiteral("۱٫۵"));
        QCOMPARE(rate->property("text").toString(), "1.5");
        // The result uses the desired rate, 250 × 1.5 = 375.0000, while the rate line above keeps
        // the market rate.
        QCOMPARE(page.text("resultText"), "375.0000");
        QCOMPARE(page.text("rateText"), "0.90909091");
    }

    void theCurrencyListsOfferEachSymbolOnce()
    {
        PageHarness view;
        const QString qml = QStringLiteral(R"(
            import QtQuick
            import Kelvo
            Item {
                property string last
                CurrencyDropDown {
                    objectName: "list"
                    width: 300
                    label: "Currency :"
                    items: ["USD", "EUR", "USD", "GBP", "EUR"]
                    value: "CHF"
                    onChosen: symbol => parent.last = symbol
                }
            })");
        QVERIFY(view.load(qml, {}, true));
        QQuickItem *list = view.find(QStringLiteral("list"));
        auto *combo = list->property("comboBox").value<QQuickItem *>();
        // The entries may arrive as a QJSValue and are converted before comparison.
        QVariant entries = list->property("entries");
        if (entries.metaType() == QMetaType::fromType<QJSValue>())
            entries = entries.value<QJSValue>().toVariant();
        // Duplicates are dropped, and each symbol keeps the place of its first occurrence.
        QCOMPARE(entries.toStringList(), QStringList({"USD", "EUR", "GBP"}));
        // A symbol not offered shows no choice.
        QCOMPARE(combo->property("currentIndex").toInt(), -1);
        QCOMPARE(combo->property("displayText").toString(), QString());
        list->setProperty("value", QStringLiteral("EUR"));
        QCOMPARE(combo->property("displayText").toString(), "EUR");

        // The keyboard: a first letter jumps to its symbol and chooses it; Space opens the list.
        combo->forceActiveFocus(Qt::TabFocusReason);
        // G jumps to GBP and chooses it, which the chosen handler records in "last".
        QTest::keyClick(&view.window(), Qt::Key_G, Qt::NoModifier);
        QCOMPARE(view.item()->property("last").toString(), "GBP");
        auto *popup = combo->property("popup").value<QObject *>();
        // Space opens the popup and Escape closes it again.
        QTest::keyClick(&view.window(), Qt::Key_Space);
        QTRY_VERIFY(popup->property("visible").toBool());
        QTest::keyClick(&view.window(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());

        // An overlong symbol from the server is shown cut short, and says so.
        const QString overlong(600, u'Z');
        list->setProperty("items", QStringList{"USD", overlong});
        list->setProperty("value", overlong);
        // The display keeps the first 64 characters and adds an ellipsis.
        QCOMPARE(combo->property("displayText").toString(), overlong.left(64) + QChar(0x2026));

        // The spinner is visible only while isLoading is true.
        QQuickItem *spinner = findItem(list, QStringLiteral("currencySpinner"));
        QVERIFY(!spinner->isVisible());
        list->setProperty("isLoading", true);
        QVERIFY(spinner->isVisible());
    }

    void whileTheFirstAnswerIsAwaited()
    {
        Calculator page;
        // hold() keeps the currency answer pending until completeSuccess, so the page can be seen
        // mid-load.
        page.data.repository.currencies.hold();
        // The page is loaded without waiting for the refresh timer, which does not start while the
        // answer is pending.
        QVERIFY(page.view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(page.data.calculator.get())}}));
        for (const QString &list : {QStringLiteral("sourceCurrency"), QStringLiteral("targetCurrency")}) {
            QVERIFY(findItem(page.item(list), QStringLiteral("currencySpinner"))->isVisible());
            QCOMPARE(page.item(list)->property("comboBox").value<QObject *>()->property("displayText").toString(), QString());
        }
        // Typing while no prices are known shows a rate and result of 0.
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        QCOMPARE(page.text("rateText"), "0");
        QCOMPARE(page.text("resultText"), "0");

        // Releasing the held answer fills the lists and the figures, and hides the spinner.
        page.data.repository.currencies.completeSuccess(workedExample());
        QTRY_COMPARE(page.text("resultText"), "227.2727");
        QVERIFY(!findItem(page.item("sourceCurrency"), QStringLiteral("currencySpinner"))->isVisible());
    }

    void tabMovesThroughTheInputsInReadingOrder()
    {
        Calculator page;
        QVERIFY(page.open());
        // Both switches are turned on, so the desired-rate field, the percentage field and the
        // chips take focus.
        page.click(QStringLiteral("desiredRateSwitch"));
        page.click(QStringLiteral("addProfitSwitch"));
        // This is the expected focus order from the amount. Each step is read back through
        // focusedName, and any difference shows in the final compare.
        const QStringList names{"amountField", "swapButton", "targetCurrency", "desiredRateSwitch",
                                "desiredRateField", "addProfitSwitch", "percentField", "profitChip0",
                                "profitChip1", "profitChip2", "profitChip3", "profitChip4"};
        page.view.click(page.field(QStringLiteral("amountField")));
        QStringList visited{page.focusedName(names)};
        // Eleven Tabs move focus through the rest of the list.
        for (int i = 1; i < names.size(); ++i) {
            QTest::keyClick(&page.view.window(), Qt::Key_Tab);
            visited.append(page.focusedName(names));
        }
        QCOMPARE(visited, names);
    }

    void aLanguageOrThemeChangeBuildsThePageAgain()
    {
        Calculator page;
        QVERIFY(page.open());
        // Each build of the page runs init and so fetches once; the count is taken after the first
        // build.
        const int calls = page.data.repository.currencies.callCount();
        // The theme change rebuilds the page, shown by one more fetch.
        page.data.app->changeTheme(KelvoAppController::ThemeMode::Dark);
        QCOMPARE(page.data.repository.currencies.callCount(), calls + 1);
        page.data.app->changeLocale(QStringLiteral("fa"));
        QCOMPARE(page.data.repository.currencies.callCount(), calls + 2);
        // The tab label follows the Persian translation and is not the English "Buy".
        QCOMPARE(page.item("modeTab0")->property("text").toString(), AppLocalizations::of().buy());
        QVERIFY(page.item("modeTab0")->property("text").toString() != QStringLiteral("Buy"));
        page.data.app->changeLocale(QStringLiteral("en"));
        // Switching back rebuilds the page in English again.
        QCOMPARE(page.item("modeTab0")->property("text").toString(), QStringLiteral("Buy"));
    }

    // The chips are circles of one size, each wide enough for its label, centred on one line
    // and spread from one end of their row to the other, in every language.
    void theProfitChipsAreEqualCirclesOnOneLine_data()
    {
        QTest::addColumn<QString>("language");
        // These languages cover both reading directions and labels of different widths.
        for (const char *language : {"en", "fa", "ar", "ur", "ps", "de", "tr"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theProfitChipsAreEqualCirclesOnOneLine()
    {
        QFETCH(QString, language);
        Calculator page;
        QVERIFY(page.open());
        // A locale change rebuilds the page, so the test waits for the new chips before measuring.
        page.data.app->changeLocale(language);
        QTRY_VERIFY(page.item(QStringLiteral("profitChip4")));
        QQuickItem *row = page.item(QStringLiteral("profitChips"));
        QList<QQuickItem *> chips;
        for (int i = 0; i < 5; ++i)
            chips.append(page.item(QStringLiteral("profitChip%1").arg(i)));
        QTRY_VERIFY(row->width() > 0 && chips.first()->width() > 0);

        // The first chip's width serves as the size every chip must share.
        const qreal size = chips.first()->width();
        // left and right start at the opposite extremes and close in on the chips' outer edges.
        qreal left = row->width();
        qreal right = 0;
        for (QQuickItem *chip : chips) {
            const QString label = chip->property("text").toString();
            QCOMPARE(chip->width(), size);
            QCOMPARE(chip->height(), size);
            // Each chip's own content width must fit in the shared size.
            QVERIFY2(chip->implicitWidth() <= size, qPrintable(label));
            // The centre of each chip lies on the row's vertical centre.
            QCOMPARE(chip->mapToItem(row, {0, size / 2}).y(), row->height() / 2);
            left = qMin(left, chip->x());
            right = qMax(right, chip->x() + size);
        }
        // The outermost chips touch both ends of the row.
        QCOMPARE(left, 0.0);
        QCOMPARE(right, row->width());
    }

    void againstTheLocalFinanceApi()
    {
        LocalFinanceApi local;
        // The local server is started with this token and a seed of 11; its error string is shown
        // if it fails to start.
        QVERIFY2(local.start(QStringLiteral("calculator-token"), {"--seed", "11"}), qPrintable(local.errorString()));
        ServiceRegistry *registry = local.registry();
        RecordingNotifier notifier;
        AppDimensStore dimens(nullptr);
        ThemeHolder theme(&dimens);
        // The application controller is built from the registry's preferences and use cases, not
        // from the fixture.
        KelvoAppController app(registry->preferences(), &registry->useCases().fetchPrefLang, &notifier);
        AppearanceSync appearance(app, theme);
        CurrencyCalculatorPageController calculator(
            {registry->useCases().fetchCurrencies, app, *registry->preferences(), notifier});
        PageHarness view;
        QVERIFY(view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(&calculator)}}));
        // The real network path gets 15 seconds to finish init.
        QTRY_VERIFY_WITH_TIMEOUT(calculator.isRefreshScheduled(), 15000);
        // Any message the notifier recorded would be an error shown to the user, so there must be
        // none.
        QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.messages.join('\n')));
        QVERIFY(calculator.currencySymbols().size() > 2);
        QCOMPARE(calculator.fromCurrency(), "USD");
        QCOMPARE(calculator.toCurrency(), "EUR");

        QQuickItem *amount = findItem(view.item(), QStringLiteral("amountField"))->property("field").value<QQuickItem *>();
        view.click(amount);
        type(&view.window(), QStringLiteral("250"));
        const QString rate = findItem(view.item(), QStringLiteral("rateText"))->property("text").toString();
        // The rate must be shown with exactly eight decimals.
        QVERIFY2(rate.contains(u'.') && rate.section(u'.', 1).size() == 8, qPrintable(rate));
        // The grouping is removed before parsing, so the shown rate can be read back as a number.
        const double shownRate = *parseStandardDecimal(EnThousandsFormatter::normalize(rate));
        QVERIFY(shownRate > 0);
        // The result is checked against 250 times the rate as shown, rounded, to four decimals.
        QCOMPARE(findItem(view.item(), QStringLiteral("resultText"))->property("text").toString(),
                 formatNumber(250 * shownRate, 4));
    }
};

// This supplies main, which creates the application object and runs every private slot in turn.
QTEST_MAIN(TestCurrencyCalculatorPage)
#include "tst_currency_calculator_page.moc"
