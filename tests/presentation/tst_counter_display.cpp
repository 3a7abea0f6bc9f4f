// The counter display through the real program: opened and closed by shortcut, drawer and the
// start-up option; the board's own figures a page at a time, paged by a ticker the test fires; the
// board's stale state; its own language beside the program's; and where it goes on two screens,
// and when its screen goes away.
#include "board_fixture.h"
#include "presentation/controllers/counter_display_controller.h"
#include "program_shell.h"
#include "utils/ticker.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using BoardData::groups;
using BoardData::row;

namespace {

const QString clerkScreen = QStringLiteral("Clerk");
const QString counterScreen = QStringLiteral("Counter");

// A ticker the test fires by hand; it only records whether it would run.
class ManualTicker : public Ticker
{
public:
    void start(std::chrono::milliseconds interval, bool repeating) override
    {
        _active = true;
        _repeating = repeating;
        lastInterval = interval;
    }
    void stop() override { _active = false; }
    [[nodiscard]] bool isActive() const override { return _active; }
    void fire()
    {
        if (!_repeating)
            _active = false;
        emit ticked();
    }
    std::chrono::milliseconds lastInterval{0};

private:
    bool _active = false;
    bool _repeating = false;
};

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QList<CurrenciesBoardResponse> manyRecords(int count)
{
    QList<CurrenciesBoardResponse> records;
    for (int i = 0; i < count; ++i)
        records.append(row(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i, false, i));
    return records;
}

// The board's test figures: a dollar display with a reference of 50.
QList<CurrenciesBoardResponse> dollarBoard()
{
    return {row("KELVO", 1, true, 0, 1, 1), row("USD", 75, true, 1, {}, 80), row("EUR", 90, false, 2)};
}

// The whole program on its home page with the display's controller made beside it as start-up
// makes it, its tickers and clock in the test's hands.
struct Counter
{
    explicit Counter(const QList<CurrenciesBoardResponse> &board, const QString &language = QString())
        : shell(dir.filePath(QStringLiteral("prefs.ini")), board, language)
        , boardIsEmpty(board.isEmpty())
    {
        shell.chain.repository.groupIdCurrencies.answerSuccess(groups({{"USD_IST", {{"USD", 50}}}}));
    }

    // Makes the controller anew over whatever the preferences hold by then, with the test's
    // tickers and clock, and opens the home page.
    bool start()
    {
        shell.app->setCounterDisplay(nullptr);
        shell.counterDisplay = std::make_unique<CounterDisplayController>(CounterDisplayController::Dependencies{
            *shell.app, *shell.navigator, shell.preferences, &pageTicker, &minuteTicker, [this] { return now; }});
        controller = shell.counterDisplay.get();
        controller->setMainWindow(shell.window);
        shell.app->setCounterDisplay(controller);
        if (boardIsEmpty)
            return shell.navigator->push(QStringLiteral("/"))
                && QTest::qWaitFor([this] { return shell.board() && !shell.board()->isLoading(); });
        return shell.home();
    }

    // The display's window while it is shown.
    [[nodiscard]] QQuickWindow *window() const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == QLatin1String("counterDisplayWindow") && window->isVisible())
                return qobject_cast<QQuickWindow *>(window);
        }
        return nullptr;
    }
    bool waitOpen()
    {
        return QTest::qWaitFor([this] {
            return window() && QTest::qWaitForWindowExposed(window()) && find(QStringLiteral("counterDisplayFace"));
        });
    }
    bool waitClosed()
    {
        return QTest::qWaitFor([this] { return !window() && !controller->isOpen(); });
    }
    [[nodiscard]] QQuickItem *find(const QString &name) const
    {
        return window() ? RootView::findVisible(window()->contentItem(), name) : nullptr;
    }
    [[nodiscard]] QList<QQuickItem *> rows() const
    {
        QList<QQuickItem *> shown;
        if (!window())
            return shown;
        for (QQuickItem *item : PageHarness::findAll(window()->contentItem(), QStringLiteral("counterDisplayRow"))) {
            if (item->isVisible())
                shown.append(item);
        }
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return shown;
    }
    [[nodiscard]] QStringList symbolsShown() const
    {
        QStringList symbols;
        for (QQuickItem *item : rows())
            symbols.append(item->property("symbol").toString());
        return symbols;
    }
    // The figure texts a row shows, buy and sell or its one price.
    [[nodiscard]] static QStringList figuresOf(QQuickItem *item)
    {
        QStringList figures;
        for (const char *name : {"counterDisplayBuy", "counterDisplaySell", "counterDisplayPrice"}) {
            if (QQuickItem *figure = RootView::findVisible(item, QString::fromLatin1(name)))
                figures.append(figure->property("text").toString());
        }
        return figures;
    }
    bool activate(QWindow *target)
    {
        target->requestActivate();
        return QTest::qWaitForWindowActive(target);
    }

    QTemporaryDir dir;
    ManualTicker pageTicker;
    ManualTicker minuteTicker;
    QDateTime now{QDate(2026, 3, 21), QTime(9, 30, 15)};
    ProgramShell shell;
    bool boardIsEmpty = false;
    CounterDisplayController *controller = nullptr;
};

} // namespace

