// The board page through the real QML: placeholders, tiles, the banner and taps, on the board
// controller over a scripted repository.

#include "board_fixture.h"
#include "page_harness.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace BoardData;
using Currency = CurrencyConvertorType;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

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
        QList<QQuickItem *> tiles() const { return view.findVisible(QStringLiteral("boardTile")); }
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
        QCOMPARE(highLines.at(1)->property("text").toString(), "High : 0.0000");
        QCOMPARE(board.view.findVisible(QStringLiteral("lowLine")).at(1)->property("text").toString(),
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

    void aRefreshKeepsTheSameTiles()
    {
        Board board;
        QVERIFY(board.open());
        board.show({row("USD", 75, true), row("EUR", 90, true), row("AED", 20, true)});
        const QList<QQuickItem *> before = board.tiles();
        board.data.repository.currenciesBoard.answerSuccess({row("USD", 76, true), row("EUR", 91, true), row("AED", 21, true)});
        board.data.board->fetchCurrencies();
        QTRY_COMPARE(texts(board.tiles(), "priceText").value(0), "76.0000");
        // Hidden under the placeholders while the refresh ran, never rebuilt.
        QCOMPARE(board.tiles(), before);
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
