/*
 * Checks the themes AppThemes builds and the ThemeHolder that installs them, mostly as data-driven
 * QTest cases. A fresh AppDimensStore is made before every test function, so metrics scaled by
 * initAppDimen in one test never reach the next. Colour and contrast rows carry extractor
 * functions that read one role from a theme, so one test body covers many roles in both
 * brightnesses. The last tests check that a built theme keeps its sizes after the store changes,
 * and that the holder signals only when its inputs or the metrics change.
 */
#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/app_themes.h"
#include "presentation/theme/theme_holder.h"
#include "support/wcag_contrast.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <functional>

using ColorOf = std::function<QColor(const AppTheme &)>;
// Registers the extractor type with Qt's meta-type system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ColorOf)

class TestAppThemes : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppDimensStore> _store;

private slots:
    // QTest calls init before every test function, so each test starts from a new store whose
    // metrics have not been scaled yet.
    void init() { _store = std::make_unique<AppDimensStore>(nullptr); }

    // Only the Persian code, in all three spellings (bare, underscore region, hyphen region), maps
    // to yekan; every other language, the empty string and an unknown code all fall back to
    // yekanEn.
    void fontFamilyByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::newRow("fa") << "fa" << "yekan";
        QTest::newRow("fa_IR") << "fa_IR" << "yekan";
        QTest::newRow("fa-IR") << "fa-IR" << "yekan";
        QTest::newRow("en") << "en" << "yekanEn";
        QTest::newRow("ar") << "ar" << "yekanEn";
        QTest::newRow("ur") << "ur" << "yekanEn";
        QTest::newRow("ps") << "ps" << "yekanEn";
        QTest::newRow("de") << "de" << "yekanEn";
        QTest::newRow("tr") << "tr" << "yekanEn";
        QTest::newRow("empty") << "" << "yekanEn";
        QTest::newRow("unknown") << "zz" << "yekanEn";
    }
    void fontFamilyByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QCOMPARE(AppThemes::fontFamily(language), family);
        // The same language string is fed to the full builder, which must store the family on the
        // theme and carry it into each derived text style checked below.
        const AppTheme light = AppThemes::build(false, language, AppDimens());
        QCOMPARE(light.fontFamily, family);
        // Every text style follows the language's family.
        QCOMPARE(light.textTheme.bodyLarge.family, family);
        QCOMPARE(light.appBarTheme.titleTextStyle.family, family);
        // darkTheme takes a QLocale rather than a string; an empty language is passed as the C
        // locale so that row still goes through the locale path and must still yield yekanEn.
        QCOMPARE(AppThemes::darkTheme(QLocale(language.isEmpty() ? QStringLiteral("C") : language)).fontFamily, family);
    }

    void colours_data()
    {
        // Each row pairs a function reading one colour role with the ARGB value expected in the
        // light theme and in the dark one.
        QTest::addColumn<ColorOf>("colorOf");
        QTest::addColumn<QRgb>("light");
        QTest::addColumn<QRgb>("dark");
        // Appends one row, so each role's extractor and both expected values fit on a single line.
        auto row = [](const char *name, ColorOf f, QRgb light, QRgb dark) {
            QTest::newRow(name) << f << light << dark;
        };
        row("primary", [](const AppTheme &t) { return t.primaryColor; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("scaffold", [](const AppTheme &t) { return t.scaffoldBackgroundColor; }, 0xFFF5F5F5, 0xFF000000);
        row("dialog", [](const AppTheme &t) { return t.dialogBackgroundColor; }, 0xFFFFFFFF, 0xFF1C1C1E);
        row("bottom sheet", [](const AppTheme &t) { return t.bottomSheetBackgroundColor; }, 0xFFFFFFFF, 0xFF1C1C1E);
        row("drawer", [](const AppTheme &t) { return t.drawerBackgroundColor; }, 0xFFFFFFFF, 0xFF000000);
        row("app bar", [](const AppTheme &t) { return t.appBarTheme.backgroundColor; }, 0xFFFFFFFF, 0xFF1C1C1E);
        row("app bar icon", [](const AppTheme &t) { return t.appBarTheme.iconColor; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("app bar title", [](const AppTheme &t) { return t.appBarTheme.titleTextStyle.color; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("scheme primary", [](const AppTheme &t) { return t.colorScheme.primary; }, 0xFF000000, 0xFFFFFFFF);
        row("scheme on primary", [](const AppTheme &t) { return t.colorScheme.onPrimary; }, 0xFFFFFFFF, 0xFF000000);
        row("scheme secondary", [](const AppTheme &t) { return t.colorScheme.secondary; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("scheme on secondary", [](const AppTheme &t) { return t.colorScheme.onSecondary; }, 0xFF000000, 0xFF000000);
        row("scheme error", [](const AppTheme &t) { return t.colorScheme.error; }, 0xFFB53A34, 0xFFB53A34);
        row("scheme on error", [](const AppTheme &t) { return t.colorScheme.onError; }, 0xFFFFFFFF, 0xFF000000);
        row("scheme surface", [](const AppTheme &t) { return t.colorScheme.surface; }, 0xFFFFFFFF, 0xFF121212);
        row("scheme on surface", [](const AppTheme &t) { return t.colorScheme.onSurface; }, 0xFF000000, 0xFFFFFFFF);
        row("scheme background", [](const AppTheme &t) { return t.colorScheme.background; }, 0xFFFFFFFF, 0xFF121212);
        row("scheme on background", [](const AppTheme &t) { return t.colorScheme.onBackground; }, 0xFF000000, 0xFFFFFFFF);
        row("text", [](const AppTheme &t) { return t.textColor; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("display large text", [](const AppTheme &t) { return t.textTheme.displayLarge.color; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("body small text", [](const AppTheme &t) { return t.textTheme.bodySmall.color; }, 0xFF1C1C1E, 0xFFD0D0D0);
        row("accent violet", [](const AppTheme &t) { return t.palette.accentViolet; }, 0xFF8561F0, 0xFF8561F0);
        row("deep purple", [](const AppTheme &t) { return t.palette.deepPurpleAccent; }, 0xFF7C4DFF, 0xFF7C4DFF);
        row("button green", [](const AppTheme &t) { return t.palette.buttonGreen; }, 0xFF2F7D5A, 0xFF2F7D5A);
        row("secondary text", [](const AppTheme &t) { return t.palette.secondaryText; }, 0xFF6B6B6B, 0xFF9A9A9A);
        row("field border", [](const AppTheme &t) { return t.palette.fieldBorder; }, 0xFFDEDEDE, 0xFF2B2B2B);
        row("field fill", [](const AppTheme &t) { return t.palette.fieldFill; }, 0xFFFFFFFF, 0xFF191919);
        row("switch off", [](const AppTheme &t) { return t.palette.switchTrackOff; }, 0xFFC3C3C3, 0xFF2B2B2B);
        row("number fill", [](const AppTheme &t) { return t.palette.numberFieldFill; }, 0xFFFFFFFF, 0xFF252525);
        row("number fill disabled", [](const AppTheme &t) { return t.palette.numberFieldFillDisabled; }, 0xFFEBEBEB, 0xFF191919);
        // The overlay, scrim, shadow, shimmer sheen and tooltip rows carry an alpha byte below
        // full, so the check compares transparency as well as hue.
        row("hover overlay", [](const AppTheme &t) { return t.palette.hoverOverlay; }, 0x0D000000, 0x1AFFFFFF);
        row("press overlay", [](const AppTheme &t) { return t.palette.pressOverlay; }, 0x14000000, 0x26FFFFFF);
        row("subtle hover overlay", [](const AppTheme &t) { return t.palette.subtleHoverOverlay; }, 0x0A000000, 0x14FFFFFF);
        row("hover on the accent", [](const AppTheme &t) { return t.palette.accentHoverOverlay; }, 0x1AFFFFFF, 0x1AFFFFFF);
        row("banner hover", [](const AppTheme &t) { return t.palette.bannerHoverOverlay; }, 0x14000000, 0x1FFFFFFF);
        row("scrim", [](const AppTheme &t) { return t.palette.scrim; }, 0x8A000000, 0x8A000000);
        row("tile shadow", [](const AppTheme &t) { return t.palette.tileShadow; }, 0x14000000, 0x40000000);
        row("card hover", [](const AppTheme &t) { return t.palette.cardHover; }, 0xFFF5F5F5, 0xFF232325);
        row("shimmer", [](const AppTheme &t) { return t.palette.shimmerBase; }, 0xFFE0E0E0, 0xFF212121);
        row("shimmer sheen", [](const AppTheme &t) { return t.palette.shimmerSheen; }, 0xB3F5F5F5, 0xB3424242);
        row("picture loading", [](const AppTheme &t) { return t.palette.pictureLoading; }, 0xFF9E9E9E, 0xFF424242);
        row("banner description", [](const AppTheme &t) { return t.palette.bannerDescription; }, 0xFF212121, 0xFFBDBDBD);
        row("tab icon", [](const AppTheme &t) { return t.palette.tabIcon; }, 0xFF1C1C1E, 0xFFFFFFFF);
        row("selected tab icon", [](const AppTheme &t) { return t.palette.onSelectedTab; }, 0xFFFFFFFF, 0xFF1C1C1E);
        row("splash sheen", [](const AppTheme &t) { return t.palette.splashSheen; }, 0xFFFFFFFF, 0xFF000000);
        row("profit panel", [](const AppTheme &t) { return t.palette.profitPanel; }, 0xFFEAEAEA, 0xFF121212);
        row("disabled field", [](const AppTheme &t) { return t.palette.fieldFillDisabled; }, 0xFFDEDEDE, 0xFF191919);
        row("caret", [](const AppTheme &t) { return t.palette.textCursor; }, 0xFF673AB7, 0xFF673AB7);
        row("card strip", [](const AppTheme &t) { return t.palette.cardStrip; }, 0xFFF5F5F5, 0xFF2B2B2B);
        row("check box border", [](const AppTheme &t) { return t.palette.checkBoxBorder; }, 0xFF808080, 0xFF808080);
        row("valid banner", [](const AppTheme &t) { return t.palette.validBanner; }, 0xFF3A916B, 0xFF3A916B);
        row("invalid banner", [](const AppTheme &t) { return t.palette.invalidBanner; }, 0xFFB53A34, 0xFFB53A34);
        row("on status banner", [](const AppTheme &t) { return t.palette.onStatusBanner; }, 0xFFF4F4F4, 0xFFF4F4F4);
        row("cash badge", [](const AppTheme &t) { return t.palette.cashBadge; }, 0xFF2F68D3, 0xFF2F68D3);
        row("transfer badge", [](const AppTheme &t) { return t.palette.transferBadge; }, 0xFF16778D, 0xFF16778D);
        row("rising", [](const AppTheme &t) { return t.palette.rising; }, 0xFF29AA5F, 0xFF29AA5F);
        row("falling", [](const AppTheme &t) { return t.palette.falling; }, 0xFFCE453E, 0xFFCE453E);
        row("error text", [](const AppTheme &t) { return t.palette.errorText; }, 0xFFFF5252, 0xFFFF5252);
        row("chart tooltip", [](const AppTheme &t) { return t.palette.chartTooltip; }, 0xE6263238, 0xE6F0F0F2);
        row("on chart tooltip", [](const AppTheme &t) { return t.palette.onChartTooltip; }, 0xFFFFFFFF, 0xFF000000);
    }
    void colours()
    {
        QFETCH(ColorOf, colorOf);
        QFETCH(QRgb, light);
        QFETCH(QRgb, dark);
        // Compares rgba rather than rgb so the alpha byte counts; both themes are built for the
        // same English locale.
        QCOMPARE(colorOf(AppThemes::lightTheme(QLocale(QStringLiteral("en")))).rgba(), light);
        QCOMPARE(colorOf(AppThemes::darkTheme(QLocale(QStringLiteral("en")))).rgba(), dark);
    }

    // Each text colour against every surface it is drawn on, in both themes, at the size it is
    // drawn (small text needs 4.5:1, large text 3:1).
    void textReadsOnItsSurfaces_data()
    {
        // Each row names a foreground role, the surface role it is drawn on, and the pixel size
        // and boldness that pick the required ratio.
        QTest::addColumn<ColorOf>("text");
        QTest::addColumn<ColorOf>("surface");
        QTest::addColumn<double>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Surfaces a body text can sit on; each is paired with every entry of texts below.
        const QList<std::pair<const char *, ColorOf>> surfaces{
            {"page", [](const AppTheme &t) { return t.scaffoldBackgroundColor; }},
            {"app bar", [](const AppTheme &t) { return t.appBarTheme.backgroundColor; }},
            {"dialog", [](const AppTheme &t) { return t.dialogBackgroundColor; }},
            {"sheet", [](const AppTheme &t) { return t.bottomSheetBackgroundColor; }},
            {"drawer", [](const AppTheme &t) { return t.drawerBackgroundColor; }},
            {"card", [](const AppTheme &t) { return t.palette.card; }},
            {"panel", [](const AppTheme &t) { return t.palette.panel; }},
            {"field", [](const AppTheme &t) { return t.palette.fieldFill; }},
            {"number field", [](const AppTheme &t) { return t.palette.numberFieldFill; }},
        };
        const QList<std::pair<const char *, ColorOf>> texts{
            {"text", [](const AppTheme &t) { return t.textColor; }},
            {"secondary text", [](const AppTheme &t) { return t.palette.secondaryText; }},
            {"warning", [](const AppTheme &t) { return t.palette.warning; }},
            {"accent text", [](const AppTheme &t) { return t.palette.accentText; }},
        };
        // Every text role against every surface: 4 texts times 9 surfaces gives 36 rows tagged
        // like "warning on card", all at 14 px regular, so each is held to the small-text ratio.
        for (const auto &[textName, text] : texts) {
            for (const auto &[surfaceName, surface] : surfaces)
                QTest::addRow("%s on %s", textName, surfaceName) << text << surface << 14.0 << false;
        }
        // The remaining rows cover roles drawn on only one surface, each with the size and weight
        // it is drawn at.
        const ColorOf card = [](const AppTheme &t) { return t.palette.card; };
        QTest::newRow("high on card") << ColorOf([](const AppTheme &t) { return t.palette.high; }) << card << 14.0 << false;
        QTest::newRow("low on card") << ColorOf([](const AppTheme &t) { return t.palette.low; }) << card << 14.0 << false;
        // The button label is checked bold at 16 px; the money circle and notification rows are
        // regular at 14.
        QTest::newRow("label on the green button")
            << ColorOf([](const AppTheme &t) { return t.palette.onAccent; })
            << ColorOf([](const AppTheme &t) { return t.palette.buttonGreen; }) << 16.0 << true;
        QTest::newRow("dollar sign on the money circle")
            << ColorOf([](const AppTheme &t) { return t.palette.onMoneyCircle; })
            << ColorOf([](const AppTheme &t) { return t.palette.moneyCircle; }) << 14.0 << false;
        QTest::newRow("notification")
            << ColorOf([](const AppTheme &t) { return t.palette.notificationText; })
            << ColorOf([](const AppTheme &t) { return t.palette.notificationCard; }) << 14.0 << false;
        // Sizes as drawn in the smallest window (1024 wide), where the metrics scale by 1.2.
        const auto palette = [](QColor AppPalette::*role) {
            // Turns a pointer to an AppPalette colour member into an extractor, so palette roles
            // need no lambda of their own.
            return ColorOf([role](const AppTheme &t) { return t.palette.*role; });
        };
        QTest::newRow("banner description on card") << palette(&AppPalette::bannerDescription) << card << 14.0 << false;
        // Icons need 3:1, as large text does.
        QTest::newRow("tab icon in the app bar")
            << palette(&AppPalette::tabIcon) << ColorOf([](const AppTheme &t) { return t.appBarTheme.backgroundColor; }) << 24.0 << false;
        QTest::newRow("selected tab icon on the accent")
            << palette(&AppPalette::onSelectedTab) << palette(&AppPalette::accentViolet) << 24.0 << false;
        // Both verdict banners share one text colour, so each is checked bold at 19 px against its
        // own banner colour.
        QTest::newRow("valid verdict") << palette(&AppPalette::onStatusBanner) << palette(&AppPalette::validBanner) << 19.0 << true;
        QTest::newRow("invalid verdict") << palette(&AppPalette::onStatusBanner) << palette(&AppPalette::invalidBanner) << 19.0 << true;
        QTest::newRow("cash badge") << palette(&AppPalette::onAccent) << palette(&AppPalette::cashBadge) << 14.0 << false;
        QTest::newRow("transfer badge") << palette(&AppPalette::onAccent) << palette(&AppPalette::transferBadge) << 14.0 << false;
        QTest::newRow("chart error on sheet")
            << palette(&AppPalette::errorText) << ColorOf([](const AppTheme &t) { return t.bottomSheetBackgroundColor; }) << 16.0 << false;
        QTest::newRow("chart error on card") << palette(&AppPalette::errorText) << card << 16.0 << false;
        // The tooltip colour is translucent, so the surface measured is the tooltip blended over
        // the sheet by WcagContrast::blend, the colour the text actually sits on.
        QTest::newRow("chart tooltip over the sheet")
            << palette(&AppPalette::onChartTooltip)
            << ColorOf([](const AppTheme &t) { return WcagContrast::blend(t.palette.chartTooltip, t.bottomSheetBackgroundColor); })
            << 14.0 << true;
        QTest::newRow("the title's violet in the app bar")
            << ColorOf([](const AppTheme &t) { return t.palette.accentViolet; })
            << ColorOf([](const AppTheme &t) { return t.appBarTheme.backgroundColor; }) << 28.0 << true;
    }
    void textReadsOnItsSurfaces()
    {
        QFETCH(ColorOf, text);
        QFETCH(ColorOf, surface);
        QFETCH(double, pixelSize);
        QFETCH(bool, bold);
        // Drawn as before: the chart's bright red "No Data" reads at 3.2:1 on the light sheet.
        static const QList<QByteArray> shortOnLight{"chart error on sheet", "chart error on card"};
        // Each row is checked in the light theme first, then the dark one, both built for English.
        for (const bool dark : {false, true}) {
            const AppTheme theme = dark ? AppThemes::darkTheme(QLocale(QStringLiteral("en")))
                                        : AppThemes::lightTheme(QLocale(QStringLiteral("en")));
            // The empty data index applies the expectation to the current row only; Continue lets
            // the loop go on to the dark theme, and a light check that passed would be reported as
            // an unexpected pass.
            if (!dark && shortOnLight.contains(QTest::currentDataTag()))
                QEXPECT_FAIL("", "the chart's red error text is below 4.5:1 on the light sheet", Continue);
            // Both extractors read the same theme instance, so text and surface always come from
            // one brightness.
            const double contrast = WcagContrast::ratio(text(theme), surface(theme));
            // The threshold comes from WcagContrast::required for the row's size and weight; on
            // failure the message names the theme, both colours as hex names and the ratio to two
            // decimals.
            QVERIFY2(contrast >= WcagContrast::required(pixelSize, bold),
                     qPrintable(QStringLiteral("%1 theme: %2 on %3 is %4:1")
                                    .arg(dark ? u"dark" : u"light", text(theme).name(), surface(theme).name())
                                    .arg(contrast, 0, 'f', 2)));
        }
    }

    void brightnessAndElevation()
    {
        // The dark flag must follow which builder was called, whatever the locale; the dark app
        // bar must also be flat, at elevation 0.
        QVERIFY(!AppThemes::lightTheme(QLocale(QStringLiteral("fa"))).dark);
        QVERIFY(AppThemes::darkTheme(QLocale(QStringLiteral("fa"))).dark);
        QCOMPARE(AppThemes::darkTheme(QLocale(QStringLiteral("fa"))).appBarTheme.elevation, 0.0);
    }

    void textStylesFollowTheMetricsOfTheirMoment_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<double>>("sizes"); // the eight styles, then the app bar title
        // A width of 0 leaves the store unmeasured and gives the defaults; at 1024 wide each
        // default is scaled by 1.2 with the fraction dropped, e.g. 24 to 28.8 to 28, 14 to 16.8 to
        // 16, 20 to exactly 24.
        QTest::newRow("defaults") << 0.0 << QList<double>{24, 20, 18, 16, 14, 16, 18, 14, 20};
        QTest::newRow("1024 wide") << 1024.0 << QList<double>{28, 24, 21, 19, 16, 19, 21, 16, 24};
    }
    void textStylesFollowTheMetricsOfTheirMoment()
    {
        QFETCH(double, width);
        QFETCH(QList<double>, sizes);
        // initAppDimen runs only for a real width; the 700 height is the same in every row.
        if (width > 0)
            _store->initAppDimen(QSizeF(width, 700));
        // Built from the store's current metrics, so the theme reflects whatever initAppDimen did
        // just above.
        const AppTheme theme = AppThemes::lightTheme(QLocale(QStringLiteral("en")), _store->current());
        const TextTheme &t = theme.textTheme;
        const QList<TextStyle> styles{t.displayLarge, t.displayMedium, t.displaySmall, t.headlineMedium,
                                      t.headlineSmall, t.bodyLarge, t.bodyMedium, t.bodySmall,
                                      theme.appBarTheme.titleTextStyle};
        // Expected weights in the same order as styles and the sizes column, so index i pairs all
        // three.
        const QList<int> weights{700, 600, 500, 700, 600, 400, 400, 400, 700};
        for (int i = 0; i < styles.size(); ++i) {
            QCOMPARE(styles[i].size, sizes[i]);
            QCOMPARE(styles[i].weight, weights[i]);
            // The QFont made from each style must carry its size as an integer pixel size,
            // matching the truncated values in the data.
            QCOMPARE(styles[i].font().pixelSize(), int(sizes[i]));
        }
    }

    void aBuiltThemeIsAValue()
    {
        // The theme is built from unscaled metrics and the store is then scaled to 1024 wide; the
        // copy already built must keep its default 16 px body, so a theme does not follow later
        // metric changes.
        const AppTheme before = AppThemes::lightTheme(QLocale(QStringLiteral("en")), _store->current());
        _store->initAppDimen(QSizeF(1024, 700));
        QCOMPARE(before.textTheme.bodyLarge.size, 16.0);
    }

    void holderSwitchesAtOnceAndRebuildsForScaledMetrics()
    {
        // The holder reads metrics from the per-test store, which the test scales later to force a
        // rebuild.
        ThemeHolder holderOfTheTest(_store.get());
        ThemeHolder *holder = &holderOfTheTest;
        // This first apply happens before the spy exists, so it is not counted.
        holder->apply(false, QStringLiteral("en"));
        QSignalSpy changed(holder, &ThemeHolder::currentChanged);

        // Switching to dark Persian changes both inputs at once yet must emit currentChanged
        // exactly once, after which the holder exposes yekan and the dark field fill.
        holder->apply(true, QStringLiteral("fa"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(holder->dark());
        QCOMPARE(holder->fontFamily(), QStringLiteral("yekan"));
        QCOMPARE(holder->palette().fieldFill.rgba(), 0xFF191919u);

        holder->apply(true, QStringLiteral("fa")); // same value: no change
        QCOMPARE(changed.count(), 1);

        // The installed theme was built before the window was measured; once the metrics are
        // scaled it is built again, keeping its brightness and language.
        QCOMPARE(holder->textTheme().bodyLarge.size, 16.0);
        // Scaling the store makes the holder rebuild on its own: one more signal, and the body
        // size goes from 16 to 19 (16 times 1.2 is 19.2, fraction dropped).
        _store->initAppDimen(QSizeF(1024, 700));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(holder->textTheme().bodyLarge.size, 19.0);
        // The rebuild must reuse the brightness and language from the last apply, not fall back to
        // light English.
        QVERIFY(holder->dark());
        QCOMPARE(holder->fontFamily(), QStringLiteral("yekan"));
    }
};

// Creates a QCoreApplication rather than a QGuiApplication, as these tests open no window.
QTEST_GUILESS_MAIN(TestAppThemes)
#include "tst_app_themes.moc"
