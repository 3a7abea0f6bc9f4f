// The whole program's look in every language and both themes: a language or theme switched in
// place draws what a fresh start in it draws, every spoken name and tooltip is in the language
// shown, and every text reads against what is drawn behind it.

#include "app/startup/appearance_sync.h"
#include "board_fixture.h"
#include "fake_chain.h"
#include "page_harness.h"
#include "program_shell.h"
#include "root_view.h"
#include "l10n/app_localizations.h"
#include "l10n/own_localizations.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/ui_services.h"
#include "routes/app_pages.h"
#include "support/recording_notifier.h"
#include "support/wcag_contrast.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QStringList boardSymbols{QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

// The board of three currencies the program starts with.
QList<CurrenciesBoardResponse> threeCurrencies()
{
    QList<CurrenciesBoardResponse> board;
    for (qint64 order = 0; order < boardSymbols.size(); ++order) {
        board.append(BoardData::row(boardSymbols.at(order), 1090000.0 + 1000.0 * double(order), false, order,
                                    1095000.0, 1085000.0));
    }
    return board;
}

// The program through its real root view, started in `language` and the light or dark theme, a
// returning user with three currencies on the board.
struct Program : ProgramShell
{
    Program(const QString &settingsPath, const QString &language, bool dark)
        : ProgramShell(settingsPath, threeCurrencies(), language, dark ? QStringLiteral("dark") : QStringLiteral("light"))
    {
    }

    // The home page on `tab` (0 calculator, 1 board, 2 tools), its first answers drawn.
    bool home(int tab)
    {
        if (!window)
            return false;
        navigator->push(QStringLiteral("/"));
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("homePage")) != nullptr; }, 10000))
            return false;
        QTest::keyClick(window, Qt::Key(Qt::Key_1 + tab), Qt::ControlModifier);
        static const QStringList tabs{QStringLiteral("calculatorTab"), QStringLiteral("boardTab"),
                                      QStringLiteral("toolsTab")};
        if (!QTest::qWaitFor([&] { return find(tabs.at(tab)) != nullptr; }, 10000))
            return false;
        return tab != 1 || QTest::qWaitFor([this] { return find(QStringLiteral("boardTile")) != nullptr; }, 10000);
    }

    // The window once nothing moves any more: the notification overlay made (a second after the
    // home page is drawn) and the picture unchanged for longer than the longest animation (a
    // switch's knob, 250 ms), which may barely move in its first frames.
    QImage settledPicture()
    {
        if (QObject *overlay = findObject(QStringLiteral("snackBarLoader")); overlay && navigator->depth() == 1)
            (void)QTest::qWaitFor([overlay] { return overlay->property("status").toInt() == 1; }, 10000);
        QImage last = window->grabWindow();
        QElapsedTimer unchanged;
        unchanged.start();
        (void)QTest::qWaitFor(
            [&] {
                QTest::qWait(50);
                QImage next = window->grabWindow();
                if (next != last) {
                    last = std::move(next);
                    unchanged.restart();
                }
                return unchanged.elapsed() >= 300;
            },
            10000);
        return last;
    }

    [[nodiscard]] QObject *findObject(const QString &name) const
    {
        for (QObject *object : window->findChildren<QObject *>()) {
            if (object->objectName() == name)
                return object;
        }
        return nullptr;
    }
};

// Every visible item at or below `root`, parents before children.
void visibleItems(QQuickItem *root, QList<QQuickItem *> &found)
{
    if (!root || !root->isVisible())
        return;
    found.append(root);
    for (QQuickItem *child : root->childItems())
        visibleItems(child, found);
}

QString describe(const QQuickItem *item)
{
    QStringList path;
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    }
    // Without the numbers the engine gives each loading of a type: the same item, two programs.
    QString type = QString::fromLatin1(item->metaObject()->className());
    type.remove(QRegularExpression(QStringLiteral("_QML(TYPE)?_\\d+")));
    return QStringLiteral("%1 [%2]").arg(type, path.join(u'/'));
}

