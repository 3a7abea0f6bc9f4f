// The program in a desktop window, through the real root view: what a clerk reads after each entry
// is on screen without scrolling at the smallest window and a wide window spreads the page over its
// width; Tab reaches every tile of a long board and shows each one it reaches; right-to-left
// languages keep check boxes at the reading start and figures left to right; the drawer scrolls
// and wraps its long entries.

#include "board_fixture.h"
#include "presentation/controllers/swift_checker_page_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/theme/app_fonts.h"
#include "program_shell.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

// The part of `item` the window shows: its rectangle cut by the window and every clipping holder.
QRectF shownPart(const QQuickItem *item)
{
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                   & QRectF(QPointF(0, 0), QSizeF(item->window()->size()));
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            shown &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return shown;
}

// True when the whole of `item` is on screen.
bool wholeInView(const QQuickItem *item)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF shown = shownPart(item);
    return qAbs(shown.width() - whole.width()) < 0.5 && qAbs(shown.height() - whole.height()) < 0.5;
}

// How far the nearest scrolling holder of `item` has been scrolled from its top.
qreal scrolledBy(const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return up->property("contentY").toReal() - up->property("originY").toReal();
    }
    return 0;
}

QString describe(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("<missing>");
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QStringLiteral("%1 at %2,%3 %4x%5 (shown %6x%7)")
        .arg(item->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(shownPart(item).width())
        .arg(shownPart(item).height());
}

const QString longTitle = QStringLiteral("British Pound Sterling of the United Kingdom");

// `count` currencies C00, C01, ...: every other one registered with High and Low figures of
// seven digits and four decimals, the first with a name too long for a tile.
QList<CurrenciesBoardResponse> longBoard(int count)
{
    QList<CurrenciesBoardResponse> board;
    for (int i = 0; i < count; ++i) {
        const QString symbol = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        CurrenciesBoardResponse::Fields fields;
        fields.title = i == 0 ? longTitle : symbol + QStringLiteral(" title");
        fields.symbol = symbol;
        fields.price = 1234567.8912 + i;
        fields.buyPrice = 1090000.1234 + i;
        fields.sellPrice = 1080000.5678 + i;
        fields.isRegister = i % 2 == 0;
        fields.order = i;
        board.append(CurrenciesBoardResponse(fields));
    }
    return board;
}

// The visual order of a one-line text as the toolkit lays it out: the x of the cursor before each
// of the positions asked for.
QList<qreal> cursorXs(const QString &text, const QFont &font, const QList<qsizetype> &positions)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<qreal> xs;
    for (const qsizetype position : positions)
        xs.append(line.cursorToX(int(position)));
    return xs;
}

const QList<QSize> desktopSizes{{1024, 700}, {1600, 1000}, {1920, 1080}};

} // namespace

class TestDesktopWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

    static bool resize(ProgramShell &shell, QSize size)
    {
        shell.window->resize(size);
        return QTest::qWaitFor([&] { return shell.window->size() == size; }, 5000) && (QTest::qWait(100), true);
    }

    // Opens `view` in a shell: a calculator mode, or a checker page showing one answer.
    static bool open(ProgramShell &shell, const QString &view)
    {
        if (!shell.home())
            return false;
        if (view.startsWith(QLatin1String("calculator"))) {
            shell.click(shell.find(QStringLiteral("tab0")));
            if (view.endsWith(QLatin1String("buy")))
                shell.click(shell.find(QStringLiteral("modeTab0")));
            return QTest::qWaitFor([&] { return shell.find(QStringLiteral("resultText")) != nullptr; }, 5000);
        }
        if (view == QLatin1String("SWIFT")) {
            shell.chain.repository.swift.answerSuccess(
                {SwiftResponse({.country = QStringLiteral("Germany"), .countryCode = QStringLiteral("DE"),
                                .swiftCode = QStringLiteral("DEUTDEFFXXX"), .bankName = QStringLiteral("Deutsche Bank"),
                                .city = QStringLiteral("Frankfurt am Main"), .branch = QStringLiteral("Head office")}),
                 SwiftResponse({.swiftCode = QStringLiteral("DEUTDEFF500")})});
            shell.navigator->push(QStringLiteral("/swift_checker_page"));
            auto *controller = shell.navigator->currentScope()->find<SwiftCheckerPageController>();
            if (!controller)
                return false;
            controller->setSwiftText(QStringLiteral("DEUTDEFF"));
            controller->validForm();
            return QTest::qWaitFor([&] { return shell.find(QStringLiteral("swiftCard0")) != nullptr; }, 5000);
        }
        if (view == QLatin1String("VAT")) {
            shell.chain.repository.vat.answerSuccess(
                {VatResponse({.country = QStringLiteral("DE"), .type = QStringLiteral("REDUCED"), .rate = 7,
                              .date = QStringLiteral("2025-01-01"),
                              .category = QStringLiteral("Foodstuffs for human consumption, books, newspapers")}),
                 VatResponse({.country = QStringLiteral("DE"), .type = QStringLiteral("STANDARD"), .rate = 19})});
            shell.navigator->push(QStringLiteral("/vat_checker_page"));
            auto *controller = shell.navigator->currentScope()->find<VatCheckerPageController>();
            if (!controller)
                return false;
            controller->onCountryChange(QStringLiteral("DE"));
            controller->check();
            return QTest::qWaitFor([&] { return shell.find(QStringLiteral("vatCard0")) != nullptr; }, 5000);
        }
        return false;
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // At every desktop size the named results are wholly on screen with nothing scrolled, and the
    // page stands in two columns (`start` before `end` along the line) rather than one stretched.
    void theResultsShowWithoutScrolling_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        for (const QSize size : desktopSizes) {
            const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("calculator, exchange, " + at)
                << size << "calculator"
                << QStringList{"sourceCurrency", "amountField", "swapButton", "targetCurrency", "desiredRateField",
                               "rateText", "resultText", "addProfitSwitch", "percentField", "profitChip0", "profitChip4",
                               "profitRateText", "profitResultText"}
                << "calculatorInputs" << "profitResultText";
            QTest::newRow("calculator, buy, " + at)
                << size << "calculator buy"
                << QStringList{"amountField", "displayCurrency", "rateText", "resultText", "profitResultText"}
                << "calculatorInputs" << "profitResultText";
            QTest::newRow("SWIFT, " + at) << size << "SWIFT" << QStringList{"checkButton", "swiftCard0"}
                                           << "checkerForm" << "resultArea";
            QTest::newRow("VAT, " + at) << size << "VAT" << QStringList{"checkButton", "vatCard0"} << "checkerForm"
                                         << "resultArea";
        }
    }
    void theResultsShowWithoutScrolling()
    {
        QFETCH(QSize, size);
        QFETCH(QString, view);
        QFETCH(QStringList, shown);
        QFETCH(QString, start);
        QFETCH(QString, end);
        ProgramShell shell(newSettings(), longBoard(3), QStringLiteral("en"));
        QVERIFY(shell.window);
        QVERIFY(resize(shell, size));
        QVERIFY(open(shell, view));
        QTest::qWait(100);
        QStringList hidden;
        for (const QString &name : shown) {
            QQuickItem *item = shell.find(name);
            if (!wholeInView(item))
                hidden.append(name + QStringLiteral(": ") + describe(item));
            else
                QCOMPARE(scrolledBy(item), 0.0);
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("not wholly on screen: ") + hidden.join(QStringLiteral("; "))));
        QQuickItem *first = shell.find(start);
        QQuickItem *second = shell.find(end);
        QVERIFY(first && second);
        QVERIFY2(second->mapToScene({0, 0}).x() >= first->mapToScene({first->width(), 0}).x(),
                 qPrintable(describe(first) + QStringLiteral(" is not beside ") + describe(second)));
    }

    // A board of 51 currencies walked with Tab from the header: every tile in order, each one
    // wholly on screen with its ring while it has the keys, then out of the board; Shift+Tab walks
    // back the same way.
    void tabReachesEveryTileOfALongBoardInView()
    {
        constexpr int count = 51;
        ProgramShell shell(newSettings(), longBoard(count), QStringLiteral("en"));
        QVERIFY(shell.window);
        QVERIFY(shell.home());
        auto key = [&](Qt::Key k) {
            QTest::keyClick(shell.window, k);
            QTest::qWait(10);
        };
        auto focused = [&] { return shell.window->activeFocusItem(); };
        auto tileNumber = [&]() -> int {
            QQuickItem *item = focused();
            if (!item || item->objectName() != QLatin1String("boardTile"))
                return -1;
            return item->property("symbol").toString().mid(1).toInt();
        };
        for (int step = 0; step < 20 && focused() && focused()->objectName() != QLatin1String("manageCurrencies"); ++step)
            key(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("manageCurrencies"));

        for (int expected = 0; expected < count; ++expected) {
            key(Qt::Key_Tab);
            QVERIFY2(tileNumber() == expected, qPrintable(QStringLiteral("Tab reached %1 instead of tile %2")
                                                              .arg(describe(focused()))
                                                              .arg(expected)));
            QVERIFY2(wholeInView(focused()), qPrintable(QStringLiteral("tile %1 has the keys out of sight: %2")
                                                            .arg(expected)
                                                            .arg(describe(focused()))));
        }
        key(Qt::Key_Tab);
        QCOMPARE(tileNumber(), -1);
        QVERIFY(focused());

        for (int expected = count - 1; expected >= 0; --expected) {
            key(Qt::Key_Backtab);
            QCOMPARE(tileNumber(), expected);
            QVERIFY2(wholeInView(focused()), qPrintable(QStringLiteral("tile %1 has the keys out of sight: %2")
                                                            .arg(expected)
                                                            .arg(describe(focused()))));
        }
        key(Qt::Key_Backtab);
        QCOMPARE(focused()->objectName(), QStringLiteral("manageCurrencies"));
    }

    // On the smallest window, in a left-to-right, a long-worded and a right-to-left language: no
    // figure on a tile is cut (the lines shrink instead), the High and Low lines read label,
    // colon, figure from left to right, and a name cut on the tile is whole on hover and in the
    // tile's accessible name.
    void theTilesKeepEveryDigit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("fa") << "fa";
        QTest::newRow("ar") << "ar";
    }
    void theTilesKeepEveryDigit()
    {
        QFETCH(QString, language);
        ProgramShell shell(newSettings(), longBoard(6), language);
        QVERIFY(shell.window);
        QVERIFY(shell.home());
        const QList<QQuickItem *> tiles = shell.findAll(QStringLiteral("boardTile"));
        QVERIFY(!tiles.isEmpty());
        int lines = 0;
        for (QQuickItem *tile : tiles) {
            for (const char *name : {"priceText", "highLine", "lowLine"}) {
                QQuickItem *line = RootView::findVisible(tile, QLatin1String(name));
                if (!line)
                    continue;
                const QString text = line->property("text").toString();
                QVERIFY2(!line->property("truncated").toBool(), qPrintable(text));
                QVERIFY2(line->property("contentWidth").toReal() <= line->width() + 0.5,
                         qPrintable(QStringLiteral("%1 is %2 wide in %3").arg(text).arg(line->property("contentWidth").toReal()).arg(line->width())));
                if (QLatin1String(name) == QLatin1String("priceText"))
                    continue;
                ++lines;
                const qsizetype colon = text.indexOf(QLatin1Char(':'));
                const qsizetype digit = text.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
                const qsizetype label = text.indexOf(QRegularExpression(QStringLiteral("\\w"), QRegularExpression::UseUnicodePropertiesOption));
                QVERIFY(colon > label && digit > colon);
                const QList<qreal> xs = cursorXs(text, line->property("font").value<QFont>(), {label, colon, digit});
                QVERIFY2(xs.at(0) < xs.at(1) && xs.at(1) < xs.at(2),
                         qPrintable(QStringLiteral("\"%1\" does not read left to right").arg(text)));
                QCOMPARE(line->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
            }
        }
        QVERIFY(lines > 0);

        // The long name: cut on the tile, whole on hover and to a screen reader.
        QQuickItem *first = nullptr;
        for (QQuickItem *tile : tiles) {
            if (tile->property("symbol").toString() == QLatin1String("C00"))
                first = tile;
        }
        QVERIFY(first);
        QVERIFY(RootView::findVisible(first, QStringLiteral("titleText"))->property("truncated").toBool());
        QVERIFY(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name).contains(longTitle));
        QTest::mouseMove(shell.window, QPoint(1, 1));
        QTest::mouseMove(shell.window, first->mapToScene({first->width() / 2, first->height() / 2}).toPoint());
        QQmlExpression tip(qmlContext(first), first, QStringLiteral("ToolTip.visible ? ToolTip.text : \"\""));
        QTRY_VERIFY_WITH_TIMEOUT(tip.evaluate().toString().contains(longTitle), 5000);
    }

    // The drawer with both of its sections open on the smallest window: the display currency's
    // check boxes sit at the reading start, right beside their labels; every entry's text is whole
    // (wrapped, not cut); the lowest entry, reached by the keys, is scrolled into view above the
    // footer.
    void theDrawerInEveryDirection_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "fa", "ar", "ur", "ps"})
            QTest::newRow(language) << language;
    }
    void theDrawerInEveryDirection()
    {
        QFETCH(QString, language);
        const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
        ProgramShell shell(newSettings(), longBoard(3), language);
        QVERIFY(shell.window);
        QVERIFY(shell.home());
        shell.click(shell.find(QStringLiteral("menuButton")));
        QObject *drawer = shell.popup(QStringLiteral("drawer"));
        QVERIFY(drawer);
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        shell.click(shell.find(QStringLiteral("languageEntry")));
        shell.click(shell.find(QStringLiteral("expandHeader")));
        QList<QQuickItem *> rows;
        QTRY_COMPARE((rows = shell.findAll(QStringLiteral("currencyRow"))).size(), 5);

        for (QQuickItem *row : rows) {
            auto *box = row->property("indicator").value<QQuickItem *>();
            auto *label = row->property("contentItem").value<QQuickItem *>();
            QVERIFY(box && label);
            const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            const QRectF labelRect = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
            const qreal textWidth = label->property("contentWidth").toReal();
            // Where the label's words are painted: at the reading start of the label's box.
            const qreal textStart = rightToLeft ? labelRect.right() - label->property("rightPadding").toReal()
                                                : labelRect.left() + label->property("leftPadding").toReal();
            const qreal gap = rightToLeft ? boxRect.left() - textStart : textStart - boxRect.right();
            const qreal rowStart = row->mapToScene({rightToLeft ? row->width() : 0, 0}).x();
            QVERIFY2(qAbs((rightToLeft ? boxRect.right() : boxRect.left()) - rowStart) < 40,
                     qPrintable(QStringLiteral("the check box is at %1, the row starts at %2").arg(boxRect.x()).arg(rowStart)));
            QVERIFY2(gap >= 0 && gap < 20, qPrintable(QStringLiteral("%1 px between box and label").arg(gap)));
            QVERIFY(textWidth <= label->width());
        }

        const qreal drawerWidth = shell.find(QStringLiteral("aboutUsEntry"))->width();
        for (const char *name : {"aboutUsEntry", "termsEntry", "contactUsEntry", "forgetStoredRatesEntry"}) {
            QQuickItem *entry = shell.find(QLatin1String(name));
            QVERIFY(entry);
            QCOMPARE(entry->width(), drawerWidth);
            int texts = 0;
            for (QQuickItem *text : entry->findChildren<QQuickItem *>()) {
                if (!text->inherits("QQuickText") || text->property("text") != entry->property("text"))
                    continue;
                ++texts;
                QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 0.5
                             && !text->property("truncated").toBool(),
                         qPrintable(text->property("text").toString() + QStringLiteral(" is cut")));
                QVERIFY(text->property("contentHeight").toReal() <= entry->height());
            }
            QCOMPARE(texts, 1);
        }

        QQuickItem *last = shell.find(QStringLiteral("themeEntry"));
        QQuickItem *footer = shell.find(QStringLiteral("versionText"));
        QVERIFY(last && footer);
        last->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY2(wholeInView(last), qPrintable(describe(last)));
        const QRectF lastRect = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        QVERIFY2(lastRect.bottom() <= footer->mapToScene({0, 0}).y(), qPrintable(describe(last)));
    }
};

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktop_window.moc"
