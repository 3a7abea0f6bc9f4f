// The currency detail sheet and the bottom sheet it sits in, through the real QML: opened by the
// board controller's opener after a re-quote, read back from its rows, and closed every way.

#include "board_fixture.h"
#include "settled.h"
#include "page_harness.h"
#include "popup_probe.h"

#include <QSignalSpy>
#include <QTest>

using namespace BoardData;
using namespace PopupProbe;
using Currency = CurrencyConvertorType;

namespace {

// A host for the sheet: the board controller is passed in as a required property, and the
// focusable "opener" lets the closing tests check where focus returns.
const QString hostQml = QStringLiteral(
    "import QtQuick\nimport Kelvo\n"
    "Item {\n"
    "  id: host\n"
    "  required property CurrencyBoardPageController controller\n"
    "  Rectangle { objectName: \"opener\"; width: 20; height: 20; activeFocusOnTab: true }\n"
    "  CurrencyDetailBottomSheet { objectName: \"sheet\"; controller: host.controller }\n"
    "}\n");

// Builds a cash entry with an empty symbol and fee; a missing buy or sell price is passed through
// as nullopt.
Cashs cash(const QString &title, std::optional<double> price, std::optional<double> buy, std::optional<double> sell)
{
    return Cashs({.title = title, .symbol = {}, .price = price, .buyPrice = buy, .sellPrice = sell, .exFee = {}});
}

// The remittance counterpart of cash(), with the same empty symbol and fee.
Remittances remittance(const QString &title, std::optional<double> price, std::optional<double> buy,
                       std::optional<double> sell)
{
    return Remittances({.title = title, .symbol = {}, .price = price, .buyPrice = buy, .sellPrice = sell, .exFee = {}});
}

// Every record is registered, priced at 75 and titled "<symbol> title"; the sheet's title check
// relies on that suffix. order sets its place on the board.
CurrenciesBoardResponse registered(const QString &symbol, qint64 order, std::optional<QList<Cashs>> cashs,
                                   std::optional<QList<Remittances>> remittances)
{
    CurrenciesBoardResponse::Fields fields;
    fields.title = symbol + QStringLiteral(" title");
    fields.symbol = symbol;
    fields.image = QString();
    fields.price = 75;
    fields.isRegister = true;
    fields.order = order;
    fields.cashs = std::move(cashs);
    fields.remittances = std::move(remittances);
    return CurrenciesBoardResponse(fields);
}

// Four records cover both lists, cash only, remittances only, and neither. smallCashPrice is the
// price of the second USD cash entry: 100 / 50 = 2.0000 and 200 / 50 = 4.0000 in the dollar
// display.
QList<CurrenciesBoardResponse> boardWith(double smallCashPrice)
{
    return {
        registered("USD", 1,
                   QList<Cashs>{cash("Cash USD", 1234567, 90, 110), cash("Cash small", smallCashPrice, 95, 105)},
                   QList<Remittances>{remittance("Transfer USD", 150, 140, std::nullopt)}),
        registered("EUR", 2, QList<Cashs>{cash("Cash EUR", 100, 100, 100)}, std::nullopt),
        registered("AED", 3, std::nullopt, QList<Remittances>{remittance("Transfer AED", 10, 10, 10)}),
        registered("GBP", 4, std::nullopt, std::nullopt),
    };
}

// USD's reference price of 50 is what dollar-display figures are divided by.
const CurrencyGroupMap references = groups({{"USD_IST", {{"USD", 50}}}, {"KELVO", {{"KELVO", 1}}}});

QString textOf(QQuickItem *root, const QString &objectName)
{
    QQuickItem *found = visibleItems(root, objectName).value(0);
    return found ? found->property("text").toString() : QStringLiteral("<none>");
}

qreal leftOf(QQuickItem *item)
{
    // Scene coordinates make items under different parents comparable in left-to-right order.
    return item->mapToScene({0, 0}).x();
}

} // namespace

class TestCurrencyDetailSheet : public QObject
{
    Q_OBJECT

