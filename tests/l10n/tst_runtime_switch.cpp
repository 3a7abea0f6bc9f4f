/*
 * Checks that switching the language at run time through AppTranslator retranslates a view that is
 * already loaded in a QML engine. It also checks that the switch mirrors the view for
 * right-to-left languages and updates the application's layout direction and the texts
 * AppLocalizations gives to C++. A data-driven test checks that Qt's own button text follows the
 * language only where Qt has a catalogue, while the direction follows the language in every case.
 * The last test checks that loading an absent locale picks a language from a list of system
 * languages.
 */
#include "l10n/app_localizations.h"
#include "l10n/app_translator.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A stand-in for the root view: a translated text, and a box anchored to the left edge that
// mirroring moves to the right edge.
const QByteArray viewSource = R"(
import QtQuick
Item {
    required property QtObject translator
    width: 200
    height: 100
    LayoutMirroring.enabled: translator.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Text { objectName: "title"; text: qsTrId("appTitle") }
    Item { objectName: "box"; width: 20; height: 10; anchors.left: parent.left }
}
)";

} // namespace

class TestRuntimeSwitch : public QObject
{
    Q_OBJECT

private slots:
    void switchesTextsAndDirectionOfALoadedView();
    void qtControlsFollowWhereQtShipsTheLanguage_data();
    void qtControlsFollowWhereQtShipsTheLanguage();
    void absentLocaleUsesTheSystemsBestMatch();
};

void TestRuntimeSwitch::switchesTextsAndDirectionOfALoadedView()
{
    AppTranslator translator;
    QQmlApplicationEngine engine;
    translator.setEngine(&engine);
    translator.load(AppLocale("en"));

    // The view declares a required translator property, so without this setting the view is not
    // created and rootObjects stays empty.
    engine.setInitialProperties({{"translator", QVariant::fromValue<QObject *>(&translator)}});
    engine.loadData(viewSource);
    QCOMPARE(engine.rootObjects().size(), 1);
    QObject *root = engine.rootObjects().first();
    auto *title = root->findChild<QObject *>("title");
    auto *box = root->findChild<QQuickItem *>("box");
    QVERIFY(title && box);
    // The spy starts after the first "en" load, so it counts only the switches made below.
    QSignalSpy changed(&translator, &AppTranslator::languageChanged);

    QCOMPARE(title->property("text").toString(), "KELVO");
    QCOMPARE(box->x(), 0.0);

    translator.load(AppLocale("fa"));
    QCOMPARE(title->property("text").toString(), u"کلوو"_s);
    // The root is 200 wide and the box 20 wide, so once mirrored its left anchor lands at 200 - 20
    // = 180.
    QCOMPARE(box->x(), 180.0);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(AppLocalizations::of().check(), u"برسی"_s);

    translator.load(AppLocale("en"));
    QCOMPARE(title->property("text").toString(), "KELVO");
    QCOMPARE(box->x(), 0.0);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(AppLocalizations::of().check(), "Check");

    // Loading the language already shown changes nothing.
    translator.load(AppLocale("en", "GB"));
    // Two signals: the switch to fa and the one back to en; en-GB adds none.
    QCOMPARE(changed.count(), 2);
}

void TestRuntimeSwitch::qtControlsFollowWhereQtShipsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("fa") << "fa" << u"تأیید"_s << Qt::RightToLeft;
    QTest::newRow("de") << "de" << "OK" << Qt::LeftToRight;
    // Qt has no Urdu catalogue: its buttons stay English while the layout still mirrors.
    QTest::newRow("ur") << "ur" << "OK" << Qt::RightToLeft;
    QTest::newRow("en") << "en" << "OK" << Qt::LeftToRight;
}

void TestRuntimeSwitch::qtControlsFollowWhereQtShipsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, ok);
    QFETCH(Qt::LayoutDirection, direction);
    AppTranslator translator;
    translator.load(AppLocale(language));
    // Qt's standard buttons are translated under the QPlatformTheme context, so this reads whether
    // a Qt catalogue for the language was installed.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), ok);
    QCOMPARE(translator.layoutDirection(), direction);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

void TestRuntimeSwitch::absentLocaleUsesTheSystemsBestMatch()
{
    AppTranslator translator;
    // he-IL comes first in the list, yet the expected pick is tr, so the first listed language the
    // program offers wins, not simply the first listed.
    translator.load(AppLocale(), {"he-IL", "tr-TR"});
    QCOMPARE(translator.languageCode(), "tr");
    QCOMPARE(AppLocalizations::of().high(), u"Yüksek"_s);
}

QTEST_MAIN(TestRuntimeSwitch)
#include "tst_runtime_switch.moc"
