// The board page through the real QML: placeholders, tiles, the banner and taps, on the board
// controller over a scripted repository.

#include "board_fixture.h"
#include "page_harness.h"
#include "text_editing.h"
#include "utils/formatters/format_number.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace BoardData;
using Currency = CurrencyConvertorType;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace TextEditing;

namespace {

const QString pageUrl = QStringLiteral("qrc:/qt/qml/Kelvo/pages/currency_board/CurrencyBoardPage.qml");

// The page mirrored in a right-to-left language, as the root view mirrors it.
const QString mirroredPage = QStringLiteral(R"(
import QtQuick
import Kelvo
Item {
    id: root
    required property CurrencyBoardPageController controller
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    CurrencyBoardPage { anchors.fill: parent; controller: root.controller }
}
)");

QStringList texts(const QList<QQuickItem *> &items, const char *property)
{
    QStringList list;
    for (QQuickItem *item : items)
        list.append(item->property(property).toString());
    return list;
}

} // namespace

class TestCurrencyBoardPage : public QObject
{
    Q_OBJECT

    struct Board
    {
        BoardFixture data;
        PageHarness view;

        // Five columns, as on the office's 1024-pixel window, unless a test scaled otherwise.
        bool open(double windowWidth = 1024)
        {
            view.ui().dimens().initAppDimen(QSizeF(windowWidth, 700));
            return view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(data.board.get())}});
        }
        // Starts the controller with this board and waits until its tiles are shown.
        void show(const QList<CurrenciesBoardResponse> &records, const CurrencyGroupMap &groups = {})
        {
            // Every record chosen, registered or not.
            QStringList symbols;
            for (const auto &record : records)
                symbols.append(record.symbol().value_or(QString()));
            data.preferences->setValue(CurrencyBoardPageController::savedCurrenciesKey, symbols);
            data.repository.currenciesBoard.answerSuccess(records);
            data.repository.groupIdCurrencies.answerSuccess(groups);
            data.repository.letterRandom.answerSuccess(LetterResponse());
            data.board->onReady();
            QTRY_VERIFY(!data.board->isLoading());
            QTRY_COMPARE(data.board->currencies()->count(), records.size());
            QTest::qWait(50);
        }
        // The tiles on screen in reading order: row by row, each from its start edge.
        QList<QQuickItem *> tiles() const
        {
            QList<QQuickItem *> shown = view.findVisible(QStringLiteral("boardTile"));
            const bool mirrored = QGuiApplication::layoutDirection() == Qt::RightToLeft;
            std::sort(shown.begin(), shown.end(), [mirrored](QQuickItem *a, QQuickItem *b) {
                const QPointF pa = a->mapToScene({0, 0});
                const QPointF pb = b->mapToScene({0, 0});
                if (!qFuzzyCompare(pa.y(), pb.y()))
                    return pa.y() < pb.y();
                return mirrored ? pa.x() > pb.x() : pa.x() < pb.x();
            });
            return shown;
        }
        QStringList symbols() const { return texts(tiles(), "symbol"); }
    };