    struct Sheet
    {
        // A fresh board fixture and QML harness per test; sheet is set by start() or by the tests
        // that build their own board.
        BoardFixture data;
        PageHarness view;
        QObject *sheet = nullptr;

        // The board quoted in `display`, with the sheet's host shown.
        bool start(Currency display)
        {
            data.app->setSelectedCurrency(display);
            data.app->saveSelectedCurrency(display); // the board's start restores the stored choice
            data.repository.currenciesBoard.answerSuccess(boardWith(100));
            data.repository.groupIdCurrencies.answerSuccess(references);
            data.repository.letterRandom.answerSuccess(LetterResponse());
            data.board->onReady();
            // QML is loaded only after all four records are shown and loading has ended, so the
            // sheet opens on a complete board.
            if (!QTest::qWaitFor([this] { return data.board->displayCurrencies()->count() == 4 && !data.board->isLoading(); }))
                return false;
            if (!view.load(hostQml, {{QStringLiteral("controller"), QVariant::fromValue(data.board.get())}}, true))
                return false;
            // The sheet is found by the objectName it was given in hostQml.
            sheet = view.item()->findChild<QObject *>(QStringLiteral("sheet"));
            return sheet != nullptr;
        }
        // Opens the sheet the way a tile does: through the board's opener for that symbol.
        bool openFor(const QString &symbol)
        {
            // The sheet is opened through the controller, not by clicking, so the test does not
            // depend on tile layout.
            data.board->openCurrencyDetailBottomSheet(symbol);
            // Fully up, so positions and clicks are where they end.
            return QTest::qWaitFor([this] { return isShown(sheet) && sheet->property("shown").toReal() == 1.0; });
        }
        // Rows are found by object name within the sheet.
        QList<QQuickItem *> cashRows() const { return items(sheet, QStringLiteral("cashRow")); }
        QList<QQuickItem *> remittanceRows() const { return items(sheet, QStringLiteral("remittanceRow")); }
        // Price, High and Low of every row, cash rows first.
        QStringList figures() const
        {
            // Three strings per row, in the order price, High, Low.
            QStringList all;
            for (QQuickItem *row : cashRows() + remittanceRows()) {
                all << textOf(row, QStringLiteral("ratePrice"))
                    << textOf(visibleItems(row, QStringLiteral("highPair")).value(0), QStringLiteral("pairValue"))
                    << textOf(visibleItems(row, QStringLiteral("lowPair")).value(0), QStringLiteral("pairValue"));
            }
            return all;
        }
    };

private slots:
    void initTestCase()
    {
        // The en_US locale fixes the comma thousands separator and the period decimal mark in
        // every expected figure.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void showsTheRecordsLists_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("cashTitles");
        QTest::addColumn<QStringList>("remittanceTitles");
        QTest::newRow("both lists") << "USD" << QStringList{"Cash USD", "Cash small"} << QStringList{"Transfer USD"};
        QTest::newRow("cash only") << "EUR" << QStringList{"Cash EUR"} << QStringList{};
        QTest::newRow("remittances only") << "AED" << QStringList{} << QStringList{"Transfer AED"};
        // GBP has neither list, so no rows of either kind appear.
        QTest::newRow("neither: only the header") << "GBP" << QStringList{} << QStringList{};
    }
    void showsTheRecordsLists()
    {
        QFETCH(QString, symbol);
        QFETCH(QStringList, cashTitles);
        QFETCH(QStringList, remittanceTitles);
        Sheet s;
        QVERIFY(s.start(Currency::Dollar));
        QVERIFY(s.openFor(symbol));

        QQuickItem *popup = popupItem(s.sheet);
        // The sheet takes 85% of the window height, and its bottom edge rests on the window's
        // bottom.
        QCOMPARE(popup->height(), 0.85 * s.view.window().height());
        QCOMPARE(popup->mapToScene({0, popup->height()}).y(), s.view.window().height());
        QCOMPARE(textOf(popup, QStringLiteral("sheetTitle")), symbol + QStringLiteral(" title"));
        QCOMPARE(textOf(popup, QStringLiteral("sheetSymbol")), symbol);

        // Reads each row's title in row order. One character, QChar(0x200F), is removed before
        // comparing.
        const auto titles = [](const QList<QQuickItem *> &rows) {
            QStringList list;
            for (QQuickItem *row : rows)
                list.append(textOf(row, QStringLiteral("rateTitle")).remove(QChar(0x200F)));
            return list;
        };
        QCOMPARE(titles(s.cashRows()), cashTitles);
        QCOMPARE(titles(s.remittanceRows()), remittanceTitles);
        for (QQuickItem *row : s.cashRows())
            QCOMPARE(textOf(row, QStringLiteral("rateBadgeText")), QStringLiteral("Cash"));
        for (QQuickItem *row : s.remittanceRows())
            QCOMPARE(textOf(row, QStringLiteral("rateBadgeText")), QStringLiteral("Transfer"));
        // Cash rows come first, in one scrolling area with the remittance rows.
        if (!s.cashRows().isEmpty() && !s.remittanceRows().isEmpty())
            QVERIFY(s.cashRows().last()->mapToScene({0, 0}).y() < s.remittanceRows().first()->mapToScene({0, 0}).y());
    }

