/*
 * Tests the dimension table and the store that applies it. expectedColumns lists every token with
 * its default value and its value for windows 481 or more wide. token() reads a field by name
 * through AppDimens::tokens(). The slots check that every token appears in the table, that
 * scaledFor gives the expected columns, which device class each width maps to, and how the store
 * scales: from the defaults, on demand or after a window's first frame, and not at all for a
 * missing window. init() gives each slot a fresh store, so no scaling carries over between slots.
 */
#include "presentation/theme/app_dimens.h"
#include "presentation/theme/app_dimens_store.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <map>
#include <string>


namespace {

// The default column and the column for windows 481 and more wide, token by token.
const std::map<std::string, std::pair<double, double>> &expectedColumns()
{
    // The second value of each pair is what both scaledFor(481) and scaledFor(1024) must give.
    // Pairs with equal values, such as 2 and 2, are tokens that do not grow.
    static const std::map<std::string, std::pair<double, double>> columns{
        {"space3xs", {2, 2}}, {"space2xs", {4, 4}}, {"spaceXs", {6, 7}}, {"spaceS", {8, 9}},
        {"spaceM", {12, 14}}, {"spaceL", {16, 19}}, {"spaceXl", {20, 24}}, {"space2xl", {24, 28}},
        {"space3xl", {32, 38}}, {"space4xl", {36, 43}}, {"space5xl", {44, 52}}, {"space6xl", {60, 72}},
        {"fontXs", {12, 14}}, {"fontS", {14, 16}}, {"fontM", {16, 19}}, {"fontL", {18, 21}},
        {"fontXl", {20, 24}}, {"font2xl", {24, 28}}, {"font3xl", {28, 33}}, {"font4xl", {32, 38}},
        {"font5xl", {36, 43}}, {"font6xl", {44, 52}}, {"font7xl", {70, 84}},
        {"iconS", {18, 21}}, {"iconM", {24, 28}}, {"iconL", {30, 36}},
        {"controlHeight", {50, 60}}, {"progressStroke", {3, 3}}, {"borderThin", {1, 1}},
        {"shadowOffset", {4, 4}}, {"placeholderBarWidth", {60, 72}},
        {"binPlaceholderHeight", {250, 300}}, {"ibanPlaceholderHeight", {250, 300}},
        {"vatPlaceholderHeight", {250, 300}}, {"swiftPlaceholderHeight", {230, 276}},
        {"letterBannerHeight", {150, 180}},
    };
    return columns;
}

double token(const AppDimens &dimens, const char *name)
{
    // Token::field is a pointer to a member of AppDimens, so dimens.*t.field reads that token's
    // value from the given table.
    for (const AppDimens::Token &t : AppDimens::tokens()) {
        if (t.name == name)
            return dimens.*t.field;
    }
    // qFatal ends the test process, so a misspelled name stops the run rather than comparing some
    // unrelated value.
    qFatal("no token named %s", name);
}

} // namespace

class TestAppDimens : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppDimensStore> _store;