private slots:

    void placeholdersWhileLoading_data()
    {
        QTest::addColumn<double>("windowWidth");
        QTest::addColumn<int>("placeholders");
        QTest::newRow("2 columns (unscaled metrics)") << 0.0 << 10;
        QTest::newRow("5 columns on a tablet-wide window") << 1024.0 << 25;
    }
    void placeholdersWhileLoading()
    {
        QFETCH(double, windowWidth);
        QFETCH(int, placeholders);
        Board board;
        QVERIFY(windowWidth > 0 ? board.open(windowWidth) : board.view.load(pageUrl, {{QStringLiteral("controller"), QVariant::fromValue(board.data.board.get())}}));
        board.data.repository.currenciesBoard.hold();
        board.data.repository.letterRandom.hold();
        board.data.board->onReady();
        QTRY_COMPARE(board.view.item()->property("columns").toInt() * 5, placeholders);
        QTRY_COMPARE(board.view.findVisible(QStringLiteral("tilePlaceholder")).size(), placeholders);
        QVERIFY(board.view.findVisible(QStringLiteral("letterBanner")).isEmpty());
        QVERIFY(board.tiles().isEmpty());
    }

    void oneRecordInFiveColumnsShowsTheTileThenTheBanner()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("USD", 75, true, 1, 70, 80)});
        QCOMPARE(board.tiles().size(), 1);
        const QList<QQuickItem *> banners = board.view.findVisible(QStringLiteral("letterBanner"));
        QCOMPARE(banners.size(), 1);
        QVERIFY(banners.first()->mapToScene({0, 0}).y() > board.tiles().first()->mapToScene({0, 0}).y());
        QVERIFY(board.view.findVisible(QStringLiteral("tilePlaceholder")).isEmpty());
    }

    void anEmptyBoardShowsOnlyTheHeader()
    {
        Board board;
        QVERIFY(board.open());
        board.show({});
        QVERIFY(board.tiles().isEmpty());
        QVERIFY(board.view.findVisible(QStringLiteral("letterBanner")).isEmpty());
        QVERIFY(board.view.find(QStringLiteral("boardHeader"))->isVisible());
        QVERIFY(board.view.find(QStringLiteral("lastUpdateTime"))->isVisible());
    }

    void tilesShowTheControllersFigures()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("KELVO", 1, true, 0, 1, 1), row("USD", 75, true, 1, {}, 80), row("EUR", 90, false, 2)},
                   groups({{"USD_IST", {{"USD", 50}}}}));
        QCOMPARE(texts(board.tiles(), "symbol"), QStringList({"KELVO", "USD", "EUR"}));
        // Dollar display: four decimals, the Kelvo row in whole numbers.
        QCOMPARE(texts(board.tiles(), "priceText"), QStringList({"50", "1.5000", "1.8000"}));
        // A missing buy price reads as zero.
        QCOMPARE(board.tiles().at(1)->property("buyPriceText").toString(), "0.0000");
        // High and Low only on registered tiles.
        const auto highLines = board.view.findVisible(QStringLiteral("highLine"));
        QCOMPARE(highLines.size(), 2);
        // (Read without the marks that keep the line left to right.)
        QCOMPARE(highLines.at(1)->property("text").toString().remove(QChar(0x200E)), "High : 0.0000");
        QCOMPARE(board.view.findVisible(QStringLiteral("lowLine")).at(1)->property("text").toString().remove(QChar(0x200E)),
                 "Low : 1.6000");

        // A Kelvo display chosen elsewhere changes nothing until the board is re-quoted.
        board.data.app->setSelectedCurrency(Currency::Kelvo);
        QTest::qWait(20);
        QCOMPARE(texts(board.tiles(), "priceText"), QStringList({"50", "1.5000", "1.8000"}));
        board.data.board->onCurrencyChanged(Currency::Kelvo);
        QTRY_COMPARE(texts(board.tiles(), "priceText"), QStringList({"1", "75", "90"}));
    }

    void tapsOpenTheRightSheet()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("USD", 75, true), row("EUR", 90, false)});
        QSignalSpy detail(board.data.board.get(), &CurrencyBoardPageController::currencyDetailSheetRequested);
        QSignalSpy chart(board.data.board.get(), &CurrencyBoardPageController::currencyChartSheetRequested);
        board.view.click(board.tiles().at(0));
        board.view.click(board.tiles().at(1));
        QCOMPARE(detail.count(), 1);
        QCOMPARE(detail.first().first().toString(), "USD");
        QCOMPARE(chart.count(), 1);
        QCOMPARE(chart.first().first().toString(), "EUR");
        QCOMPARE(chart.first().at(1).toString(), "EUR/USD");

        QSignalSpy dialog(board.data.board.get(), &CurrencyBoardPageController::currencySelectionDialogRequested);
        board.view.click(board.view.find(QStringLiteral("boardHeader")));
        QCOMPARE(dialog.count(), 0); // only the icon opens it
        board.view.click(board.view.find(QStringLiteral("manageCurrencies")));
        QCOMPARE(dialog.count(), 1);
    }

    // A refresh with the same symbols changes the figures of the tiles that show them: the same
    // tiles, still focused where the keys were.
    void aRefreshKeepsTheSameTiles()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("USD", 75, true), row("EUR", 90, true), row("AED", 20, true)});
        const QList<QQuickItem *> before = board.tiles();
        before.at(1)->forceActiveFocus(Qt::TabFocusReason);
        board.data.repository.currenciesBoard.answerSuccess({row("USD", 76, true), row("EUR", 91, true), row("AED", 21, true)});
        board.data.board->fetchCurrencies();
        QTRY_COMPARE(texts(board.tiles(), "priceText").value(0), "76.0000");
        // Hidden under the placeholders while the refresh ran, never rebuilt.
        QCOMPARE(board.tiles(), before);
        QVERIFY(before.at(1)->hasActiveFocus());
    }

    // Every change of the board redraws the tiles from the list, in its order, without a single
    // warning: a refresh, a record more or less, another order, a smaller choice saved in the
    // management dialog, an empty board, a long one.
    void everyChangeOfTheBoardRedrawsItQuietly_data()
    {
        QTest::addColumn<QStringList>("next");     // the next board fetch
        QTest::addColumn<QStringList>("choice");   // or, when given, the choice saved instead
        const QStringList seven{"USD", "EUR", "AED", "GBP", "JPY", "CHF", "TRY"};
        QTest::newRow("a refresh with the same symbols") << seven << QStringList();
        QTest::newRow("a record added") << QStringList{"USD", "EUR", "CAD", "AED", "GBP", "JPY", "CHF", "TRY"}
                                        << QStringList();
        QTest::newRow("a record removed") << QStringList{"USD", "AED", "GBP", "JPY", "CHF", "TRY"} << QStringList();
        QTest::newRow("reordered") << QStringList{"TRY", "CHF", "JPY", "GBP", "AED", "EUR", "USD"} << QStringList();
        QTest::newRow("a smaller choice saved") << QStringList() << QStringList{"EUR", "JPY"};
        QTest::newRow("emptied") << QStringList{} << QStringList();
        QStringList many;
        for (int i = 0; i < 1000; ++i)
            many.append(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
        QTest::newRow("1,000 records") << many << QStringList();
    }
    void everyChangeOfTheBoardRedrawsItQuietly()
    {
        QFETCH(QStringList, next);
        QFETCH(QStringList, choice);
        Board board;
        QVERIFY(board.open());
        QList<CurrenciesBoardResponse> start;
        for (const QString &symbol : {"USD", "EUR", "AED", "GBP", "JPY", "CHF", "TRY"})
            start.append(row(symbol, 10, false, start.size()));
        board.show(start);
        QCOMPARE(board.symbols(), QStringList({"USD", "EUR", "AED", "GBP", "JPY", "CHF", "TRY"}));

        QStringList expected = choice;
        if (choice.isEmpty()) {
            QList<CurrenciesBoardResponse> records;
            for (const QString &symbol : next)
                records.append(row(symbol, 20, false, records.size()));
            // Every record chosen, as the board stores the choice.
            board.data.board->saveCurrencySelection(next.isEmpty() ? QStringList{"none"} : next);
            board.data.repository.currenciesBoard.answerSuccess(records);
            board.data.board->fetchCurrencies();
            expected = next;
        } else {
            board.data.board->saveCurrencySelection(choice);
        }
        const double price = choice.isEmpty() ? 20 : 10;
        QTRY_VERIFY(([&board, &expected, price] {
            QStringList shown;
            for (const CurrenciesBoardResponse &record : board.data.board->displayCurrencies()->records()) {
                if (record.price() != price)
                    return false;
                shown.append(record.symbol().value_or(QString()));
            }
            return shown == expected && !board.data.board->isLoading();
        }()));
        // Only the rows on screen are made: the first ones, in order.
        QTRY_VERIFY(!board.tiles().isEmpty() || expected.isEmpty());
        const QStringList shown = board.symbols();
        QVERIFY2(shown.size() <= expected.size() && shown == expected.mid(0, shown.size()),
                 qPrintable(shown.join(' ')));
        if (expected.size() <= 8)
            QCOMPARE(shown, expected);
        QCOMPARE(board.view.findVisible(QStringLiteral("letterBanner")).size(), expected.isEmpty() ? 0 : 1);
        for (QQuickItem *tile : board.tiles())
            QCOMPARE(tile->property("priceText").toString(), formatNumber(price, 4));

        // The far end of a long board is reached by scrolling, its last record last.
        if (expected.size() > 8) {
            QQuickItem *grid = board.view.find(QStringLiteral("boardGrid"));
            QMetaObject::invokeMethod(grid, "positionViewAtEnd");
            QTRY_COMPARE(board.symbols().value(board.symbols().size() - 1), expected.last());
            QVERIFY(board.tiles().size() < 100);
        }
    }

    // Rows fill from the reading start, the first under the header and the rest under the
    // banner, in equal cells a gap apart, inside the page's margins.
    void rowsFillFromTheReadingStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("left to right") << "en";
        QTest::newRow("right to left") << "fa";
    }
    void rowsFillFromTheReadingStart()
    {
        QFETCH(QString, language);
        Board board;
        const auto restore = qScopeGuard([&board] { board.data.app->changeLocale(QStringLiteral("en")); });
        board.data.app->changeLocale(language);
        board.view.ui().dimens().initAppDimen(QSizeF(1024, 700));
        QVERIFY(board.view.load(mirroredPage,
                                {{QStringLiteral("controller"), QVariant::fromValue(board.data.board.get())}}, true));
        QList<CurrenciesBoardResponse> records;
        for (const QString &symbol : {"USD", "EUR", "AED", "GBP", "JPY", "CHF", "TRY"})
            records.append(row(symbol, 10, false, records.size()));
        board.show(records);
        const QList<QQuickItem *> tiles = board.tiles();
        QCOMPARE(texts(tiles, "symbol"), QStringList({"USD", "EUR", "AED", "GBP", "JPY", "CHF", "TRY"}));
        QQuickItem *header = board.view.find(QStringLiteral("boardHeader"));
        const qreal left = header->mapToScene({0, 0}).x();
        const qreal right = left + header->width();
        const bool mirrored = language == QLatin1String("fa");
        const auto startOf = [mirrored](QQuickItem *tile) {
            const qreal x = tile->mapToScene({0, 0}).x();
            return mirrored ? x + tile->width() : x;
        };
        const qreal gap = board.view.ui().dimens().spaceM();
        // The first tile of each row at the start edge, the fifth at the end edge.
        QCOMPARE(startOf(tiles.at(0)), mirrored ? right : left);
        QCOMPARE(startOf(tiles.at(5)), mirrored ? right : left);
        const qreal fifthEnd = mirrored ? tiles.at(4)->mapToScene({0, 0}).x()
                                        : startOf(tiles.at(4)) + tiles.at(4)->width();
        QVERIFY(std::abs(fifthEnd - (mirrored ? left : right)) < 1);
        QVERIFY(std::abs(std::abs(startOf(tiles.at(1)) - startOf(tiles.at(0))) - (tiles.at(0)->width() + gap)) < 0.5);
        // The banner between the rows.
        QQuickItem *banner = board.view.findVisible(QStringLiteral("letterBanner")).value(0);
        QVERIFY(banner);
        QVERIFY(banner->mapToScene({0, 0}).y() >= tiles.at(0)->mapToScene({0, tiles.at(0)->height()}).y());
        QVERIFY(banner->mapToScene({0, banner->height()}).y() <= tiles.at(5)->mapToScene({0, 0}).y());
    }

    void refreshKeys()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("USD", 75, true)});
        const int calls = board.data.repository.currenciesBoard.callCount();
        board.view.item()->forceActiveFocus();
        QTest::keyClick(&board.view.window(), Qt::Key_F5);
        QTest::keyClick(&board.view.window(), Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(board.data.repository.currenciesBoard.callCount(), calls + 2);
    }

    // A tile gives its symbol and price as shown: Ctrl+C once it has the keys, or Copy, the one
    // entry of its menu; a right-click opens no sheet. The last-update line copies too.
    void aTileCopiesItsSymbolAndPrice()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("USD", 1'020'000, true, 0, 1'010'000, 1'030'000), row("EUR", 1'100'000, false, 1)});
        board.data.board->onCurrencyChanged(Currency::Kelvo);
        QTRY_COMPARE(texts(board.tiles(), "priceText"), QStringList({"1,020,000", "1,100,000"}));
        QSignalSpy detail(board.data.board.get(), &CurrencyBoardPageController::currencyDetailSheetRequested);
        QSignalSpy chart(board.data.board.get(), &CurrencyBoardPageController::currencyChartSheetRequested);
        QQuickWindow *window = &board.view.window();
        QQuickItem *root = window->contentItem();

        board.tiles().at(1)->forceActiveFocus(Qt::TabFocusReason);
        setClipboard(QString());
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), "EUR 1,100,000");

        QQuickItem *usd = board.tiles().at(0);
        setClipboard(QString());
        rightClick(window, usd->mapToScene(QPointF(usd->width() / 2, usd->height() / 2)).toPoint());
        QTRY_VERIFY(menuOpen(root));
        for (const QString &absent : {u"menuCut"_s, u"menuPaste"_s, u"menuSelectAll"_s})
            QVERIFY2(!menuEntry(root, absent), qPrintable(absent));
        choose(&board.view.window(), root, u"menuCopy"_s);
        QCOMPARE(clipboard(), "USD 1,020,000");
        QCOMPARE(detail.count() + chart.count(), 0);
        // The keys went to the tile with the menu, and came back to it.
        QVERIFY(usd->hasActiveFocus());

        QQuickItem *line = board.view.find(u"lastUpdateTime"_s);
        rightClick(window, line->mapToScene(QPointF(2, line->height() / 2)).toPoint());
        QTRY_VERIFY(menuOpen(root));
        choose(&board.view.window(), root, u"menuCopy"_s);
        QCOMPARE(clipboard(), board.data.board->lastUpdateTime());
    }

    // Last, as it switches the language of the whole process (restored at its end).
    void theLastUpdateLineWarnsWhileRatesAreStale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("alignment");
        QTest::newRow("English, light") << "en" << false << "Rates not current" << int(Qt::AlignLeft);
        QTest::newRow("English, dark") << "en" << true << "Rates not current" << int(Qt::AlignLeft);
        QTest::newRow("Persian, dark") << "fa" << true << u"نرخ\u200cها به\u200cروز نیستند"_s << int(Qt::AlignRight);
    }
    void theLastUpdateLineWarnsWhileRatesAreStale()
    {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        QFETCH(QString, note);
        QFETCH(int, alignment);
        Board board;
        const auto restore = qScopeGuard([&board] { board.data.app->changeLocale(QStringLiteral("en")); });
        board.data.app->changeLocale(language);
        board.view.ui().theme().apply(dark, language);
        board.view.ui().dimens().initAppDimen(QSizeF(1024, 700));
        QVERIFY(board.view.load(mirroredPage, {{QStringLiteral("controller"), QVariant::fromValue(board.data.board.get())}}, true));
        board.show({row("USD", 75, true)});
        QQuickItem *line = board.view.find(QStringLiteral("lastUpdateTime"));
        QVERIFY(line);
        const AppPalette palette = board.view.ui().theme().palette();
        const QString time = board.data.board->lastUpdateTime();
        QVERIFY(!time.isEmpty());
        QCOMPARE(line->property("text").toString(), time);
        QCOMPARE(line->property("color").value<QColor>(), palette.secondaryText);
        QCOMPARE(line->property("effectiveHorizontalAlignment").toInt(), alignment);

        // Refreshes keep failing: the time stays, in the warning colour, with the note.
        board.data.repository.currenciesBoard.answerFailure(QStringLiteral("offline"));
        board.data.board->setRefreshInterval(5ms);
        board.data.board->fetchCurrencies();
        QTRY_VERIFY(board.data.board->ratesStale());
        QTRY_COMPARE(line->property("color").value<QColor>(), palette.warning);
        const QString shown = line->property("text").toString();
        QVERIFY2(shown.startsWith(time) && shown.endsWith(note), qPrintable(shown));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), shown);
        QCOMPARE(line->property("effectiveHorizontalAlignment").toInt(), alignment);
        QVERIFY(board.tiles().size() == 1 || board.data.board->isLoading());

        // The next fetch that succeeds clears both.
        board.data.repository.currenciesBoard.answerSuccess({row("USD", 76, true)});
        board.data.board->setRefreshInterval(1h);
        board.data.board->fetchCurrencies();
        QTRY_VERIFY(!board.data.board->ratesStale());
        QCOMPARE(line->property("color").value<QColor>(), palette.secondaryText);
        QCOMPARE(line->property("text").toString(), board.data.board->lastUpdateTime());
    }
};

QTEST_MAIN(TestCurrencyBoardPage)
#include "tst_currency_board_page.moc"