    // Every figure as the board re-quoted it, formatted once: divided by the dollar's reference
    // price of 50 in four decimals, or the server's Kelvo figures in whole numbers.
    void figuresAsTheBoardQuotedThem_data()
    {
        QTest::addColumn<Currency>("display");
        QTest::addColumn<QStringList>("figures");
        // Dollar trace, divided by 50: 1234567 → 24,691.3400, 90 → 1.8000, 110 → 2.2000; then 100
        // → 2, 95 → 1.9, 105 → 2.1; then 150 → 3, 140 → 2.8. The missing sell price shows as
        // 0.0000.
        QTest::newRow("dollar") << Currency::Dollar
                                << QStringList{"24,691.3400", "1.8000", "2.2000", "2.0000", "1.9000", "2.1000",
                                               "3.0000", "2.8000", "0.0000"};
        // The same nine figures undivided, as whole numbers.
        QTest::newRow("kelvo") << Currency::Kelvo
                               << QStringList{"1,234,567", "90", "110", "100", "95", "105", "150", "140", "0"};
    }
    void figuresAsTheBoardQuotedThem()
    {
        QFETCH(Currency, display);
        QFETCH(QStringList, figures);
        Sheet s;
        QVERIFY(s.start(display));
        QVERIFY(s.openFor(QStringLiteral("USD")));
        QCOMPARE(s.figures(), figures);
    }

    // Read from the right: the badge, the Low pair, the High pair; each label to the right of its
    // value. High goes with the buy price and Low with the sell price.
    void highAndLowPairs()
    {
        Sheet s;
        QVERIFY(s.start(Currency::Dollar));
        QVERIFY(s.openFor(QStringLiteral("USD")));
        QQuickItem *row = s.cashRows().first();
        QQuickItem *badge = visibleItems(row, QStringLiteral("rateBadge")).first();
        QQuickItem *high = visibleItems(row, QStringLiteral("highPair")).first();
        QQuickItem *low = visibleItems(row, QStringLiteral("lowPair")).first();
        // High shows the buy price 90 / 50 and Low the sell price 110 / 50.
        QCOMPARE(textOf(high, QStringLiteral("pairLabel")), QStringLiteral("High : "));
        QCOMPARE(textOf(high, QStringLiteral("pairValue")), QStringLiteral("1.8000"));
        QCOMPARE(textOf(low, QStringLiteral("pairLabel")), QStringLiteral("Low : "));
        QCOMPARE(textOf(low, QStringLiteral("pairValue")), QStringLiteral("2.2000"));

        // Each further left position means a further left place in a row read from the right.
        QVERIFY(leftOf(badge) > leftOf(low));
        QVERIFY(leftOf(low) > leftOf(high));
        for (QQuickItem *pair : {high, low}) {
            QQuickItem *label = visibleItems(pair, QStringLiteral("pairLabel")).first();
            QQuickItem *value = visibleItems(pair, QStringLiteral("pairValue")).first();
            QVERIFY(leftOf(label) > leftOf(value));
        }
        // The badge sits at the row's right edge, the title is aligned to the right.
        QVERIFY(leftOf(badge) + badge->width() > leftOf(row) + row->width() - 40);
        QCOMPARE(visibleItems(row, QStringLiteral("rateTitle")).first()->property("effectiveHorizontalAlignment").toInt(),
                 int(Qt::AlignRight));
        // The figure in the sheet's large type, on a card with the sheet's wide rounding.
        const AppDimensStore &dimens = s.view.ui().dimens();
        // The price uses the sheet's font6xl, and every card uses space4xl as its radius.
        QCOMPARE(visibleItems(row, QStringLiteral("ratePrice")).first()->property("font").value<QFont>().pixelSize(),
                 int(dimens.font6xl()));
        for (QQuickItem *card : s.cashRows() + s.remittanceRows())
            QCOMPARE(card->property("radius").toReal(), dimens.space4xl());
    }

