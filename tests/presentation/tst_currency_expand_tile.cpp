#include "core/enum/currency_convertor_type.h"
#include "settled.h"
#include "page_harness.h"

#include <QTest>

// The drawer's display-currency tile: ticking reports the value, unticking reports nothing and
// leaves the row ticked, so one value is always ticked.
class TestCurrencyExpandTile : public QObject
{
    Q_OBJECT

private slots:
    void tickingRules()
    {
        PageHarness view;
        QVERIFY(view.load(QStringLiteral("import QtQuick\nimport Kelvo\n"
                                         "CurrencyExpandTile {\n"
                                         "  property var reported: []\n"
                                         "  width: 320; title: \"Show currencies by\"; selected: CurrencyConvertorType.Dollar\n"
                                         "  onChosen: type => reported = reported.concat([type])\n}"),
                          {}, true));
        QQuickItem *tile = view.item();
        QVERIFY(view.findVisible(QStringLiteral("currencyRow")).isEmpty());
        view.click(view.find(QStringLiteral("expandHeader")));
        QList<QQuickItem *> rows;
        QTRY_COMPARE((rows = view.findVisible(QStringLiteral("currencyRow"))).size(), 5);
        QCOMPARE(rows.at(4)->property("checked").toBool(), true); // dollar, the last of the five

        // Unticking the ticked row: nothing reported, still ticked.
        view.click(rows.at(4));
        QVERIFY(settled(&view.window()));
        QCOMPARE(tile->property("reported").toList().size(), 0);
        QCOMPARE(rows.at(4)->property("checked").toBool(), true);

        // Ticking another: reported; it is ticked once the caller chooses it.
        view.click(rows.at(0));
        QCOMPARE(tile->property("reported").toList(), QVariantList{int(CurrencyConvertorType::Kelvo)});
        QCOMPARE(rows.at(0)->property("checked").toBool(), false);
        tile->setProperty("selected", int(CurrencyConvertorType::Kelvo));
        QCOMPARE(rows.at(0)->property("checked").toBool(), true);
        QCOMPARE(rows.at(4)->property("checked").toBool(), false);
    }
};

QTEST_MAIN(TestCurrencyExpandTile)
#include "tst_currency_expand_tile.moc"
