// The calculator page through the real QML, driven with mouse and key events: the worked
// example typed in every script, the modes, the margin panel, the desired rate, the currency
// lists, the keyboard order, a rebuild on a language or theme change; and once against the local
// Finance API.

#include "app/composition/service_registry.h"
#include "app/startup/appearance_sync.h"
#include "page_harness.h"
#include "presentation/widgets/common/en_thousands_formatter.h"
#include "support/finance_api_process.h"
#include "tst_currency_calculator_fixture.h"
#include "utils/formatters/format_number.h"
#include "utils/formatters/standard_decimal.h"
#include "utils/log_service.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QStyleHints>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace CalculatorData;
using Currency = CurrencyConvertorType;

namespace {

const QString pageUrl = QStringLiteral("qrc:/qt/qml/Kelvo/pages/currency_calculator/CurrencyCalculatorPage.qml");

// The first item named `name` below `root`, looking through visual children as well (the
// delegates of a Repeater).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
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
        QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestCurrencyCalculatorPage : public QObject
{
    Q_OBJECT

    struct Calculator
    {
        CalculatorFixture data;
        PageHarness view;

        // Opens the page on this answer and waits until the default pair is shown.
        bool open(const CurrencyGroupMap &map = workedExample())
        {
            data.repository.currencies.answerSuccess(map);
            if (!view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(data.calculator.get())}}))
                return false;
            return QTest::qWaitFor([this] { return data.calculator->isRefreshScheduled(); }, 5000);
        }
        QQuickItem *item(const QString &name) const { return findItem(view.item(), name); }
        // The text field inside one of the number fields.
        QQuickItem *field(const QString &name) const
        {
            QQuickItem *owner = item(name);
            return owner ? owner->property("field").value<QQuickItem *>() : nullptr;
        }
        QString text(const QString &name) const { return item(name)->property("text").toString(); }
        void click(const QString &name) { view.click(item(name)); }
        void typeInto(QQuickItem *target, const QString &keys)
        {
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

    void theWorkedExampleTypedIntoTheFields_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("profitResult");
        QTest::newRow("Latin digits") << "250" << "250" << "227.2727" << "238.6364";
        QTest::newRow("Persian digits") << "۲۵۰" << "250" << "227.2727" << "238.6364";
        QTest::newRow("Arabic digits") << "٢٥٠" << "250" << "227.2727" << "238.6364";
        QTest::newRow("grouping comma typed") << "1,000" << "1,000" << "909.0909" << "954.5455";
        QTest::newRow("grouping added while typing") << "1000" << "1,000" << "909.0909" << "954.5455";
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
        QCOMPARE(page.item("sourceCurrency")->property("comboBox").value<QObject *>()->property("displayText").toString(), "USD");
        QCOMPARE(page.item("targetCurrency")->property("comboBox").value<QObject *>()->property("displayText").toString(), "EUR");

        QQuickItem *amount = page.field(QStringLiteral("amountField"));
        page.typeInto(amount, keys);
        QCOMPARE(amount->property("text").toString(), shown);
        QCOMPARE(amount->property("cursorPosition").toInt(), shown.size());
        QCOMPARE(page.text("rateText"), "0.90909091");
        QCOMPARE(page.text("resultText"), result);
        // The desired-rate field shows the derived rate.
        QCOMPARE(page.field(QStringLiteral("desiredRateField"))->property("text").toString(), "0.90909091");

        page.click(QStringLiteral("addProfitSwitch"));
        page.click(QStringLiteral("profitChip3"));
        QCOMPARE(page.text("profitChip3"), "5%");
        QCOMPARE(page.text("profitRateText"), "0.95454546");
        QCOMPARE(page.text("profitResultText"), profitResult);
    }

    void aClickPutsTheCaretAfterTheText()
    {
        Calculator page;
        QVERIFY(page.open());
        QQuickItem *amount = page.field(QStringLiteral("amountField"));
        page.typeInto(amount, QStringLiteral("1234567"));
        QCOMPARE(amount->property("text").toString(), "1,234,567");
        // A click near the start still leaves the caret at the end. (Waiting first, so the two
        // clicks do not make a double click, which selects a word as usual.)
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::mouseClick(&page.view.window(), Qt::LeftButton, Qt::NoModifier,
                          amount->mapToScene(QPointF(amount->width() * 0.45, amount->height() / 2)).toPoint());
        QCOMPARE(amount->property("cursorPosition").toInt(), 9);
        QTest::keyClick(&page.view.window(), Qt::Key_Backspace);
        QCOMPARE(amount->property("text").toString(), "123,456");
        QCOMPARE(page.data.calculator->amountText(), "123,456");
    }

    void theBuyModeThroughTheDisplayCurrency()
    {
        Calculator page;
        QVERIFY(page.open());
        page.click(QStringLiteral("modeTab0"));
        QCOMPARE(page.data.calculator->tabType(), CalculatorCurrencyTabType::Buy);
        // The page lays itself out again for the buy mode before the amount field is clicked.
        QTest::qWait(100);
        QVERIFY(!page.item("swapButton")->isVisible());
        QVERIFY(!page.item("targetCurrency")->isVisible());
        QVERIFY(page.item("displayCurrency")->isVisible());

        // From the amount, Tab reaches the display currency; Up steps it from dollar to Kelvo.
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("3"));
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QTRY_VERIFY(page.item("displayCurrency")->hasActiveFocus());
        QTest::keyClick(&page.view.window(), Qt::Key_Home);
        QCOMPARE(page.data.app->selectedCurrency(), Currency::Kelvo);
        QCOMPARE(page.data.preferences->value(KelvoAppController::savedCurrencyTypeKey).toString(), "KELVO");
        QCOMPARE(page.text("rateText"), "1,000,000");
        QCOMPARE(page.text("resultText"), "3,000,000");

        page.click(QStringLiteral("addProfitSwitch"));
        page.click(QStringLiteral("profitChip3"));
        QCOMPARE(page.text("profitRateText"), "950,000");
        QCOMPARE(page.text("profitResultText"), "2,850,000");

        // Back to exchange: the swap and the remembered target return.
        page.click(QStringLiteral("modeTab1"));
        QVERIFY(page.item("swapButton")->isVisible());
        QCOMPARE(page.text("rateText"), "0.90909091");
        page.click(QStringLiteral("swapButton"));
        QCOMPARE(page.data.calculator->fromCurrency(), "EUR");
        QCOMPARE(page.text("rateText"), "1.10000000");
    }

    void theProfitDetailsIgnoreInputWhileOff()
    {
        Calculator page;
        QVERIFY(page.open());
        QQuickItem *details = page.item("profitDetails");
        QQuickItem *percent = page.item("percentField");
        QCOMPARE(details->opacity(), 0.4);
        QVERIFY(!details->isEnabled());
        page.click(QStringLiteral("profitChip2"));
        QCOMPARE(page.data.calculator->selectedProfitPercent(), 0.0);
        page.view.window().activeFocusItem()->setFocus(false);
        page.typeInto(percent, QStringLiteral("4"));
        QVERIFY(!percent->hasActiveFocus());
        QCOMPARE(percent->property("text").toString(), QString());

        // The switch by keyboard: focus it from the desired-rate switch, then Space.
        page.item("desiredRateSwitch")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QVERIFY(page.item("addProfitSwitch")->hasActiveFocus());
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
        QVERIFY(page.item("profitChip3")->property("chosen").toBool());

        QQuickItem *percent = page.item("percentField");
        page.typeInto(percent, QStringLiteral("2.5"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!page.item(QStringLiteral("profitChip%1").arg(i))->property("chosen").toBool());
        QCOMPARE(page.text("profitRateText"), "0.93181818");
        QCOMPARE(page.text("profitResultText"), "232.9545");

        // Emptying the field with no chip chosen: a margin of 0 %.
        QTest::keyClick(&page.view.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&page.view.window(), Qt::Key_Backspace);
        QCOMPARE(page.text("profitRateText"), "0.90909091");

        // A chip by keyboard: Tab from the field to the first chip, on to the 3 %, then Space.
        page.typeInto(percent, QStringLiteral("9"));
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QTest::keyClick(&page.view.window(), Qt::Key_Tab);
        QVERIFY(page.item("profitChip2")->hasActiveFocus());
        QTest::keyClick(&page.view.window(), Qt::Key_Space);
        QCOMPARE(percent->property("text").toString(), QString());
        QVERIFY(page.item("profitChip2")->property("chosen").toBool());
        QCOMPARE(page.text("profitRateText"), "0.93636364");
    }

    void theDesiredRateField()
    {
        Calculator page;
        QVERIFY(page.open());
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        QQuickItem *rate = page.field(QStringLiteral("desiredRateField"));
        QVERIFY(!rate->isEnabled());
        page.view.window().activeFocusItem()->setFocus(false);
        page.typeInto(rate, QStringLiteral("7"));
        QVERIFY(!rate->hasActiveFocus());
        QCOMPARE(rate->property("text").toString(), "0.90909091");
        QCOMPARE(page.data.calculator->amountText(), "250");

        page.click(QStringLiteral("desiredRateSwitch"));
        QVERIFY(rate->isEnabled());
        page.view.click(rate);
        QTest::keyClick(&page.view.window(), Qt::Key_A, Qt::ControlModifier);
        type(&page.view.window(), QStringLiteral("۱٫۵"));
        QCOMPARE(rate->property("text").toString(), "1.5");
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
        QVariant entries = list->property("entries");
        if (entries.metaType() == QMetaType::fromType<QJSValue>())
            entries = entries.value<QJSValue>().toVariant();
        QCOMPARE(entries.toStringList(), QStringList({"USD", "EUR", "GBP"}));
        // A symbol not offered shows no choice.
        QCOMPARE(combo->property("currentIndex").toInt(), -1);
        QCOMPARE(combo->property("displayText").toString(), QString());
        list->setProperty("value", QStringLiteral("EUR"));
        QCOMPARE(combo->property("displayText").toString(), "EUR");

        // The keyboard: a first letter jumps to its symbol and chooses it; Space opens the list.
        combo->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&view.window(), Qt::Key_G, Qt::NoModifier);
        QCOMPARE(view.item()->property("last").toString(), "GBP");
        auto *popup = combo->property("popup").value<QObject *>();
        QTest::keyClick(&view.window(), Qt::Key_Space);
        QTRY_VERIFY(popup->property("visible").toBool());
        QTest::keyClick(&view.window(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());

        // An overlong symbol from the server is shown cut short.
        const QString overlong(600, u'Z');
        list->setProperty("items", QStringList{"USD", overlong});
        list->setProperty("value", overlong);
        QCOMPARE(combo->property("displayText").toString(), overlong.left(64));

        QQuickItem *spinner = findItem(list, QStringLiteral("currencySpinner"));
        QVERIFY(!spinner->isVisible());
        list->setProperty("isLoading", true);
        QVERIFY(spinner->isVisible());
    }

    void whileTheFirstAnswerIsAwaited()
    {
        Calculator page;
        page.data.repository.currencies.hold();
        QVERIFY(page.view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(page.data.calculator.get())}}));
        for (const QString &list : {QStringLiteral("sourceCurrency"), QStringLiteral("targetCurrency")}) {
            QVERIFY(findItem(page.item(list), QStringLiteral("currencySpinner"))->isVisible());
            QCOMPARE(page.item(list)->property("comboBox").value<QObject *>()->property("displayText").toString(), QString());
        }
        page.typeInto(page.field(QStringLiteral("amountField")), QStringLiteral("250"));
        QCOMPARE(page.text("rateText"), "0");
        QCOMPARE(page.text("resultText"), "0");

        page.data.repository.currencies.completeSuccess(workedExample());
        QTRY_COMPARE(page.text("resultText"), "227.2727");
        QVERIFY(!findItem(page.item("sourceCurrency"), QStringLiteral("currencySpinner"))->isVisible());
    }

    void tabMovesThroughTheInputsInReadingOrder()
    {
        Calculator page;
        QVERIFY(page.open());
        page.click(QStringLiteral("desiredRateSwitch"));
        page.click(QStringLiteral("addProfitSwitch"));
        const QStringList names{"amountField", "swapButton", "targetCurrency", "desiredRateSwitch",
                                "desiredRateField", "addProfitSwitch", "percentField", "profitChip0",
                                "profitChip1", "profitChip2", "profitChip3", "profitChip4"};
        page.view.click(page.field(QStringLiteral("amountField")));
        QStringList visited{page.focusedName(names)};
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
        const int calls = page.data.repository.currencies.callCount();
        page.data.app->changeTheme(KelvoAppController::ThemeMode::Dark);
        QCOMPARE(page.data.repository.currencies.callCount(), calls + 1);
        page.data.app->changeLocale(QStringLiteral("fa"));
        QCOMPARE(page.data.repository.currencies.callCount(), calls + 2);
        QCOMPARE(page.item("modeTab0")->property("text").toString(), AppLocalizations::of().buy());
        QVERIFY(page.item("modeTab0")->property("text").toString() != QStringLiteral("Buy"));
        page.data.app->changeLocale(QStringLiteral("en"));
        QCOMPARE(page.item("modeTab0")->property("text").toString(), QStringLiteral("Buy"));
    }

    void againstTheLocalFinanceApi()
    {
        FinanceApiProcess server;
        QVERIFY2(server.start(QStringLiteral("calculator-token"), {"--seed", "11"}), qPrintable(server.errorString()));
        QTemporaryDir dir;
        AppSettings settings;
        settings.apiBaseUrl = server.baseUrl();
        settings.apiToken = server.token();
        auto registry = configureDependencies(settings, nullptr, {dir.filePath(QStringLiteral("prefs.ini"))});
        RecordingNotifier notifier;
        AppDimensStore dimens(nullptr);
        ThemeHolder theme(&dimens);
        KelvoAppController app(registry->preferences(), &registry->useCases().fetchPrefLang, &notifier);
        AppearanceSync appearance(app, theme);
        CurrencyCalculatorPageController calculator(
            {registry->useCases().fetchCurrencies, app, *registry->preferences(), notifier});
        PageHarness view;
        QVERIFY(view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(&calculator)}}));
        QTRY_VERIFY_WITH_TIMEOUT(calculator.isRefreshScheduled(), 15000);
        QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.messages.join('\n')));
        QVERIFY(calculator.currencySymbols().size() > 2);
        QCOMPARE(calculator.fromCurrency(), "USD");
        QCOMPARE(calculator.toCurrency(), "EUR");

        QQuickItem *amount = findItem(view.item(), QStringLiteral("amountField"))->property("field").value<QQuickItem *>();
        view.click(amount);
        type(&view.window(), QStringLiteral("250"));
        const QString rate = findItem(view.item(), QStringLiteral("rateText"))->property("text").toString();
        QVERIFY2(rate.contains(u'.') && rate.section(u'.', 1).size() == 8, qPrintable(rate));
        const double shownRate = *parseStandardDecimal(EnThousandsFormatter::normalize(rate));
        QVERIFY(shownRate > 0);
        QCOMPARE(findItem(view.item(), QStringLiteral("resultText"))->property("text").toString(),
                 formatNumber(250 * shownRate, 4));
    }
};

QTEST_MAIN(TestCurrencyCalculatorPage)
#include "tst_currency_calculator_page.moc"