    // A refresh while the sheet is open shows the new quote of the same record, divided once.
    void followsTheBoardWhileOpen()
    {
        Sheet s;
        QVERIFY(s.start(Currency::Dollar));
        QVERIFY(s.openFor(QStringLiteral("USD")));
        // Index 3 is the second cash row's price: 100 / 50 = 2.0000.
        QCOMPARE(s.figures().at(3), QStringLiteral("2.0000"));

        // A refetch of the same board must leave the figure at 2.0000, which shows the division is
        // applied once and not to an already divided value.
        const int fetches = s.data.repository.currenciesBoard.callCount();
        s.data.board->fetchCurrencies();
        QTRY_COMPARE(s.data.repository.groupIdCurrencies.callCount(), fetches + 1);
        QVERIFY(settled(&s.view.window()));
        QCOMPARE(s.figures().at(3), QStringLiteral("2.0000"));

        // The second cash entry now costs 200, so the open sheet should show 200 / 50 = 4.0000.
        s.data.repository.currenciesBoard.answerSuccess(boardWith(200));
        s.data.board->fetchCurrencies();
        QTRY_COMPARE(s.figures().at(3), QStringLiteral("4.0000"));
        QVERIFY(isShown(s.sheet));
    }

    // The Kelvo and rial records show the display currency's price on the board, but their cash
    // and remittance entries follow the display currency alone: four decimals unless it is the
    // Kelvo.
    void homeUnitEntriesFollowTheDisplayCurrency_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<Currency>("display");
        QTest::addColumn<QString>("cashPrice");
        // 1805609 in a dollar display is shown with four decimals and not divided; in a Kelvo
        // display it is a whole number.
        QTest::newRow("Kelvo record, dollar display") << "KELVO" << Currency::Dollar << "1,805,609.0000";
        QTest::newRow("rial record, dollar display") << "IRR" << Currency::Dollar << "1,805,609.0000";
        QTest::newRow("rial record, Kelvo display") << "IRR" << Currency::Kelvo << "1,805,609";
        QTest::newRow("dollar record, Kelvo display") << "USD" << Currency::Kelvo << "1,805,609";
    }
    void homeUnitEntriesFollowTheDisplayCurrency()
    {
        QFETCH(QString, symbol);
        QFETCH(Currency, display);
        QFETCH(QString, cashPrice);
        Sheet s;
        // These tests build a one-record board instead of calling start(), so they repeat its
        // steps by hand.
        s.data.app->setSelectedCurrency(display);
        s.data.app->saveSelectedCurrency(display);
        s.data.repository.currenciesBoard.answerSuccess(
            {registered(symbol, 1, QList<Cashs>{cash("Cash", 1805609, 1805609, 1805609)}, std::nullopt)});
        s.data.repository.groupIdCurrencies.answerSuccess(references);
        s.data.repository.letterRandom.answerSuccess(LetterResponse());
        s.data.board->onReady();
        QTRY_COMPARE(s.data.board->displayCurrencies()->count(), 1);
        QVERIFY(s.view.load(hostQml, {{QStringLiteral("controller"), QVariant::fromValue(s.data.board.get())}}, true));
        s.sheet = s.view.item()->findChild<QObject *>(QStringLiteral("sheet"));
        QVERIFY(s.openFor(symbol));
        // The dollar record's entries are divided by the reference price of 50 in a dollar display.
        QCOMPARE(s.figures().value(0), cashPrice);
    }

    // While open, the sheet follows its currency wherever the board moves it, and closes once the
    // currency is no longer on the board.
    void followsItsCurrencyNotItsPlace_data()
    {
        // An empty nextBoard means the board is not refetched; the test only saves a selection.
        QTest::addColumn<QStringList>("nextBoard"); // the symbols of the next board fetch, in order
        QTest::addColumn<QStringList>("chosen");    // then the choice saved, if any
        QTest::addColumn<bool>("stays");
        QTest::newRow("moved to the end") << QStringList{"EUR", "AED", "GBP", "USD"} << QStringList() << true;
        QTest::newRow("gone from the board") << QStringList{"EUR", "AED", "GBP"} << QStringList() << false;
        QTest::newRow("no longer chosen") << QStringList() << QStringList{"EUR", "GBP"} << false;
    }
    void followsItsCurrencyNotItsPlace()
    {
        QFETCH(QStringList, nextBoard);
        QFETCH(QStringList, chosen);
        QFETCH(bool, stays);
        Sheet s;
        QVERIFY(s.start(Currency::Dollar));
        QVERIFY(s.openFor(QStringLiteral("USD")));
        // The next board is rebuilt from boardWith(100), keeping only the listed symbols, each
        // ordered by its index in nextBoard.
        if (!nextBoard.isEmpty()) {
            QList<CurrenciesBoardResponse> records;
            for (const CurrenciesBoardResponse &record : boardWith(100)) {
                const qsizetype place = nextBoard.indexOf(record.symbol().value_or(QString()));
                if (place >= 0)
                    records.append(registered(*record.symbol(), place, record.cashs(), record.remittances()));
            }
            s.data.repository.currenciesBoard.answerSuccess(records);
            s.data.board->fetchCurrencies();
            // Waits until the board shows the symbols in exactly the listed order before checking
            // the sheet.
            QTRY_VERIFY(([&s, &nextBoard] {
                QStringList shown;
                for (const CurrenciesBoardResponse &record : s.data.board->displayCurrencies()->records())
                    shown.append(record.symbol().value_or(QString()));
                return shown == nextBoard;
            }()));
        } else {
            // Saving a selection without USD takes USD off the board without a fetch.
            s.data.board->saveCurrencySelection(chosen);
        }
        if (stays) {
            QVERIFY(isShown(s.sheet));
            QCOMPARE(textOf(popupItem(s.sheet), QStringLiteral("sheetSymbol")), QStringLiteral("USD"));
            // The first figure is still USD's 24,691.3400, so the sheet reads the USD record at
            // its new place.
            QCOMPARE(s.figures().value(0), QStringLiteral("24,691.3400"));
        } else {
            QTRY_VERIFY(isGone(s.sheet));
        }
    }

    void aLongTitleShrinksBeforeItIsCut()
    {
        Sheet s;
        // The phrase repeated 16 times makes a title too long for two lines at full size.
        QList<CurrenciesBoardResponse> records{registered(
            "USD", 1,
            QList<Cashs>{cash(QString(QStringLiteral("Cash rate word ")).repeated(16), 1, 1, 1), cash("Cash", 1, 1, 1)},
            std::nullopt)};
        s.data.repository.currenciesBoard.answerSuccess(records);
        s.data.repository.groupIdCurrencies.answerSuccess(references);
        s.data.repository.letterRandom.answerSuccess(LetterResponse());
        s.data.board->onReady();
        QTRY_COMPARE(s.data.board->displayCurrencies()->count(), 1);
        QVERIFY(s.view.load(hostQml, {{QStringLiteral("controller"), QVariant::fromValue(s.data.board.get())}}, true));
        s.sheet = s.view.item()->findChild<QObject *>(QStringLiteral("sheet"));
        QVERIFY(s.openFor(QStringLiteral("USD")));

        QQuickItem *title = visibleItems(s.cashRows().first(), QStringLiteral("rateTitle")).first();
        QVERIFY(title->property("lineCount").toInt() <= 2);
        QVERIFY(!title->property("truncated").toBool());
        const int shownSize = title->property("font").value<QFont>().pixelSize();
        // The font has shrunk below the normal 20 px but not under 12 px.
        QVERIFY2(shownSize < 20 && shownSize >= 12, qPrintable(QString::number(shownSize)));
        // A title that fits in two lines keeps the cash rows' size.
        QQuickItem *shortTitle = visibleItems(s.cashRows().at(1), QStringLiteral("rateTitle")).first();
        // A short title keeps 20 px on a single line.
        QCOMPARE(shortTitle->property("font").value<QFont>().pixelSize(), 20);
        QCOMPARE(shortTitle->property("lineCount").toInt(), 1);
    }

    // The bottom sheet's ways out: each closes it once and hands focus back to where it was.
    void closing_data()
    {
        // Four ways close the sheet; a short drag must spring back instead.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closes");
        QTest::newRow("close button") << "button" << true;
        QTest::newRow("Esc") << "esc" << true;
        QTest::newRow("click on the dimmed page") << "outside" << true;
        QTest::newRow("drag down far") << "long drag" << true;
        QTest::newRow("a short drag springs back") << "short drag" << false;
    }
    void closing()
    {
        QFETCH(QString, way);
        QFETCH(bool, closes);
        Sheet s;
        QVERIFY(s.start(Currency::Dollar));
        QQuickItem *opener = s.view.find(QStringLiteral("opener"));
        // Focus is put on the opener first, so the test can see it leave when the sheet opens and
        // come back when it closes.
        opener->forceActiveFocus();
        QVERIFY(opener->hasActiveFocus());
        // A string-based signal is used because the sheet is a QML object with no C++ member
        // signal.
        QSignalSpy closed(s.sheet, SIGNAL(closed()));
        QVERIFY(s.openFor(QStringLiteral("USD")));
        QVERIFY(!opener->hasActiveFocus());

        QQuickWindow &window = s.view.window();
        QQuickItem *popup = popupItem(s.sheet);
        if (way == QLatin1String("button")) {
            s.view.click(item(s.sheet, QStringLiteral("sheetClose")));
        } else if (way == QLatin1String("esc")) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else if (way == QLatin1String("outside")) {
            // A point 20 px from the top lies above the sheet, which covers the lower 85%, so it
            // lands on the dimmed page.
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(window.width() / 2, 20));
        } else {
            // Grabbed on the header, between the title and the close button.
            const QPoint start = popup->mapToScene({popup->width() / 2, 20}).toPoint();
            // The long drag is half the sheet's height; the short drag is 40 px.
            const int distance = way == QLatin1String("long drag") ? int(popup->height() / 2) : 40;
            QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
            // Ten moves 16 ms apart, then a release 200 ms later, so the drag is seen as movement
            // and not as a click or a fling.
            for (int step = 1; step <= 10; ++step) {
                QTest::mouseMove(&window, start + QPoint(0, distance * step / 10), 16);
            }
            QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, distance), 200);
        }

        if (closes) {
            QTRY_VERIFY(isGone(s.sheet));
            QCOMPARE(closed.count(), 1);
            QTRY_VERIFY(opener->hasActiveFocus());
        } else {
            // After a short drag, dragOffset animates back to 0 and the sheet stays open.
            QTRY_COMPARE(s.sheet->property("dragOffset").toReal(), 0.0);
            QVERIFY(isShown(s.sheet));
            QCOMPARE(closed.count(), 0);
        }
    }
};

QTEST_MAIN(TestCurrencyDetailSheet)
#include "tst_currency_detail_sheet.moc"
