// The shell through the real root view: the splash, the home page with its tabs and drawer, the
// legal pages, and the lifetimes of the controllers that routes make.

#include "settled.h"
#include "page_harness.h"
#include "program_fixture.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/currency_calculator_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/splash_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/package_info.h"
#include "presentation/widgets/common/snack_bar_service.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A controller of a tool-like route: made at the page's first lookup, gone with the route.
class ProbeController : public QObject
{
    Q_OBJECT
};

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

    struct Shell : ProgramFixture
    {
        explicit Shell(const QString &settingsPath, const QString &language = QStringLiteral("en"))
            : ProgramFixture(settingsPath, setup(language))
        {
        }

        bool home()
        {
            navigator->push(QStringLiteral("/"));
            return QTest::qWaitFor([this] { return navigator->currentRoute() == QLatin1String("/home_page"); }, 3000)
                && QTest::qWaitFor([this] { return find("homePage") != nullptr; }, 3000);
        }
        // Pages, tabs and delegates are found in the visual tree; the drawer's content too, in the
        // window's overlay.
        QQuickItem *find(const QString &name) const
        {
            QQuickItem *visible = ProgramFixture::find(name);
            return visible ? visible : ProgramFixture::findAnywhere(name);
        }
        QQuickItem *findAnywhere(const QString &name) const { return find(name); }
        void click(QQuickItem *item)
        {
            QVERIFY2(item, "nothing to click");
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            // A click often changes the layout (a tab, the drawer); let it settle before the next.
            QVERIFY(settled(window));
        }
        QObject *drawer() const
        {
            for (QObject *object : window->findChildren<QObject *>()) {
                if (object->objectName() == QLatin1String("drawer"))
                    return object;
            }
            return nullptr;
        }
        void openDrawer()
        {
            // Whatever the last click changed (a new language turns the bar round, the drawer
            // slides shut) is laid out before the menu button is clicked.
            QVERIFY(settled(window));
            QTRY_VERIFY_WITH_TIMEOUT(!drawer() || drawer()->property("position").toDouble() < 0.01, 10000);
            click(find(QStringLiteral("menuButton")));
            QTRY_VERIFY_WITH_TIMEOUT(drawer() && drawer()->property("position").toDouble() > 0.99, 10000);
        }

        // Clicks an entry of the open drawer that closes it, and returns once the drawer has slid
        // shut and gone from the window: until it has gone, a modal drawer takes the next key or
        // click itself, whatever lies under it, even at the end of its slide.
        bool clickClosingEntry(const QString &entry)
        {
            QSignalSpy closed(drawer(), SIGNAL(closed()));
            click(findAnywhere(entry));
            return QTest::qWaitFor(
                [this, &closed] { return closed.count() > 0 && drawer()->property("position").toDouble() < 0.01; }, 10000);
        }

    private:
        // The program's routes and one more, a probe page whose binding makes a controller of its
        // own; the splash a little longer, so that a test can see it.
        static ProgramSetup setup(const QString &language)
        {
            ProgramSetup setup = ProgramSetup::inLanguage(language);
            setup.routes.append({QStringLiteral("/probe"), QUrl(QStringLiteral("qrc:/qt/qml/Kelvo/pages/legal/AboutUsPage.qml")),
                                 [](RouteScope &scope, RouteContext &) { scope.lazyPut<ProbeController>([] { return new ProbeController; }); },
                                 [](RouteScope &scope, RouteContext &context) {
                                     // Made by the binding above; finding it here is what a real route does.
                                     Q_UNUSED(scope.find<ProbeController>());
                                     return QVariantMap{{QStringLiteral("appController"), QVariant::fromValue(&context.appController)},
                                                        {QStringLiteral("navigator"), QVariant::fromValue(&context.navigator)}};
                                 }});
            setup.contactEmail = QStringLiteral("desk@example.com");
            setup.splashDelay = std::chrono::milliseconds(100);
            return setup;
        }
    };

    QTemporaryDir _dir;
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    void theSplashGivesWayToTheHomePageForGood()
    {
        Shell shell(newSettings());
        QVERIFY(shell.window);
        shell.navigator->push(QStringLiteral("/"));
        QCOMPARE(shell.navigator->currentRoute(), QStringLiteral("/"));
        QPointer<SplashPageController> splash = shell.navigator->currentScope()->find<SplashPageController>();
        QVERIFY(splash);
        QTRY_COMPARE(shell.navigator->currentRoute(), QStringLiteral("/home_page"));
        QCOMPARE(shell.navigator->depth(), 1);
        QTRY_VERIFY(splash.isNull());
        // The home page opens on the board and cannot go back to the splash.
        QTRY_VERIFY(shell.find(QStringLiteral("boardTab")));
        QVERIFY(!shell.navigator->back());
        QTest::keyClick(shell.window, Qt::Key_Escape);
        QCOMPARE(shell.navigator->currentRoute(), QStringLiteral("/home_page"));
    }

    void routeControllersLiveAsLongAsTheirRoute()
    {
        Shell shell(newSettings());
        QVERIFY(shell.home());
        RouteScope *homeScope = shell.navigator->currentScope();
        QPointer<HomePageController> home = homeScope->find<HomePageController>();
        QPointer<CurrencyBoardPageController> board = homeScope->find<CurrencyBoardPageController>();
        // Building the home page made every tab's controller at once, and the chart's.
        QVERIFY(homeScope->isMade<CurrencyCalculatorPageController>());
        QVERIFY(homeScope->isMade<CurrencyChartBottomSheetController>());
        QPointer<CurrencyCalculatorPageController> calculator = homeScope->find<CurrencyCalculatorPageController>();
        QPointer<CurrencyChartBottomSheetController> chart = homeScope->find<CurrencyChartBottomSheetController>();
        QVERIFY(home && board && calculator && chart);

        shell.navigator->push(QStringLiteral("/probe"));
        QPointer<ProbeController> first = shell.navigator->currentScope()->find<ProbeController>();
        QVERIFY(first);
        QVERIFY(shell.navigator->back());
        QTRY_VERIFY(first.isNull());
        // A fresh controller on the next visit; the home route's controllers stayed.
        shell.navigator->push(QStringLiteral("/probe"));
        QPointer<ProbeController> second = shell.navigator->currentScope()->find<ProbeController>();
        QVERIFY(second);
        QVERIFY(shell.navigator->back());
        QTRY_VERIFY(second.isNull());
        QVERIFY(home && board && calculator && chart);
        QCOMPARE(shell.navigator->currentScope()->find<CurrencyCalculatorPageController>(), calculator.data());
    }

    void aTabIsBuiltAfreshFromTheSameControllers()
    {
        // Tabs are built asynchronously, their delegates before they have a parent: no binding
        // may fail on the way (the profit chips' centring once did, for every chip).
        QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError")));
        Shell shell(newSettings());
        QVERIFY(shell.home());
        CurrencyBoardPageController *board = shell.navigator->currentScope()->find<CurrencyBoardPageController>();
        QPointer<QQuickItem> firstBoardView = shell.find(QStringLiteral("boardTab"));
        QVERIFY(firstBoardView);

        shell.click(shell.find(QStringLiteral("tab0")));
        QTRY_VERIFY(shell.find(QStringLiteral("calculatorTab")));
        QTRY_VERIFY(firstBoardView.isNull());
        shell.click(shell.find(QStringLiteral("tab1")));
        QTRY_VERIFY(shell.find(QStringLiteral("boardTab")));
        QPointer<QQuickItem> secondBoardView = shell.find(QStringLiteral("boardTab"));
        shell.click(shell.find(QStringLiteral("tab1")));
        QTRY_VERIFY(secondBoardView.isNull());
        QTRY_VERIFY(shell.find(QStringLiteral("boardTab")));
        QCOMPARE(shell.find(QStringLiteral("boardTab"))->property("controller").value<QObject *>(), board);

        // The keyboard does the same.
        QTest::keyClick(shell.window, Qt::Key_3, Qt::ControlModifier);
        QTRY_VERIFY(shell.find(QStringLiteral("toolsTab")));
    }

    void theAppBarRunsFromTheReadingStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("titleOnTheLeft");
        QTest::newRow("English") << "en" << true;
        QTest::newRow("German") << "de" << true;
        QTest::newRow("Persian") << "fa" << false;
        QTest::newRow("Pashto") << "ps" << false;
        QTest::newRow("no language yet") << "" << true;
    }
    void theAppBarRunsFromTheReadingStart()
    {
        QFETCH(QString, language);
        QFETCH(bool, titleOnTheLeft);
        const QString settings = newSettings();
        if (language.isEmpty()) {
            QSettings(settings, QSettings::IniFormat).setValue(KelvoAppController::appLocaleKey, QString());
        }
        Shell shell(settings, language);
        QVERIFY(shell.home());
        QQuickItem *menu = shell.find(QStringLiteral("menuButton"));
        QQuickItem *brand = shell.find(QStringLiteral("brandMark"));
        QVERIFY(menu && brand);
        const auto menuX = [menu] { return menu->mapToScene({0, 0}).x(); };
        const auto brandX = [brand] { return brand->mapToScene({0, 0}).x(); };
        // The title's half and the button's half of the bar.
        const auto onTheLeft = [&shell](double x) { return x < shell.window->width() / 2; };
        const auto titleSits = [&](bool left) { return onTheLeft(brandX()) == left && onTheLeft(menuX()) == !left; };
        const auto where = [&] {
            return QStringLiteral("brand %1 menu %2 locale '%3'").arg(brandX()).arg(menuX()).arg(shell.app->locale());
        };
        // Laid out once the window has polished the row.
        QTRY_VERIFY2(titleSits(titleOnTheLeft), qPrintable(where()));

        // Switched live to a language of the other direction, and back.
        shell.app->changeLocale(titleOnTheLeft ? QStringLiteral("fa") : QStringLiteral("de"));
        QTRY_VERIFY2(titleSits(!titleOnTheLeft), qPrintable(where()));
        shell.app->changeLocale(language.isEmpty() ? QStringLiteral("en") : language);
        QTRY_VERIFY2(titleSits(titleOnTheLeft), qPrintable(where()));
    }

    void choosingPersianInTheDrawer()
    {
        const QString settings = newSettings();
        {
            Shell shell(settings);
            QVERIFY(shell.home());
            shell.openDrawer();
            shell.click(shell.findAnywhere(QStringLiteral("languageEntry")));
            QQuickItem *fa = nullptr;
            QTRY_VERIFY((fa = shell.findAnywhere(QStringLiteral("language_fa"))) && fa->isVisible());
            shell.click(fa);
            QTRY_VERIFY(shell.drawer()->property("position").toDouble() < 0.01);
            QCOMPARE(shell.app->locale(), QStringLiteral("fa"));
            QCOMPARE(shell.preferences.value(KelvoAppController::appLocaleKey).toString(), QStringLiteral("fa"));
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
            // The app bar's title too, which the tab handed over in English.
            QObject *title = shell.find(QStringLiteral("titleLoader"))->property("item").value<QObject *>();
            QVERIFY(title);
            QCOMPARE(title->property("text").toString(), QString::fromUtf8("کلوو"));
            shell.openDrawer();
            QVERIFY(shell.findAnywhere(QStringLiteral("language_fa"))->property("selected").toBool());
            QVERIFY(!shell.findAnywhere(QStringLiteral("language_en"))->property("selected").toBool());
        }
        // The next start keeps it.
        Shell restarted(settings, QString());
        restarted.app->onInit();
        QCOMPARE(restarted.app->locale(), QStringLiteral("fa"));
    }

    void theThemeEntryTogglesWhereverItIsClicked()
    {
        Shell shell(newSettings());
        QVERIFY(shell.home());
        shell.openDrawer();
        QQuickItem *title = shell.findAnywhere(QStringLiteral("themeTitle"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Light Mode"));
        // With the counter display closed, the entry lies above the drawer's fold at 700 px.
        const auto bottom = [&] { return title->mapToScene(QPointF(0, title->height())).y(); };
        QVERIFY(settled(shell.window));
        QTRY_VERIFY(bottom() <= shell.window->height());
        shell.click(title);
        QTRY_COMPARE(shell.app->themeMode(), KelvoAppController::ThemeMode::Dark);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Dark Mode"));
        QVERIFY(shell.findAnywhere(QStringLiteral("themeSwitch"))->property("value").toBool());
        shell.click(shell.findAnywhere(QStringLiteral("themeSwitch")));
        QTRY_COMPARE(shell.app->themeMode(), KelvoAppController::ThemeMode::Light);
        QCOMPARE(shell.preferences.value(KelvoAppController::themeModeKey).toString(), QStringLiteral("light"));
    }

    void theVersionStopsAtItsFirstDash_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pre-release") << "1.2.3-beta" << "1.2.3";
        QTest::newRow("two dashes") << "1.2.3-rc-1" << "1.2.3";
        QTest::newRow("plain") << "1.0.0" << "1.0.0";
    }
    void theVersionStopsAtItsFirstDash()
    {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        PackageInfo info;
        info.version = version;
        QCOMPARE(info.shortVersion(), shown);
    }

    void backFromALegalPageReturnsToTheTabThatWasShown()
    {
        Shell shell(newSettings());
        QVERIFY(shell.home());
        shell.click(shell.find(QStringLiteral("tab0")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("calculatorTab")), 10000);
        shell.openDrawer();
        QVERIFY(shell.clickClosingEntry(QStringLiteral("aboutUsEntry")));
        QTRY_COMPARE_WITH_TIMEOUT(shell.navigator->currentRoute(), QStringLiteral("/about_us_page"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("aboutUsPage")), 10000);
        QTest::keyClick(shell.window, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(shell.navigator->currentRoute(), QStringLiteral("/home_page"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("calculatorTab")), 10000);
        QVERIFY(shell.drawer()->property("position").toDouble() < 0.01);
        // The back button does the same.
        shell.openDrawer();
        QVERIFY(shell.clickClosingEntry(QStringLiteral("contactUsEntry")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("contactUsPage")), 10000);
        // The contact page shows the configured address; the web entry, with none configured, is off.
        QVERIFY(shell.find(QStringLiteral("emailEntry"))->isEnabled());
        QVERIFY(!shell.find(QStringLiteral("websiteEntry"))->isEnabled());
        shell.click(shell.find(QStringLiteral("backButton")));
        QTRY_COMPARE_WITH_TIMEOUT(shell.navigator->currentRoute(), QStringLiteral("/home_page"), 10000);
    }

    // The notification overlay is not made with the window, but once the home page has been
    // drawn, before any notification needs it; it still comes in with its entrance rather than
    // at once, and a second notification finds it made.
    void theNotificationOverlayIsMadeOnceTheHomePageIsDrawn()
    {
        Shell shell(newSettings());
        QQuickItem *overlay = shell.findAnywhere(QStringLiteral("snackBarLoader"));
        QVERIFY(overlay);
        QCOMPARE(overlay->property("source").toUrl(), QUrl());
        QVERIFY(shell.home());
        QTRY_COMPARE_WITH_TIMEOUT(overlay->property("progress").toDouble(), 1.0, 20000);
        QQuickItem *card = shell.findAnywhere(QStringLiteral("snackBarCard"));
        QVERIFY(card);
        QCOMPARE(card->opacity(), 0.0);

        shell.ui.notifier().showSnackBar(QStringLiteral("Connection timed out"));
        QTRY_VERIFY(card->opacity() > 0);
        QVERIFY2(card->opacity() < 1, "the card came in at once, without its entrance");
        QTRY_COMPARE_WITH_TIMEOUT(card->opacity(), 1.0, 5000);
        QCOMPARE(shell.find(QStringLiteral("snackBarMessage"))->property("text").toString(),
                 QStringLiteral("\u200fConnection timed out"));
        // Sixteen pixels inside the card on every side, in a window whose tokens are scaled.
        QCOMPARE(shell.ui.dimens().spaceL(), 19.0);
        QQuickItem *content = shell.find(QStringLiteral("snackBarMessage"))->parentItem();
        QCOMPARE(content->x(), 16.0);
        QCOMPARE(content->y(), 16.0);
        QCOMPARE(card->width() - content->x() - content->width(), 16.0);
        QCOMPARE(card->height() - content->y() - content->height(), 16.0);

        shell.ui.snackBar().dismiss();
        QTRY_COMPARE_WITH_TIMEOUT(card->opacity(), 0.0, 5000);
        shell.ui.notifier().showSnackBar(QStringLiteral("Server error"));
        QCOMPARE(shell.find(QStringLiteral("snackBarCard")), card);
        QTRY_COMPARE_WITH_TIMEOUT(shell.find(QStringLiteral("snackBarMessage"))->property("text").toString(),
                                  QStringLiteral("\u200fServer error"), 5000);
    }

    // A notification before the home page (the first-run language request failing on the
    // splash) makes the overlay itself, and still plays its entrance.
    void aNotificationBeforeTheHomePageMakesTheOverlay()
    {
        Shell shell(newSettings());
        QVERIFY(!shell.findAnywhere(QStringLiteral("snackBarCard")));
        shell.ui.notifier().showSnackBar(QStringLiteral("No connection"));
        QTRY_VERIFY_WITH_TIMEOUT(shell.findAnywhere(QStringLiteral("snackBarCard")), 20000);
        QQuickItem *card = shell.findAnywhere(QStringLiteral("snackBarCard"));
        QVERIFY2(card->opacity() < 1, "the card came in at once, without its entrance");
        QTRY_COMPARE_WITH_TIMEOUT(card->opacity(), 1.0, 5000);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
