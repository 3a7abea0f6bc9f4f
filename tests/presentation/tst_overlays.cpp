// The dialog, the sheets, the drawer, the date picker and the share sheet own the pointer while
// they are open, and a sheet always shows the currency it names: through the real program with
// the mouse, as a clerk uses it.

#include "board_fixture.h"
#include "settled.h"
#include "program_shell.h"
#include "presentation/widgets/common/share_service.h"
#include "tst_currency_chart_fixture.h"

#include <QClipboard>
#include <QJSValue>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace BoardData;

namespace {

// Three rows of five tiles, registered (detail sheet) and not (chart sheet) mixed, the dollar
// first and the New Zealand dollar and the yen after it.
QList<CurrenciesBoardResponse> officeBoard()
{
    const QStringList symbols{"USD", "NZD", "JPY", "EUR", "GBP", "AED", "CHF", "CAD",
                              "AUD", "TRY", "CNY", "SEK", "NOK", "DKK", "INR"};
    QList<CurrenciesBoardResponse> board;
    for (int i = 0; i < symbols.size(); ++i)
        board.append(row(symbols.at(i), 1000 + i, i % 3 == 0, i));
    return board;
}

QRectF sceneRect(QQuickItem *item)
{
    return {item->mapToScene(QPointF(0, 0)), item->size()};
}

// The board's tile under `point`, if any.
QQuickItem *tileAt(const ProgramShell &shell, QPointF point)
{
    for (QQuickItem *tile : shell.findAll(QStringLiteral("boardTile"))) {
        if (sceneRect(tile).contains(point))
            return tile;
    }
    return nullptr;
}

// A point of `target`, a few pixels inside its edges, with a board tile beneath it; none when
// the target covers no tile. `outside` asks for a point over a tile but outside the target
// instead (the dimmed page around a popup).
std::optional<QPointF> pointOverATile(const ProgramShell &shell, QQuickItem *target, bool outside = false)
{
    const QRectF area = sceneRect(target).adjusted(4, 4, -4, -4);
    // Only what the board shows: the grid makes rows beyond its edges in advance.
    const QRectF shown = sceneRect(shell.find(QStringLiteral("boardGrid")));
    for (QQuickItem *tile : shell.findAll(QStringLiteral("boardTile"))) {
        const QRectF tileArea = sceneRect(tile).adjusted(4, 4, -4, -4).intersected(shown);
        if (tileArea.height() < 8)
            continue;
        if (outside) {
            // A spot of the tile beside the target: a corner or the middle of an edge.
            for (const QPointF spot : {tileArea.topLeft(), tileArea.topRight(), tileArea.bottomLeft(),
                                       tileArea.bottomRight(), QPointF(tileArea.center().x(), tileArea.top()),
                                       QPointF(tileArea.center().x(), tileArea.bottom()),
                                       QPointF(tileArea.left(), tileArea.center().y()),
                                       QPointF(tileArea.right(), tileArea.center().y())}) {
                if (!sceneRect(target).adjusted(-4, -4, 4, 4).contains(spot))
                    return spot;
            }
            continue;
        }
        const QRectF both = area.intersected(tileArea);
        if (!both.isEmpty())
            return both.center();
    }
    return std::nullopt;
}

// The tiles whose hover tint shows.
QStringList hoveredTiles(const ProgramShell &shell)
{
    QStringList hovered;
    for (QQuickItem *tile : shell.findAll(QStringLiteral("boardTile"))) {
        for (QObject *handler : tile->findChildren<QObject *>()) {
            if (handler->inherits("QQuickHoverHandler") && handler->property("hovered").toBool())
                hovered.append(tile->property("symbol").toString());
        }
    }
    return hovered;
}

// A QML list property as text, whatever form the engine hands it over in.
QStringList textsOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toStringList();
    return value.toStringList();
}