class TestCounterDisplay : public QObject
{
    Q_OBJECT

private slots:
    void opensAndClosesByShortcutEscAndDrawer()
    {
        Counter counter(dollarBoard());
        QVERIFY(counter.start());
        QVERIFY(!counter.window());

        // The shortcut on the clerk's window opens it, on the display's own window closes it.
        QVERIFY(counter.activate(counter.shell.window));
        QTest::keyClick(counter.shell.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(counter.waitOpen());
        QVERIFY(counter.activate(counter.window()));
        QTest::keyClick(counter.window(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(counter.waitClosed());

        // Esc on the display closes it, and only it: the clerk's page stays where it was.
        QVERIFY(counter.activate(counter.shell.window));
        QTest::keyClick(counter.shell.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(counter.waitOpen());
        QVERIFY(counter.activate(counter.window()));
        QTest::keyClick(counter.window(), Qt::Key_Escape);
        QVERIFY(counter.waitClosed());
        QCOMPARE(counter.shell.navigator->currentRoute(), QStringLiteral("/home_page"));

        // The drawer's entry opens it and gets out of the way; the same entry closes it.
        QVERIFY(counter.activate(counter.shell.window));
        for (const bool opens : {true, false}) {
            counter.shell.click(counter.shell.find(QStringLiteral("menuButton")));
            QTRY_VERIFY(counter.shell.find(QStringLiteral("counterDisplayEntry")));
            QQuickItem *entry = counter.shell.find(QStringLiteral("counterDisplayEntry"));
            QTRY_VERIFY(entry->mapToScene({0, 0}).x() >= 0);
            // Closed, the drawer offers the entry alone; open, the choices beneath it.
            QCOMPARE(counter.shell.findAnywhere(QStringLiteral("counterDisplaySettings"))->isVisible(), !opens);
            if (!opens) {
                // Where it shows: both screens by name and size, then a window; the default shown
                // as chosen.
                QObject *screens = counter.shell.find(QStringLiteral("counterDisplayScreen"))->property("comboBox").value<QObject *>();
                QCOMPARE(screens->property("count").toInt(), 3);
                QCOMPARE(screens->property("displayText").toString(), QStringLiteral("Counter (1920 \u00D7 1080)"));
                QObject *languages = counter.shell.find(QStringLiteral("counterDisplayLanguage"))->property("comboBox").value<QObject *>();
                QCOMPARE(languages->property("displayText").toString(), QStringLiteral("English"));
                // Another language words the window entry otherwise: a new list, on which the box
                // by itself would show its first entry.
                counter.shell.app->changeLocale(QStringLiteral("de"));
                QCOMPARE(screens->property("displayText").toString(), QStringLiteral("Counter (1920 \u00D7 1080)"));
                counter.shell.app->changeLocale(QStringLiteral("en"));
            }
            counter.shell.click(entry);
            if (opens) {
                QVERIFY(counter.waitOpen());
                QTRY_VERIFY(!counter.shell.popup(QStringLiteral("drawer"))->property("visible").toBool());
                QVERIFY(counter.activate(counter.shell.window));
            } else {
                QVERIFY(counter.waitClosed());
                QMetaObject::invokeMethod(counter.shell.popup(QStringLiteral("drawer")), "close");
            }
        }
    }

    // Where it opens: the remembered choice, the start-up option for one run, or by default the
    // screen the clerk does not work on.
    void opensWhereChosen_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("thisRun");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("default: the other screen") << "" << "" << counterScreen << true;
        QTest::newRow("remembered window") << "window" << "" << clerkScreen << false;
        QTest::newRow("remembered screen") << clerkScreen << "" << clerkScreen << true;
        QTest::newRow("remembered screen unplugged") << "HDMI-9" << "" << counterScreen << true;
        QTest::newRow("option over remembered") << "window" << clerkScreen << clerkScreen << true;
        QTest::newRow("option naming no screen") << "window" << "HDMI-9" << clerkScreen << false;
    }
    void opensWhereChosen()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, thisRun);
        QFETCH(QString, screen);
        QFETCH(bool, fullScreen);
        Counter counter(dollarBoard());
        counter.shell.preferences.setValue(CounterDisplayController::screenKey, remembered);
        QVERIFY(counter.start());
        counter.controller->openOn(thisRun);
        QVERIFY(counter.waitOpen());
        QScreen *expected = screenNamed(screen);
        QVERIFY(expected);
        QCOMPARE(counter.controller->screen(), expected);
        QCOMPARE(counter.controller->fullScreen(), fullScreen);
        if (fullScreen) {
            QTRY_COMPARE(counter.window()->geometry(), expected->geometry());
        } else {
            QTRY_COMPARE(counter.window()->size(), CounterDisplayController::windowSize);
            QVERIFY(expected->geometry().contains(counter.window()->geometry()));
        }
        // The option is for this run; the remembered choice stays.
        QCOMPARE(counter.shell.preferences.value(CounterDisplayController::screenKey).toString(), remembered);
    }

    void figuresEqualTheBoards()
    {
        Counter counter(dollarBoard());
        QVERIFY(counter.start());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QTRY_COMPARE(counter.symbolsShown(), QStringList({"KELVO", "USD", "EUR"}));

        const QList<QQuickItem *> tiles = counter.shell.findAll(QStringLiteral("boardTile"));
        QCOMPARE(tiles.size(), 3);
        const QList<QQuickItem *> rows = counter.rows();
        for (int i = 0; i < rows.size(); ++i) {
            QQuickItem *tile = tiles.at(i);
            const QStringList expected = tile->property("isRegister").toBool()
                ? QStringList{tile->property("buyPriceText").toString(), tile->property("sellPriceText").toString()}
                : QStringList{tile->property("priceText").toString()};
            QCOMPARE(Counter::figuresOf(rows.at(i)), expected);
        }
        // The board's own figures for this display: the Kelvo row whole, the others to four places,
        // a missing buy price as zero.
        QCOMPARE(Counter::figuresOf(rows.at(0)), QStringList({"50", "50"}));
        QCOMPARE(Counter::figuresOf(rows.at(1)), QStringList({"0.0000", "1.6000"}));
        QCOMPARE(Counter::figuresOf(rows.at(2)), QStringList({"1.8000"}));

        // At the customers' screen's size the figures read from across the office.
        QCOMPARE(counter.window()->size(), QSize(1920, 1080));
        QQuickItem *figure = RootView::findVisible(rows.at(2), QStringLiteral("counterDisplayPrice"));
        QVERIFY(figure->property("font").value<QFont>().pixelSize() >= 56);
        QVERIFY(rows.at(0)->height() >= 72);
        // Everything fits: no paging, no page turn.
        QVERIFY(!counter.find(QStringLiteral("counterDisplayPages")));
        QVERIFY(!counter.pageTicker.isActive());
    }

    void withNoRecordsShowsNameAndClockOnly()
    {
        Counter counter({});
        QVERIFY(counter.start());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QVERIFY(counter.find(QStringLiteral("counterDisplayName")));
        QCOMPARE(counter.find(QStringLiteral("counterDisplayClock"))->property("text").toString(),
                 QStringLiteral("2026/03/21 - 09:30"));
        QVERIFY(!counter.find(QStringLiteral("counterDisplayTable")));
        QVERIFY(!counter.find(QStringLiteral("counterDisplayColumnHeads")));
        QVERIFY(counter.rows().isEmpty());
    }

    void pagesThroughWhatDoesNotFit()
    {
        const QList<CurrenciesBoardResponse> records = manyRecords(30);
        Counter counter(records);
        counter.shell.preferences.setValue(CounterDisplayController::screenKey, CounterDisplayController::windowChoice);
        QVERIFY(counter.start());
        QVERIFY(!counter.pageTicker.isActive());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QTRY_COMPARE(counter.window()->size(), QSize(1280, 720));
        QTRY_VERIFY(counter.controller->pageCount() > 1);

        const int perPage = counter.controller->rowsPerPage();
        const int pages = counter.controller->pageCount();
        QCOMPARE(pages, (30 + perPage - 1) / perPage);
        QVERIFY(counter.pageTicker.isActive());
        QCOMPARE(counter.pageTicker.lastInterval, CounterDisplayController::pageInterval);
        QVERIFY(counter.find(QStringLiteral("counterDisplayPages")));

        // Page after page, every record once and in the board's order, then the first page again.
        QStringList seen;
        QQuickItem *table = counter.find(QStringLiteral("counterDisplayTable"));
        for (int page = 0; page < pages; ++page) {
            QTRY_COMPARE(counter.controller->pageIndex(), page);
            QTRY_COMPARE(counter.rows().size(), page + 1 < pages ? perPage : 30 - perPage * (pages - 1));
            // Whole rows only: none runs under the page indicator.
            const QList<QQuickItem *> rows = counter.rows();
            QVERIFY(rows.last()->y() + rows.last()->height() <= table->height() + 0.5);
            seen += counter.symbolsShown();
            counter.pageTicker.fire();
        }
        QStringList all;
        for (const CurrenciesBoardResponse &record : records)
            all.append(*record.symbol());
        QCOMPARE(seen, all);
        QTRY_COMPARE(counter.symbolsShown().value(0), QStringLiteral("C00"));

        // Closed, it turns nothing; nor with records that fit.
        counter.controller->close();
        QVERIFY(counter.waitClosed());
        QVERIFY(!counter.pageTicker.isActive());
        QVERIFY(!counter.minuteTicker.isActive());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QVERIFY(counter.pageTicker.isActive());
    }

    void theClockTurnsWithTheMinute()
    {
        Counter counter(dollarBoard());
        QVERIFY(counter.start());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QVERIFY(counter.minuteTicker.isActive());
        // Due just past the minute, not a minute from now.
        QCOMPARE(counter.minuteTicker.lastInterval, std::chrono::milliseconds(45'000 + 50));
        QCOMPARE(counter.find(QStringLiteral("counterDisplayClock"))->property("text").toString(),
                 QStringLiteral("2026/03/21 - 09:30"));
        counter.now = QDateTime(QDate(2026, 3, 21), QTime(9, 31, 0, 50));
        counter.minuteTicker.fire();
        QTRY_COMPARE(counter.find(QStringLiteral("counterDisplayClock"))->property("text").toString(),
                     QStringLiteral("2026/03/21 - 09:31"));
        QVERIFY(counter.minuteTicker.isActive());
    }

    void staleRatesAreSaidAndDimmed()
    {
        Counter counter(dollarBoard());
        QVERIFY(counter.start());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QTRY_COMPARE(counter.rows().size(), 3);
        QVERIFY(!counter.find(QStringLiteral("counterDisplayStaleBanner")));
        // Read anew each time: rows may be made again by a refresh.
        const auto figureOpacity = [&counter] {
            return RootView::findVisible(counter.rows().at(2), QStringLiteral("counterDisplayPrice"))->opacity();
        };
        QCOMPARE(figureOpacity(), 1.0);

        // Three scheduled refreshes fail in a row.
        counter.shell.chain.repository.currenciesBoard.answerFailure(QStringLiteral("Connection refused"));
        counter.shell.board()->setRefreshInterval(std::chrono::milliseconds(10));
        QTRY_VERIFY(counter.shell.board()->ratesStale());
        QTRY_VERIFY(counter.find(QStringLiteral("counterDisplayStaleBanner")));
        QQuickItem *banner = counter.find(QStringLiteral("counterDisplayStaleBanner"));
        const QList<QQuickItem *> texts = banner->childItems();
        QCOMPARE(texts.value(0)->property("text").toString(), QStringLiteral("Rates not current"));
        QCOMPARE(texts.value(0)->property("color").value<QColor>(), counter.shell.ui.theme().build(true, "en").palette.warning);
        QVERIFY(figureOpacity() < 1.0);
        // The figures stay the board's: the last ones it had.
        QCOMPARE(Counter::figuresOf(counter.rows().at(2)), QStringList({"1.8000"}));

        counter.shell.chain.repository.currenciesBoard.answerSuccess(dollarBoard());
        QTRY_VERIFY(!counter.find(QStringLiteral("counterDisplayStaleBanner")));
        QTRY_COMPARE(figureOpacity(), 1.0);
    }

    // The customers read their language while the clerk works in English.
    void speaksItsOwnLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("weBuy");
        QTest::addColumn<QString>("clockDigit");
        QTest::newRow("en") << "en" << false << "We buy" << "2";
        QTest::newRow("fa") << "fa" << true << QStringLiteral("خرید ما") << QStringLiteral("\u06F2");
        QTest::newRow("ar") << "ar" << true << QStringLiteral("نشتري") << "2";
        QTest::newRow("de") << "de" << false << "Wir kaufen" << "2";
    }
    void speaksItsOwnLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, weBuy);
        QFETCH(QString, clockDigit);
        Counter counter(dollarBoard());
        counter.shell.preferences.setValue(CounterDisplayController::languageKey, language);
        QVERIFY(counter.start());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QTRY_COMPARE(counter.rows().size(), 3);

        QQuickItem *heads = counter.find(QStringLiteral("counterDisplayColumnHeads"));
        QStringList headTexts;
        for (QQuickItem *head : heads->childItems())
            headTexts.append(head->property("text").toString());
        QVERIFY2(headTexts.contains(weBuy), qPrintable(headTexts.join(u'|')));
        QVERIFY(counter.find(QStringLiteral("counterDisplayClock"))->property("text").toString().startsWith(clockDigit));

        // Mirrored: the name at the reading start, the figures at its end.
        const qreal half = counter.window()->width() / 2.0;
        QQuickItem *name = counter.find(QStringLiteral("counterDisplayName"));
        QCOMPARE(name->mapToScene({name->width() / 2, 0}).x() > half, rightToLeft);
        QQuickItem *price = RootView::findVisible(counter.rows().at(2), QStringLiteral("counterDisplayPrice"));
        QCOMPARE(price->mapToScene({price->width() / 2, 0}).x() < half, rightToLeft);
        // Figures keep their digits and direction whatever the language.
        QCOMPARE(price->property("text").toString(), QStringLiteral("1.8000"));

        // The clerk's window is untouched: English, left to right.
        QCOMPARE(counter.shell.app->locale(), QStringLiteral("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(qtTrId("counterDisplay"), QStringLiteral("Counter display"));
    }

    void choicesAreRemembered()
    {
        Counter counter(dollarBoard());
        QVERIFY(counter.start());
        QCOMPARE(counter.controller->language(), QStringLiteral("en"));
        QVERIFY(counter.controller->dark());
        counter.controller->setChosenScreen(clerkScreen);
        counter.controller->setLanguage(QStringLiteral("fa"));
        counter.controller->setLanguage(QStringLiteral("xx"));
        counter.controller->setDark(false);

        CounterDisplayController again(CounterDisplayController::Dependencies{
            *counter.shell.app, *counter.shell.navigator, counter.shell.preferences, nullptr, nullptr, {}});
        QCOMPARE(again.chosenScreen(), clerkScreen);
        QCOMPARE(again.language(), QStringLiteral("fa"));
        QVERIFY(again.rightToLeft());
        QVERIFY(!again.dark());
    }

    // Its screen goes away, or the system moves it: it stays on screen, as a window.
    void fallsBackToAWindow_data()
    {
        QTest::addColumn<bool>("screenRemoved");
        QTest::newRow("screen removed") << true;
        QTest::newRow("window moved") << false;
    }
    void fallsBackToAWindow()
    {
        QFETCH(bool, screenRemoved);
        Counter counter(dollarBoard());
        QVERIFY(counter.start());
        counter.controller->setOpen(true);
        QVERIFY(counter.waitOpen());
        QScreen *counterSide = screenNamed(counterScreen);
        QScreen *clerkSide = screenNamed(clerkScreen);
        QTRY_COMPARE(counter.window()->geometry(), counterSide->geometry());

        if (screenRemoved)
            counter.controller->screenRemoved(counterSide);
        else
            counter.window()->setScreen(clerkSide);

        QCOMPARE(counter.controller->screen(), clerkSide);
        QVERIFY(!counter.controller->fullScreen());
        QTRY_COMPARE(counter.window()->size(), CounterDisplayController::windowSize);
        QVERIFY(clerkSide->geometry().contains(counter.window()->geometry()));
        QVERIFY(counter.window()->isVisible());
        QVERIFY(counter.controller->isOpen());
        QTRY_COMPARE(counter.rows().size(), 3);
    }
};

// Two screens side by side, the clerk's first, as an office with a screen facing the counter has.
int main(int argc, char **argv)
{
    QTemporaryDir screens;
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "Clerk", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Counter", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QGuiApplication app(argc, argv);
    TestCounterDisplay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_counter_display.moc"