// The item's rectangle in the window, cut by every clipping ancestor and by the window itself.
QRectF shownRect(const QQuickItem *item, const QQuickWindow *window)
{
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            rect &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
    }
    return rect & QRectF(0, 0, window->width(), window->height());
}

double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1.0;
    for (const QQuickItem *at = item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

// The colour most of the rectangle shows: for a line of text, what is drawn behind its glyphs.
QColor dominantColour(const QImage &picture, const QRect &rect)
{
    QHash<QRgb, int> counts;
    const QRect inside = rect & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// The item's spoken name and tooltip, where it has them (their attached objects are its children).
QStringList spokenTexts(const QQuickItem *item)
{
    QStringList texts;
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            texts.append(child->property("name").toString());
        else if (child->inherits("QQuickToolTipAttached"))
            texts.append(child->property("text").toString());
    }
    texts.removeAll(QString());
    return texts;
}

// Every open popup's item, but tooltips.
QList<QQuickItem *> openPopupItems(const QQuickWindow *window)
{
    QList<QQuickItem *> items;
    for (QObject *object : window->findChildren<QObject *>()) {
        if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip") && object->property("visible").toBool()) {
            auto *content = object->property("contentItem").value<QQuickItem *>();
            if (content && content->parentItem())
                items.append(content->parentItem());
        }
    }
    return items;
}

} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    int _settings = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("settings%1.ini").arg(++_settings)); }

    // The differing part of two pictures of the same size: empty when they are alike. Alike
    // allows one unit in a channel: the software renderer sometimes leaves a popup that has faded
    // in, or a glyph run, a 255th off (#FEFEFE for white, #1D1D1F for #1C1C1E) in one of two
    // programs whose items, colours and opacities are the same, and in either of them from run to
    // run. Anything a person could see moved, recoloured or reworded differs by far more.
    static QRect difference(const QImage &a, const QImage &b)
    {
        const auto apart = [](QRgb p, QRgb q) {
            return std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1;
        };
        QRect box;
        for (int y = 0; y < a.height(); ++y) {
            const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (apart(lineA[x], lineB[x]))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    // Each visible item with its place in the window, in the order of the tree.
    static QStringList layout(QQuickItem *root)
    {
        QList<QQuickItem *> items;
        visibleItems(root, items);
        QStringList places;
        for (QQuickItem *item : std::as_const(items)) {
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            places.append(QStringLiteral("%1 at %2,%3 %4x%5")
                              .arg(describe(item))
                              .arg(rect.x())
                              .arg(rect.y())
                              .arg(rect.width())
                              .arg(rect.height()));
        }
        return places;
    }

    // The deepest visible item whose rectangle holds `point`: where a difference sits.
    static QString itemAt(QQuickItem *root, QPointF point)
    {
        QList<QQuickItem *> items;
        visibleItems(root, items);
        QString found;
        for (QQuickItem *item : items) {
            if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(point))
                found = describe(item);
        }
        return found;
    }

    // Checks every text of `root` against the picture behind it; failures are collected.
    static void checkContrast(Program &program, QQuickItem *root, const QString &where, QStringList &failures)
    {
        const QImage picture = program.settledPicture().convertToFormat(QImage::Format_ARGB32);
        const qreal scale = picture.devicePixelRatio();
        QList<QQuickItem *> items;
        visibleItems(root, items);
        for (QQuickItem *item : items) {
            if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
                continue;
            const QString text = item->property("text").toString().trimmed();
            const QFont font = item->property("font").value<QFont>();
            // Disabled controls are exempt; icons are pictures, not text.
            if (text.isEmpty() || !item->isEnabled() || font.family() == QLatin1String("KELVO-Icons"))
                continue;
            const double opacity = effectiveOpacity(item);
            const QRectF rect = shownRect(item, program.window);
            if (opacity < 0.05 || rect.width() < 2 || rect.height() < 2)
                continue;
            const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
            const QColor behind = dominantColour(picture, pixels);
            const QColor shown = WcagContrast::blend(item->property("color").value<QColor>(), behind, opacity);
            const double pixelSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
            const bool bold = font.weight() >= QFont::Bold;
            const double contrast = WcagContrast::ratio(shown, behind);
            if (contrast < WcagContrast::required(pixelSize, bold)) {
                failures.append(QStringLiteral("%1: \"%2\" %3 on %4 is %5:1 (%6 px%7) %8")
                                    .arg(where, text.left(40), shown.name(), behind.name())
                                    .arg(contrast, 0, 'f', 2)
                                    .arg(pixelSize)
                                    .arg(bold ? QStringLiteral(" bold") : QString(), describe(item)));
            }
        }
    }

    // Opens each visible drop-down below `root` in turn and checks its list.
    static void checkDropDowns(Program &program, QQuickItem *root, const QString &where, QStringList &failures)
    {
        QList<QQuickItem *> items;
        visibleItems(root, items);
        for (QQuickItem *item : items) {
            if (!item->inherits("QQuickComboBox") || !item->isEnabled())
                continue;
            auto *popup = item->property("popup").value<QObject *>();
            if (!popup)
                continue;
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
            for (QQuickItem *open : openPopupItems(program.window))
                checkContrast(program, open, where + QStringLiteral(" list of ") + describe(item), failures);
            QMetaObject::invokeMethod(popup, "close");
            QTRY_VERIFY(!popup->property("visible").toBool());
        }
    }

    // The states a person meets, each set up by a step from the home page on the board.
    struct Visit
    {
        QString name;
        std::function<void(Program &)> enter;
        std::function<void(Program &)> leave;
    };
    static QList<Visit> visits()
    {
        const auto tab = [](int index) {
            return [index](Program &p) {
                QTest::keyClick(p.window, Qt::Key(Qt::Key_1 + index), Qt::ControlModifier);
                static const QStringList tabs{QStringLiteral("calculatorTab"), QStringLiteral("boardTab"),
                                              QStringLiteral("toolsTab")};
                QTRY_VERIFY(p.find(tabs.at(index)));
            };
        };
        const auto nothing = [](Program &) {};
        const auto page = [](const char *route, const char *name) {
            return [route, name](Program &p) {
                p.navigator->push(QString::fromLatin1(route));
                QTRY_VERIFY(p.find(QString::fromLatin1(name)));
            };
        };
        const auto back = [](Program &p) {
            p.navigator->back();
            QTRY_COMPARE(p.navigator->depth(), 1);
        };
        // Once every popup that opens has finished opening.
        const auto opened = [](Program &p) {
            QTRY_VERIFY(!openPopupItems(p.window).isEmpty());
            const auto settled = [&p] {
                const QList<QObject *> objects = p.window->findChildren<QObject *>();
                return std::all_of(objects.cbegin(), objects.cend(), [](const QObject *o) {
                    return !o->inherits("QQuickPopup") || !o->property("visible").toBool() || o->property("opened").toBool();
                });
            };
            QTRY_VERIFY(settled());
        };
        const auto closePopups = [](Program &p) {
            QTest::keyClick(p.window, Qt::Key_Escape);
            QTRY_VERIFY(openPopupItems(p.window).isEmpty());
        };
        return {
            {QStringLiteral("calculator"), tab(0), nothing},
            {QStringLiteral("board"), tab(1), nothing},
            {QStringLiteral("tools"), tab(2), tab(1)},
            {QStringLiteral("drawer"),
             [](Program &p) {
                 RootView::click(p.window, p.find(QStringLiteral("menuButton")));
                 QObject *drawer = p.findObject(QStringLiteral("drawer"));
                 QVERIFY(drawer);
                 QTRY_VERIFY(drawer->property("position").toDouble() > 0.99);
                 // The language list, open (it stays as it was left).
                 if (!p.find(QStringLiteral("language_en")))
                     RootView::click(p.window, p.find(QStringLiteral("languageEntry")));
                 QTRY_VERIFY(p.find(QStringLiteral("language_en")));
             },
             [](Program &p) {
                 QObject *drawer = p.findObject(QStringLiteral("drawer"));
                 QMetaObject::invokeMethod(drawer, "close");
                 QTRY_VERIFY(!drawer->property("visible").toBool());
             }},
            {QStringLiteral("currency management"),
             [opened](Program &p) {
                 RootView::click(p.window, p.find(QStringLiteral("manageCurrencies")));
                 opened(p);
             },
             closePopups},
            {QStringLiteral("currency detail"),
             [opened](Program &p) {
                 RootView::click(p.window, p.find(QStringLiteral("boardTile")));
                 opened(p);
             },
             closePopups},
            {QStringLiteral("share sheet"),
             [opened](Program &p) {
                 Q_UNUSED(p.ui.shareSheet().share(QStringLiteral("IBAN report")));
                 opened(p);
             },
             closePopups},
            {QStringLiteral("IBAN page"), page("/iban_checker_page", "ibanCheckerPage"), back},
            {QStringLiteral("BIN page"), page("/bin_checker_page", "binCheckerPage"), back},
            {QStringLiteral("SWIFT page"), page("/swift_checker_page", "swiftCheckerPage"), back},
            {QStringLiteral("VAT page"), page("/vat_checker_page", "vatCheckerPage"), back},
            {QStringLiteral("VAT date picker"),
             [page, opened](Program &p) {
                 page("/vat_checker_page", "vatCheckerPage")(p);
                 // Clicked where the field is once the page has been laid out.
                 p.settledPicture();
                 RootView::click(p.window, p.find(QStringLiteral("minDateField")));
                 opened(p);
             },
             [closePopups, back](Program &p) {
                 closePopups(p);
                 back(p);
             }},
            {QStringLiteral("about us"), page("/about_us_page", "aboutUsPage"), back},
            {QStringLiteral("terms"), page("/terms_and_conditions_page", "termsPage"), back},
            {QStringLiteral("contact us"), page("/contact_us_page", "contactUsPage"), back},
        };
    }

    // Starts the program in the first language and theme, lets `enter` bring it to a screen,
    // switches in place through the rest, and compares its picture with a fresh start in the last
    // ones brought to the same screen: pixel for pixel (to a unit in a channel), but the clock line
    // when its minute turned.
    void compareSwitchedWithFresh(const std::function<void(Program &)> &enter, const QStringList &languages,
                                  const QList<bool> &themes)
    {
        QImage switched;
        QString switchedClock;
        QRectF switchedClockRect;
        QStringList switchedLayout;
        {
            Program program(newSettings(), languages.first(), themes.first());
            enter(program);
            if (QTest::currentTestFailed())
                return;
            program.settledPicture();
            for (const QString &language : languages.mid(1)) {
                program.app->changeLocale(language);
                program.settledPicture();
            }
            if (themes.size() > 1)
                program.app->changeTheme(themes.last() ? KelvoAppController::ThemeMode::Dark
                                                       : KelvoAppController::ThemeMode::Light);
            switched = program.settledPicture();
            switchedLayout = layout(program.top());
            if (QQuickItem *clock = program.find(QStringLiteral("lastUpdateTime"))) {
                switchedClock = clock->property("text").toString();
                switchedClockRect = clock->mapRectToScene(QRectF(0, 0, clock->width(), clock->height()));
            }
        }

        Program fresh(newSettings(), languages.last(), themes.last());
        enter(fresh);
        if (QTest::currentTestFailed())
            return;
        QImage started = fresh.settledPicture();
        QCOMPARE(started.size(), switched.size());

        // The clock line may have turned a minute between the two: then its box is masked.
        if (QQuickItem *clock = fresh.find(QStringLiteral("lastUpdateTime"))) {
            const QRectF rect = clock->mapRectToScene(QRectF(0, 0, clock->width(), clock->height()));
            QCOMPARE(switchedClockRect, rect);
            if (clock->property("text").toString() != switchedClock) {
                const qreal scale = started.devicePixelRatio();
                const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
                for (QImage *picture : {&started, &switched}) {
                    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                        for (int x = pixels.left(); x <= pixels.right(); ++x)
                            picture->setPixel(x, y, 0xFF000000);
                    }
                }
            }
        }
        started = started.convertToFormat(QImage::Format_ARGB32);
        switched = switched.convertToFormat(QImage::Format_ARGB32);
        const QRect box = difference(started, switched);
        if (!box.isEmpty()) {
            const QString stem = QDir(QDir::tempPath()).filePath(QStringLiteral("kelvo-switch-%1").arg(QTest::currentDataTag())
                                                                   .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                                                            QStringLiteral("-")));
            started.save(stem + QStringLiteral("-fresh.png"));
            switched.save(stem + QStringLiteral("-switched.png"));
            const qreal scale = started.devicePixelRatio();
            // What moved, for the reader of the failure: the places one program has and the other not.
            const QStringList freshLayout = layout(fresh.top());
            const QSet<QString> freshPlaces(freshLayout.cbegin(), freshLayout.cend());
            const QSet<QString> switchedPlaces(switchedLayout.cbegin(), switchedLayout.cend());
            for (const QString &place : freshLayout) {
                if (!switchedPlaces.contains(place))
                    qInfo().noquote() << "only fresh:" << place;
            }
            for (const QString &place : std::as_const(switchedLayout)) {
                if (!freshPlaces.contains(place))
                    qInfo().noquote() << "only switched:" << place;
            }
            QVERIFY2(false, qPrintable(QStringLiteral("the pictures differ in %1,%2 %3x%4, at %5 (saved as %6-*.png)")
                                 .arg(box.x())
                                 .arg(box.y())
                                 .arg(box.width())
                                 .arg(box.height())
                                 .arg(itemAt(fresh.top(), QPointF(box.center()) / scale), stem)));
        }
    }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }

    // The switch in place keeps the pages and their controllers: what it draws must still be what
    // a start in the new language and theme draws, to the pixel.
    void aSwitchInPlaceDrawsWhatAFreshStartDraws_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QList<bool>>("themes");
        const QList<bool> light{false};
        const QList<bool> lightToDark{false, true};
        for (const int tab : {0, 1, 2}) {
            static const char *const names[] = {"calculator", "board", "tools"};
            QTest::addRow("%s: en, fa, de", names[tab]) << tab << QStringList{"en", "fa", "de"} << light;
            QTest::addRow("%s: de, fa", names[tab]) << tab << QStringList{"de", "fa"} << light;
            QTest::addRow("%s: light to dark", names[tab]) << tab << QStringList{"en"} << lightToDark;
            QTest::addRow("%s: fa, light to dark", names[tab]) << tab << QStringList{"fa"} << lightToDark;
        }
        QTest::newRow("board: dark to light, fa to en") << 1 << QStringList{"fa", "en"} << QList<bool>{true, false};
    }
    void aSwitchInPlaceDrawsWhatAFreshStartDraws()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, languages);
        QFETCH(QList<bool>, themes);
        const auto home = [tab](Program &program) { QVERIFY(program.home(tab)); };
        compareSwitchedWithFresh(home, languages, themes);
    }

    // The same on every screen a person meets, each opened from the board, its popups open: too
    // slow for every run, so scripts/picture-table asks for it.
    void everyScreenAfterASwitchInPlace_data()
    {
        QTest::addColumn<QString>("visit");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QList<bool>>("themes");
        if (qEnvironmentVariableIsEmpty("KELVO_PICTURE_TABLE"))
            return;
        for (const Visit &visit : visits()) {
            const QByteArray name = visit.name.toUtf8();
            QTest::addRow("%s: en, fa, de", name.constData()) << visit.name << QStringList{"en", "fa", "de"} << QList<bool>{false};
            QTest::addRow("%s: light to dark", name.constData()) << visit.name << QStringList{"en"} << QList<bool>{false, true};
            QTest::addRow("%s: fa, dark to light", name.constData()) << visit.name << QStringList{"fa"} << QList<bool>{true, false};
        }
    }
    void everyScreenAfterASwitchInPlace()
    {
        if (qEnvironmentVariableIsEmpty("KELVO_PICTURE_TABLE"))
            QSKIP("run by scripts/picture-table");
        QFETCH(QString, visit);
        QFETCH(QStringList, languages);
        QFETCH(QList<bool>, themes);
        const QList<Visit> all = visits();
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const Visit &v) { return v.name == visit; });
        QVERIFY(found != all.cend());
        const auto enter = [found](Program &program) {
            QVERIFY(program.home(1));
            found->enter(program);
        };
        compareSwitchedWithFresh(enter, languages, themes);
    }

    // Whatever a screen reader says or a tooltip shows is in the language shown: never the English
    // text of an entry that the language's table words otherwise.
    void spokenNamesAndTooltipsAreInTheLanguageShown()
    {
        std::unique_ptr<QTranslator> ownEnglish = OwnLocalizations::translatorFor(QStringLiteral("en"));
        const AppLocalizations english = lookupAppLocalizations(AppLocale(QStringLiteral("en")));
        QList<std::pair<QByteArray, QString>> entries;
        for (const QString &key : AppLocalizations::keys())
            entries.append({key.toLatin1(), english.text(key.toLatin1().constData())});
        for (const QString &key : OwnLocalizations::keys())
            entries.append({key.toLatin1(), ownEnglish->translate("", key.toLatin1().constData())});

        Program program(newSettings(), QStringLiteral("en"), false);
        QVERIFY(program.home(1));
        QStringList failures;
        for (const QString &language : QStringList{QStringLiteral("de"), QStringLiteral("tr"), QStringLiteral("fa"),
                                                   QStringLiteral("ar"), QStringLiteral("ur"), QStringLiteral("ps")}) {
            program.app->changeLocale(language);
            const AppLocalizations table = lookupAppLocalizations(AppLocale(language));
            std::unique_ptr<QTranslator> own = OwnLocalizations::translatorFor(language);
            // The English texts this language words otherwise; symbols, codes and numbers are
            // the same in every language and never reach here.
            QSet<QString> untranslated;
            for (const auto &[key, text] : std::as_const(entries)) {
                QString translated = table.text(key.constData());
                if (translated.isEmpty())
                    translated = own->translate("", key.constData());
                if (!text.isEmpty() && translated != text)
                    untranslated.insert(text);
            }
            for (const Visit &visit : visits()) {
                qInfo().noquote() << language << visit.name;
                visit.enter(program);
                if (QTest::currentTestFailed())
                    return;
                QList<QQuickItem *> items;
                visibleItems(program.top(), items);
                for (const QQuickItem *item : std::as_const(items)) {
                    for (const QString &spoken : spokenTexts(item)) {
                        // A tooltip may add its shortcut; a name may join two entries.
                        QString plain = spoken;
                        plain.remove(QRegularExpression(QStringLiteral("\\s*\\(Ctrl\\+\\w+\\)$")));
                        for (const QString &part : plain.split(QStringLiteral(", "))) {
                            if (untranslated.contains(part.trimmed()))
                                failures.append(QStringLiteral("%1, %2: \"%3\" on %4").arg(language, visit.name, spoken,
                                                                                          describe(item)));
                        }
                    }
                }
                visit.leave(program);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        failures.removeDuplicates();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Every text on every page and in every open list reads at WCAG AA against what is drawn
    // behind it, in both themes.
    void everyTextReadsAgainstWhatIsBehindIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light, en") << "en" << false;
        QTest::newRow("dark, en") << "en" << true;
        QTest::newRow("dark, fa") << "fa" << true;
    }
    void everyTextReadsAgainstWhatIsBehindIt()
    {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        Program program(newSettings(), language, dark);
        QVERIFY(program.home(1));
        QStringList failures;
        for (const Visit &visit : visits()) {
            qInfo().noquote() << visit.name;
            visit.enter(program);
            if (QTest::currentTestFailed())
                return;
            const QList<QQuickItem *> popups = openPopupItems(program.window);
            // Beneath an open sheet or dialog only the popup is read: the page is dimmed.
            const QList<QQuickItem *> roots = popups.isEmpty() ? QList<QQuickItem *>{program.window->contentItem()} : popups;
            for (QQuickItem *root : roots) {
                checkContrast(program, root, visit.name, failures);
                checkDropDowns(program, root, visit.name, failures);
                if (QTest::currentTestFailed())
                    return;
            }
            visit.leave(program);
            if (QTest::currentTestFailed())
                return;
        }
        failures.removeDuplicates();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