private slots:
    void init() { _store = std::make_unique<AppDimensStore>(nullptr); }

    void tableHasEveryTokenOnce()
    {
        // A token missing from the table fails with the token's name as the message.
        QCOMPARE(AppDimens::tokens().size(), expectedColumns().size());
        for (const AppDimens::Token &t : AppDimens::tokens())
            QVERIFY2(expectedColumns().count(std::string(t.name)) == 1, t.name.data());
    }

    void defaultsAndWideWindowColumn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("defaultValue");
        QTest::addColumn<double>("scaledValue");
        for (const auto &[name, values] : expectedColumns())
            QTest::newRow(name.c_str()) << QString::fromStdString(name) << values.first << values.second;
    }
    void defaultsAndWideWindowColumn()
    {
        QFETCH(QString, name);
        QFETCH(double, defaultValue);
        QFETCH(double, scaledValue);
        const QByteArray key = name.toLatin1();
        // Each token is checked at the defaults, at a wide window and at 481, the narrowest width
        // expected to give the wide column.
        QCOMPARE(token(AppDimens{}, key.constData()), defaultValue);
        QCOMPARE(token(AppDimens::scaledFor(1024), key.constData()), scaledValue);
        QCOMPARE(token(AppDimens::scaledFor(481), key.constData()), scaledValue);
    }

    void widthClasses_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<DeviceType>("type");
        QTest::addColumn<double>("spaceL");
        QTest::addColumn<double>("fontM");
        QTest::addColumn<double>("spaceXl");
        QTest::addColumn<double>("borderThin");
        QTest::addColumn<double>("space3xs");

        // The columns after the device type are the expected scaled spaceL, fontM, spaceXl,
        // borderThin and space3xs. By this data, widths between the classes, such as 390.5, 391,
        // 480.5 and 768.5, map to LargeTablet and its larger values.
        QTest::newRow("350 small phone") << 350.0 << DeviceType::SmallPhone << 12.0 << 12.0 << 16.0 << 0.0 << 1.0;
        QTest::newRow("359.9 small phone") << 359.9 << DeviceType::SmallPhone << 12.0 << 12.0 << 16.0 << 0.0 << 1.0;
        QTest::newRow("360 medium phone") << 360.0 << DeviceType::MediumPhone << 15.0 << 15.0 << 19.0 << 0.0 << 1.0;
        QTest::newRow("390 medium phone") << 390.0 << DeviceType::MediumPhone << 15.0 << 15.0 << 19.0 << 0.0 << 1.0;
        QTest::newRow("390.5 gap") << 390.5 << DeviceType::LargeTablet << 24.0 << 24.0 << 30.0 << 1.0 << 3.0;
        QTest::newRow("391 gap") << 391.0 << DeviceType::LargeTablet << 24.0 << 24.0 << 30.0 << 1.0 << 3.0;
        QTest::newRow("400 large phone") << 400.0 << DeviceType::LargePhone << 16.0 << 16.0 << 20.0 << 1.0 << 2.0;
        QTest::newRow("480 large phone") << 480.0 << DeviceType::LargePhone << 16.0 << 16.0 << 20.0 << 1.0 << 2.0;
        QTest::newRow("480.5 gap") << 480.5 << DeviceType::LargeTablet << 24.0 << 24.0 << 30.0 << 1.0 << 3.0;
        QTest::newRow("481 tablet") << 481.0 << DeviceType::Tablet << 19.0 << 19.0 << 24.0 << 1.0 << 2.0;
        QTest::newRow("768 tablet") << 768.0 << DeviceType::Tablet << 19.0 << 19.0 << 24.0 << 1.0 << 2.0;
        QTest::newRow("768.5 gap") << 768.5 << DeviceType::LargeTablet << 24.0 << 24.0 << 30.0 << 1.0 << 3.0;
        QTest::newRow("769 tablet") << 769.0 << DeviceType::Tablet << 19.0 << 19.0 << 24.0 << 1.0 << 2.0;
        QTest::newRow("1024 tablet") << 1024.0 << DeviceType::Tablet << 19.0 << 19.0 << 24.0 << 1.0 << 2.0;
    }
    void widthClasses()
    {
        QFETCH(double, width);
        QFETCH(DeviceType, type);
        QCOMPARE(AppDimens::deviceTypeFor(width), type);

        const AppDimens scaled = AppDimens::scaledFor(width);
        QTEST(scaled.spaceL, "spaceL");
        QTEST(scaled.fontM, "fontM");
        QTEST(scaled.spaceXl, "spaceXl");
        QTEST(scaled.borderThin, "borderThin");
        QTEST(scaled.space3xs, "space3xs");
        // Every value is a whole number, rounded down.
        for (const AppDimens::Token &t : AppDimens::tokens())
            QCOMPARE(scaled.*t.field, std::floor(scaled.*t.field));
    }

    void storeScalesOnceFromTheDefaults()
    {
        AppDimensStore *store = _store.get();
        QSignalSpy changed(store, &AppDimensStore::changed);
        QVERIFY(!store->currentDeviceType().has_value());
        QCOMPARE(store->currentDeviceTypeText(), QString());
        QCOMPARE(store->spaceL(), 16.0);

        // Calling twice with the same size emits changed each time.
        store->initAppDimen(QSizeF(1024, 700));
        store->initAppDimen(QSizeF(1024, 700));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(store->spaceL(), 19.0); // not 22: each run starts from the defaults
        QCOMPARE(store->fontM(), 19.0);
        QCOMPARE(store->current(), AppDimens::scaledFor(1024));
        QCOMPARE(store->currentDeviceTypeText(), QStringLiteral("DeviceType.tablet"));
        QVERIFY(store->isTablet());

        // A 400-wide window is a large phone, whose values equal the defaults, so the whole table
        // compares equal to AppDimens{}.
        store->initAppDimen(QSizeF(400, 700));
        QCOMPARE(store->current(), AppDimens{});
        QCOMPARE(store->currentDeviceTypeText(), QStringLiteral("DeviceType.largePhone"));
        QVERIFY(!store->isTablet());
    }

    void scalesOnceAfterTheFirstFrame()
    {
        AppDimensStore *store = _store.get();
        QQuickWindow window;
        window.resize(1024, 700);
        // Scaling waits for the window's first drawn frame. Processing events before show() must
        // not apply it.
        store->initAppDimenAfterNextFrame(&window);
        QCoreApplication::processEvents();
        QCOMPARE(store->spaceL(), 16.0); // nothing drawn yet: still the defaults

        QSignalSpy changed(store, &AppDimensStore::changed);
        window.show();
        // QTRY_COMPARE keeps the event loop running until the first frame has been drawn and
        // changed has fired once.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(store->spaceL(), 19.0);
        QCOMPARE(store->currentDeviceTypeText(), QStringLiteral("DeviceType.tablet"));

        // Later frames, even at another size, leave the table alone.
        window.resize(400, 700);
        window.update();
        // A fixed wait rather than QTRY, since the check here is that no second change arrives.
        QTest::qWait(200);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store->spaceL(), 19.0);
    }

    void storeIgnoresAMissingWindow()
    {
        AppDimensStore *store = _store.get();
        QSignalSpy changed(store, &AppDimensStore::changed);
        // The warning must be emitted or the test fails. A null window must leave the table at its
        // defaults and emit no change.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no window to measure"));
        // The cast selects the overload that takes a QWindow pointer.
        store->initAppDimen(static_cast<QWindow *>(nullptr));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(store->current(), AppDimens{});
    }
};

// QTEST_MAIN creates the application object and runs every private slot, calling init() before
// each one.
QTEST_MAIN(TestAppDimens)
#include "tst_app_dimens.moc"