// The text of the visible item named `name`.
QString textOf(const ProgramShell &shell, const char *name)
{
    QQuickItem *item = shell.find(QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

bool fullyOpen(QObject *popup)
{
    if (!popup || !popup->property("opened").toBool())
        return false;
    const QVariant position = popup->property("position"); // a drawer
    return !position.isValid() || position.toReal() > 0.99;
}

} // namespace

class TestOverlays : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

    // Opens `overlay` on the home page as a clerk would and returns it once fully open.
    static QObject *open(ProgramShell &shell, const QString &overlay)
    {
        QObject *popup = nullptr;
        if (overlay == QLatin1String("dialog")) {
            shell.click(shell.find(QStringLiteral("manageCurrencies")));
            for (QObject *open : shell.openPopups())
                popup = open;
        } else if (overlay == QLatin1String("chart") || overlay == QLatin1String("detail")) {
            // The dollar opens its details, the New Zealand dollar its chart.
            const QString symbol = overlay == QLatin1String("chart") ? QStringLiteral("NZD") : QStringLiteral("USD");
            for (QQuickItem *tile : shell.findAll(QStringLiteral("boardTile"))) {
                if (tile->property("symbol").toString() == symbol)
                    shell.click(tile);
            }
            const QList<QObject *> open = shell.openPopups();
            popup = open.value(0);
        } else if (overlay == QLatin1String("drawer")) {
            shell.click(shell.find(QStringLiteral("menuButton")));
            if (QTest::qWaitFor([&shell] { return shell.popup(QStringLiteral("drawer")) != nullptr; }))
                popup = shell.popup(QStringLiteral("drawer"));
        } else if (overlay == QLatin1String("share")) {
            Q_UNUSED(shell.ui.shareSheet().share(QStringLiteral("IBAN report")));
            if (QTest::qWaitFor([&shell] { return !shell.openPopups().isEmpty(); }))
                popup = shell.openPopups().value(0);
        }
        if (!popup || !QTest::qWaitFor([popup] { return fullyOpen(popup); }, 5000))
            return nullptr;
        // A bottom sheet stands where its content's height puts it once that is laid out.
        return settled(shell.window) ? popup : nullptr;
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // A click inside an overlay acts there and nowhere else; the pointer passing over it lights
    // nothing beneath; a click on the dimmed page only closes it.
    void nothingBeneathAnOverlayReacts_data()
    {
        QTest::addColumn<QString>("overlay");
        // What is clicked in it: an item's name, or "dim" for the dimmed page beside it.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("dialog row over a tile") << "dialog" << "managementRow" << false;
        QTest::newRow("dimmed page beside the dialog") << "dialog" << "dim" << true;
        QTest::newRow("chart sheet header over a tile") << "chart" << "chartSheetHeader" << false;
        QTest::newRow("chart box over a tile") << "chart" << "chartBox" << false;
        QTest::newRow("chart sheet close button over a tile") << "chart" << "chartSheetClose" << true;
        QTest::newRow("dimmed page above the chart sheet") << "chart" << "dim" << true;
        QTest::newRow("detail sheet rates over a tile") << "detail" << "sheetRates" << false;
        QTest::newRow("drawer entry over a tile") << "drawer" << "currencyRow" << false;
        QTest::newRow("share sheet copy over a tile") << "share" << "share_copy" << false;
    }
    void nothingBeneathAnOverlayReacts()
    {
        QFETCH(QString, overlay);
        QFETCH(QString, target);
        QFETCH(bool, closes);
        ProgramShell shell(newSettings(), officeBoard());
        QVERIFY(shell.home());
        CurrencyBoardPageController *board = shell.board();
        QObject *popup = open(shell, overlay);
        QVERIFY2(popup, qPrintable(overlay + " did not open"));
        QSignalSpy details(board, &CurrencyBoardPageController::currencyDetailSheetRequested);
        QSignalSpy charts(board, &CurrencyBoardPageController::currencyChartSheetRequested);
        QSignalSpy dialogs(board, &CurrencyBoardPageController::currencySelectionDialogRequested);
        auto &series = shell.chain.repository.timeSeries;
        const int fetches = series.callCount();
        const QStringList chosenBefore = textsOf(popup->property("chosen"));
        const QString shownBefore = shell.find(QStringLiteral("chartSheetSymbol")) ? textOf(shell, "chartSheetSymbol")
                                                                                  : QString();

        if (target == QLatin1String("currencyRow")) {
            // The display-currency entry, opened: its rows reach down over the board.
            shell.click(shell.find(QStringLiteral("expandHeader")));
            QTRY_VERIFY(shell.find(QStringLiteral("currencyRow")));
        }
        QQuickItem *clicked = nullptr;
        std::optional<QPointF> point;
        if (target == QLatin1String("dim")) {
            point = pointOverATile(shell, popup->property("background").value<QQuickItem *>(), true);
        } else {
            const QList<QQuickItem *> candidates = shell.findAll(target);
            QVERIFY2(!candidates.isEmpty(), qPrintable(target));
            for (QQuickItem *candidate : candidates) {
                if (!point) {
                    point = pointOverATile(shell, candidate);
                    clicked = candidate;
                }
            }
        }
        QVERIFY2(point, "no tile lies beneath the target");
        QVERIFY(tileAt(shell, *point));

        QTest::mouseMove(shell.window, point->toPoint());
        QVERIFY(settled(shell.window));
        QCOMPARE(hoveredTiles(shell), QStringList());
        shell.clickAt(*point);
        // A wheel turned there scrolls nothing beneath either.
        if (!closes) {
            QQuickItem *grid = shell.find(QStringLiteral("boardGrid"));
            const qreal scrolled = grid->property("contentY").toReal();
            QWheelEvent wheel(*point, shell.window->mapToGlobal(*point), QPoint(), QPoint(0, -360), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(shell.window, &wheel);
            QVERIFY(settled(shell.window));
            QCOMPARE(grid->property("contentY").toReal(), scrolled);
        }

        // What the click did where it landed.
        if (closes) {
            QTRY_VERIFY(!popup->property("visible").toBool());
        } else {
            QVERIFY(popup->property("visible").toBool());
            if (target == QLatin1String("managementRow"))
                QVERIFY(textsOf(popup->property("chosen")) != chosenBefore);
            if (target.startsWith(QLatin1String("chart"))) {
                QTRY_COMPARE(series.callCount(), fetches + 1);
                QCOMPARE(series.arguments().last().symbol(), QStringLiteral("NZD/USD"));
            }
            if (target == QLatin1String("currencyRow"))
                QTRY_VERIFY(clicked->property("checked").toBool());
            if (target == QLatin1String("share_copy"))
                QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("IBAN report"));
        }
        // And nothing beneath it: no sheet or dialog asked for, no other overlay, the chart still
        // named as before.
        QCOMPARE(details.count(), 0);
        QCOMPARE(charts.count(), 0);
        QCOMPARE(dialogs.count(), 0);
        if (!target.startsWith(QLatin1String("chart")))
            QCOMPARE(series.callCount(), fetches);
        QVERIFY(shell.openPopups().size() <= (closes ? 0 : 1));
        if (!shownBefore.isEmpty() && !closes)
            QCOMPARE(textOf(shell, "chartSheetSymbol"), shownBefore);
        QCOMPARE(shell.navigator->depth(), 1);
        if (!closes)
            QCOMPARE(hoveredTiles(shell), QStringList());
    }

    // A clerk closes an overlay with Esc and clicks on the page at once, while the overlay is still
    // sliding away: the click acts on the page, it is never swallowed by what is leaving. A click
    // on what is still drawn of it (a second click on Close) stays with it.
    void aClickAsAnOverlayClosesActsOnThePage_data()
    {
        QTest::addColumn<QString>("overlay");
        // What is clicked: the management button, the menu button, a tile beside the overlay, or
        // "itself" (a spot of the overlay over a tile).
        QTest::addColumn<QString>("target");
        QTest::newRow("drawer, then management") << "drawer" << "manageCurrencies";
        QTest::newRow("dialog, then a tile beside it") << "dialog" << "tileBeside";
        QTest::newRow("dialog, then itself") << "dialog" << "itself";
        QTest::newRow("detail sheet, then the menu above it") << "detail" << "menuButton";
        QTest::newRow("chart sheet, then management") << "chart" << "manageCurrencies";
        QTest::newRow("chart sheet, then itself") << "chart" << "itself";
        QTest::newRow("share sheet, then management") << "share" << "manageCurrencies";
    }
    void aClickAsAnOverlayClosesActsOnThePage()
    {
        QFETCH(QString, overlay);
        QFETCH(QString, target);
        ProgramShell shell(newSettings(), officeBoard());
        QVERIFY(shell.home());
        QObject *popup = open(shell, overlay);
        QVERIFY2(popup, qPrintable(overlay + " did not open"));
        CurrencyBoardPageController *board = shell.board();
        QSignalSpy dialogs(board, &CurrencyBoardPageController::currencySelectionDialogRequested);
        QSignalSpy details(board, &CurrencyBoardPageController::currencyDetailSheetRequested);
        QSignalSpy charts(board, &CurrencyBoardPageController::currencyChartSheetRequested);
        QQuickItem *drawn = popup->property("background").value<QQuickItem *>();
        QVERIFY(drawn);
        const std::optional<QPointF> onItself = pointOverATile(shell, drawn);
        QQuickItem *menu = shell.find(QStringLiteral("menuButton"));
        QQuickItem *manage = shell.find(QStringLiteral("manageCurrencies"));
        QVERIFY(menu && manage);
        // What is clicked beside the overlay lies beside what it draws.
        if (target == QLatin1String("manageCurrencies") || target == QLatin1String("menuButton")) {
            QQuickItem *clicked = target == QLatin1String("menuButton") ? menu : manage;
            QVERIFY(!sceneRect(drawn).intersects(sceneRect(clicked)));
        }

        QTest::keyClick(shell.window, Qt::Key_Escape);
        // The share sheet has no closing animation; the others are still leaving.
        QCOMPARE(popup->property("visible").toBool(), overlay != QLatin1String("share"));
        if (target == QLatin1String("itself")) {
            QVERIFY(onItself);
            shell.clickAt(*onItself);
            QTRY_VERIFY(!popup->property("visible").toBool());
            QVERIFY(shell.openPopups().isEmpty());
            QCOMPARE(details.count() + charts.count() + dialogs.count(), 0);
        } else if (target == QLatin1String("tileBeside")) {
            const std::optional<QPointF> beside = pointOverATile(shell, drawn, true);
            QVERIFY(beside);
            shell.clickAt(*beside);
            QTRY_COMPARE(details.count() + charts.count(), 1);
        } else if (target == QLatin1String("menuButton")) {
            shell.click(menu);
            QTRY_VERIFY(shell.popup(QStringLiteral("drawer")) && shell.popup(QStringLiteral("drawer"))->property("visible").toBool());
        } else {
            shell.click(manage);
            QTRY_COMPARE(dialogs.count(), 1);
        }
    }

    // The drawer over the app bar, and the date picker over the VAT page's fields.
    void nothingBeneathTheDrawerOrTheDatePickerReacts()
    {
        ProgramShell shell(newSettings(), officeBoard());
        QVERIFY(shell.home());
        QObject *drawer = open(shell, QStringLiteral("drawer"));
        QVERIFY(drawer);
        // The language entry lies over the app bar.
        QQuickItem *language = shell.find(QStringLiteral("languageEntry"));
        QQuickItem *appBar = shell.find(QStringLiteral("appBar"));
        QQuickItem *menu = shell.find(QStringLiteral("menuButton"));
        QVERIFY(language && appBar && menu);
        const QRectF both = sceneRect(language).intersected(sceneRect(appBar));
        QVERIFY(both.height() > 10);
        QSignalSpy menuClicks(menu, SIGNAL(clicked()));
        shell.clickAt(both.center());
        QTRY_VERIFY(language->property("expanded").toBool());
        QVERIFY(fullyOpen(drawer));
        QCOMPARE(menuClicks.count(), 0);
        QMetaObject::invokeMethod(drawer, "close");
        QTRY_VERIFY(shell.openPopups().isEmpty());

        shell.navigator->push(QStringLiteral("/vat_checker_page"));
        QTRY_VERIFY(shell.find(QStringLiteral("minDateField")));
        QVERIFY(settled(shell.window));
        QQuickItem *minDate = shell.find(QStringLiteral("minDateField"));
        QQuickItem *country = shell.find(QStringLiteral("countryDropDown"));
        const QVariant countryBefore = country->property("currentIndex");
        shell.click(minDate);
        QObject *picker = shell.popup(QStringLiteral("datePicker"));
        QTRY_VERIFY(fullyOpen(picker));
        QVERIFY(settled(shell.window));
        const QString pending = picker->property("dateModel").value<QObject *>()->property("text").toString();

        // The year wheel turns under the mouse wheel; nothing of the page does.
        QQuickItem *year = shell.find(QStringLiteral("yearWheel"));
        const QPointF onYear = year->mapToScene(QPointF(year->width() / 2, year->height() / 2));
        QWheelEvent wheel(onYear, shell.window->mapToGlobal(onYear), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(shell.window, &wheel);
        QTRY_VERIFY(picker->property("dateModel").value<QObject *>()->property("text").toString() != pending);
        QCOMPARE(country->property("currentIndex"), countryBefore);
        // Confirm, over the page, writes the date and opens nothing again.
        shell.click(shell.find(QStringLiteral("datePickerConfirm")));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QVERIFY(settled(shell.window));
        QVERIFY(shell.openPopups().isEmpty());
        QCOMPARE(shell.chain.repository.vat.callCount(), 0);
    }

    // Open the New Zealand dollar's chart, take the dollar off the board, then open the tile now
    // in the New Zealand dollar's place: the yen's chart, named and fetched as the yen.
    void aSheetIsOpenedByItsCurrencyNotItsPlace()
    {
        ProgramShell shell(newSettings(), officeBoard());
        QVERIFY(shell.home());
        auto &series = shell.chain.repository.timeSeries;
        series.answerSuccess(ChartData::answer(ChartData::hourly({0.61, 0.62})));
        QQuickItem *nzd = nullptr;
        for (QQuickItem *tile : shell.findAll(QStringLiteral("boardTile"))) {
            if (tile->property("symbol").toString() == QLatin1String("NZD"))
                nzd = tile;
        }
        QVERIFY(nzd);
        const QPointF place = nzd->mapToScene(QPointF(nzd->width() / 2, nzd->height() / 2));
        shell.clickAt(place);
        QObject *chart = shell.popup(QStringLiteral("chartSheet"));
        QTRY_VERIFY(fullyOpen(chart));
        QTRY_COMPARE(textOf(shell, "chartLastPrice"), QStringLiteral("0.6200"));
        shell.click(shell.find(QStringLiteral("chartSheetClose")));
        QTRY_VERIFY(!chart->property("visible").toBool());

        // The dollar leaves the board through the management dialog.
        shell.click(shell.find(QStringLiteral("manageCurrencies")));
        QTRY_VERIFY(!shell.openPopups().isEmpty() && fullyOpen(shell.openPopups().constFirst()));
        QVERIFY(settled(shell.window));
        shell.click(shell.find(QStringLiteral("managementRow")));
        shell.click(shell.find(QStringLiteral("saveChanges")));
        QTRY_VERIFY(shell.openPopups().isEmpty());
        QTRY_COMPARE(tileAt(shell, place)->property("symbol").toString(), QStringLiteral("JPY"));

        series.answerSuccess(ChartData::answer(ChartData::hourly({150.25, 151.5})));
        shell.clickAt(place);
        QTRY_VERIFY(fullyOpen(chart));
        QCOMPARE(series.arguments().last().symbol(), QStringLiteral("JPY/USD"));
        QCOMPARE(textOf(shell, "chartSheetTitle"), QStringLiteral("JPY title"));
        QCOMPARE(textOf(shell, "chartSheetSymbol"), QStringLiteral("JPY"));
        QTRY_COMPARE(textOf(shell, "chartLastPrice"), QStringLiteral("151.5000"));
        // Its refresh asks for the yen too.
        shell.click(shell.find(QStringLiteral("chartSheetHeader")));
        QTRY_COMPARE(series.arguments().last().symbol(), QStringLiteral("JPY/USD"));
    }

    // The second currency's chart shows no figure of the first while its own answer is awaited.
    void anotherCurrencysChartStartsEmpty()
    {
        ProgramShell shell(newSettings(), officeBoard());
        QVERIFY(shell.home());
        auto &series = shell.chain.repository.timeSeries;
        series.answerSuccess(ChartData::answer(ChartData::hourly({0.61, 0.62})));
        const auto openChart = [&shell](const QString &symbol) {
            for (QQuickItem *tile : shell.findAll(QStringLiteral("boardTile"))) {
                if (tile->property("symbol").toString() == symbol)
                    shell.click(tile);
            }
            return QTest::qWaitFor([&shell] { return fullyOpen(shell.popup(QStringLiteral("chartSheet"))); });
        };
        QVERIFY(openChart(QStringLiteral("NZD")));
        QTRY_COMPARE(textOf(shell, "chartLastPrice"), QStringLiteral("0.6200"));
        shell.click(shell.find(QStringLiteral("chartSheetClose")));
        QTRY_VERIFY(shell.openPopups().isEmpty());

        series.hold();
        QVERIFY(openChart(QStringLiteral("JPY")));
        QCOMPARE(textOf(shell, "chartSheetSymbol"), QStringLiteral("JPY"));
        QVERIFY(shell.find(QStringLiteral("chartProgress")));
        QVERIFY(!shell.find(QStringLiteral("rateChart")));
        for (const char *figure : {"chartLastPrice", "chartLow", "chartHigh"})
            QVERIFY2(!textOf(shell, figure).contains(QStringLiteral("0.6")), figure);
        QCOMPARE(textOf(shell, "chartLastPrice"), QStringLiteral("0.0000"));

        QVERIFY(series.completeSuccess(ChartData::answer(ChartData::hourly({150.25, 151.5}))));
        QTRY_COMPARE(textOf(shell, "chartLastPrice"), QStringLiteral("151.5000"));
        QVERIFY(shell.find(QStringLiteral("rateChart")));
    }

    // A sheet whose currency leaves the board (a refresh without it) closes instead of showing
    // another currency or a stale one.
    void aSheetClosesWhenItsCurrencyLeavesTheBoard_data()
    {
        QTest::addColumn<QString>("overlay");
        QTest::newRow("detail sheet") << "detail";
        QTest::newRow("chart sheet") << "chart";
    }
    void aSheetClosesWhenItsCurrencyLeavesTheBoard()
    {
        QFETCH(QString, overlay);
        ProgramShell shell(newSettings(), officeBoard());
        QVERIFY(shell.home());
        QObject *sheet = open(shell, overlay);
        QVERIFY(sheet);
        const QString leaving = overlay == QLatin1String("chart") ? QStringLiteral("NZD") : QStringLiteral("USD");
        QList<CurrenciesBoardResponse> rest;
        for (const CurrenciesBoardResponse &record : officeBoard()) {
            if (record.symbol() != leaving)
                rest.append(record);
        }
        shell.chain.repository.currenciesBoard.answerSuccess(rest);
        shell.board()->fetchCurrencies();
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(shell.openPopups().isEmpty());
    }
};

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
