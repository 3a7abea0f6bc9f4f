/*
 * Drives the full program to a chosen page and saves the window as a PNG. runPageSnapshot parses
 * its own options, writes preferences into QSettings, builds AppStartup from environment settings,
 * and waits for the first presented frame. It then goes to the home page and polls the currency
 * board until it has rows. Next it runs the page's own steps, such as selecting a tab, pushing a
 * route, filling fields or faulting the local server, and grabs the window after a delay. The two
 * helpers search by objectName: one among all QObject descendants of the window, one down the
 * visual item tree.
 */
#include "page_snapshot.h"

#include "app/startup/app_startup.h"
#include "core/config/app_settings.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QUrlQuery>

namespace {

// Prints the message on stderr and returns 1, so callers can either return it directly or store it
// as the exit code.
int fail(const QString &message)
{
    QTextStream(stderr) << "kelvo-snapshot: " << message << '\n';
    return 1;
}

// findChildren searches recursively, so this returns the first descendant at any depth whose
// objectName matches, or null.
QObject *findNamed(QQuickWindow *window, const QString &name)
{
    for (QObject *object : window->findChildren<QObject *>()) {
        if (object->objectName() == name)
            return object;
    }
    return nullptr;
}

// The page's items are found in the visual tree, not among QObject children.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // Pre-order search: the item itself is tested before its children, so the first match in
    // depth-first order wins.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

int runPageSnapshot(QGuiApplication &app, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page."), QStringLiteral("name"));
    // --lang and --theme default to en and light. --page, --out and --size have no default, so an
    // unset --size reads as an empty string.
    const QCommandLineOption language(QStringLiteral("lang"), QStringLiteral("Language code."), QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("light or dark."), QStringLiteral("theme"), QStringLiteral("light"));
    const QCommandLineOption output(QStringLiteral("out"), QStringLiteral("PNG file."), QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size WIDTHxHEIGHT (default: the program's own)."),
                                  QStringLiteral("size"));
    parser.addOptions({page, language, theme, output, size});
    // parse() reports unknown options by returning false rather than exiting. A missing --page or
    // --out gives the same message.
    if (!parser.parse(arguments) || !parser.isSet(page) || !parser.isSet(output))
        return fail(QStringLiteral("--page NAME and --out FILE are required"));
    const QString pageName = parser.value(page);
    const QString outputPath = parser.value(output);
    const QStringList sizeParts = parser.value(size).split(QLatin1Char('x'));
    // Only a value with exactly one 'x' gives a size, e.g. 390x844 becomes QSize(390, 844). An
    // unset option splits into one empty part and leaves the size invalid, so the window keeps its
    // own size.
    const QSize windowSize = sizeParts.size() == 2 ? QSize(sizeParts[0].toInt(), sizeParts[1].toInt()) : QSize();

    // The default-constructed QSettings below stores its values under this organization name.
    QGuiApplication::setOrganizationName(QStringLiteral("KELVO"));
    // The choices a person would have made, stored before the program starts.
    {
        // Scoped so this QSettings object is destroyed, which writes its values out, before
        // AppStartup is created and reads them.
        QSettings preferences;
        preferences.setValue(KelvoAppController::firstUseKey, true);
        preferences.setValue(KelvoAppController::appLocaleKey, parser.value(language));
        preferences.setValue(KelvoAppController::themeModeKey, parser.value(theme));
        preferences.setValue(KelvoAppController::savedCurrencyDropDownTypeKey, QStringLiteral("dollar"));
    }

    // Only the program path is passed, so none of this tool's options reach AppSettings and its
    // values come from the environment. On failure its output text becomes the error message.
    const AppSettings::ParseResult parsed = AppSettings::parse({app.applicationFilePath()},
                                                               QProcessEnvironment::systemEnvironment());
    if (!parsed.settings)
        return fail(parsed.output);
    AppStartup startup(*parsed.settings);
    int exitCode = 0;
    // Grabs the window as it is now, creating the output folder first. A missing window gives a
    // null image, which fails the same way as an unwritable file. Either way the event loop exits
    // with exitCode, which is 0 unless a failure set it.
    const auto grab = [&] {
        QQuickWindow *window = startup.window();
        const QImage image = window ? window->grabWindow() : QImage();
        const QFileInfo target(outputPath);
        QDir().mkpath(target.absolutePath());
        if (image.isNull() || !image.save(target.absoluteFilePath(), "PNG"))
            exitCode = fail(QStringLiteral("could not write %1").arg(target.absoluteFilePath()));
        QGuiApplication::exit(exitCode);
    };
    // Schedules grab on the application's event loop after the given milliseconds, leaving time
    // for data and animations.
    const auto settleThenGrab = [&](int ms) { QTimer::singleShot(ms, &app, grab); };

    // A start-up failure ends the run with exit code 1 before any page is reached.
    QObject::connect(&startup, &AppStartup::failed, &app, [&](const QString &reason) {
        exitCode = fail(reason);
        QGuiApplication::exit(exitCode);
    });
    // All page steps wait for the first presented frame, when startup can hand out its window and
    // navigator.
    QObject::connect(&startup, &AppStartup::firstFramePresented, &app, [&] {
        if (windowSize.isValid() && startup.window())
            startup.window()->resize(windowSize);
        // The splash page needs no navigation: it is grabbed 900 ms after the first frame.
        if (pageName == QLatin1String("splash")) {
            settleThenGrab(900);
            return;
        }
        Navigator *navigator = startup.navigator();
        // Every other page starts from /home_page. The board and home controllers are then looked
        // up in the navigator's current scope.
        navigator->offAll(QStringLiteral("/home_page"));
        auto *board = navigator->currentScope()->find<CurrencyBoardPageController>();
        auto *home = navigator->currentScope()->find<HomePageController>();
        // Pictures and the banner need a moment once the board has its records.
        auto *poll = new QTimer(&app);
        // Ticks every 100 ms. The timer is parented to the application and is stopped, not
        // deleted, after its last tick.
        poll->start(100);
        QObject::connect(poll, &QTimer::timeout, &app, [&, poll, board, home, navigator, waited = 0]() mutable {
            // waited grows by 100 per tick. After 150 ticks (15000 ms) the poll proceeds even if
            // the board still shows no currencies.
            waited += 100;
            if (board->displayCurrencies()->count() == 0 && waited < 15000)
                return;
            poll->stop();
            // Each page name picks its steps here. A name no branch matches, such as home, leaves
            // the home page as it is and falls through to the common grab at the end.
            if (pageName == QLatin1String("calculator"))
                home->selectPage(HomePageController::Calculator);
            else if (pageName == QLatin1String("calculator-currencies")) {
                // The calculator with its list of currencies open.
                home->selectPage(HomePageController::Calculator);
                // 500 ms after the tab switch, the sourceCurrency item's comboBox property is
                // followed to its popup, which is then opened. Any missing link along the way
                // skips the open without an error.
                QTimer::singleShot(500, &app, [&] {
                    QQuickItem *list = findItem(startup.window()->contentItem(), QStringLiteral("sourceCurrency"));
                    QObject *box = list ? list->property("comboBox").value<QObject *>() : nullptr;
                    if (QObject *popup = box ? box->property("popup").value<QObject *>() : nullptr)
                        QMetaObject::invokeMethod(popup, "open");
                });
            }
            else if (pageName == QLatin1String("tools"))
                home->selectPage(HomePageController::Tools);
            else if (pageName == QLatin1String("about"))
                navigator->push(QStringLiteral("/about_us_page"));
            else if (pageName == QLatin1String("terms"))
                navigator->push(QStringLiteral("/terms_and_conditions_page"));
            else if (pageName == QLatin1String("contact"))
                navigator->push(QStringLiteral("/contact_us_page"));
            else if (pageName == QLatin1String("chart")) {
                // A currency without cash rates: its tile opens the chart.
                QStringList unregistered;
                // Collects the symbols whose isRegister is false or absent, skipping the two named
                // rows. Up to five of them become the board's selection and the first opens its
                // chart sheet. With none found, an empty selection is saved and no sheet opens.
                for (const CurrenciesBoardResponse &record : board->currencies()->records()) {
                    // The Kelvo and rial rows against the dollar read 0.0000; a foreign currency shows more.
                    if (!record.isRegister().value_or(false) && record.symbol()
                        && *record.symbol() != QLatin1String("KELVO") && *record.symbol() != QLatin1String("IRR"))
                        unregistered.append(*record.symbol());
                }
                // mid(0, 5) returns the whole list when it has fewer than five entries.
                board->saveCurrencySelection(unregistered.mid(0, 5));
                if (!unregistered.isEmpty())
                    board->openCurrencyChartBottomSheet(unregistered.first());
            } else if (pageName == QLatin1String("iban-valid") || pageName == QLatin1String("iban-invalid")
                       || pageName == QLatin1String("bin")) {
                // The checker page, with a number typed into its field and checked.
                const bool isBin = pageName == QLatin1String("bin");
                navigator->push(isBin ? QStringLiteral("/bin_checker_page") : QStringLiteral("/iban_checker_page"));
                // The field and the button are looked up 500 ms after the push. Either one not
                // found by then is skipped, and the page is grabbed as it stands.
                QTimer::singleShot(500, &app, [&, isBin] {
                    const QString fieldName = isBin ? QStringLiteral("binField") : QStringLiteral("ibanField");
                    const QString typed = isBin ? QStringLiteral("457173")
                        : pageName == QLatin1String("iban-valid") ? QStringLiteral("DE89 3704 0044 0532 0130 00")
                                                                   : QStringLiteral("DE00 3704 0044 0532 0130 00");
                    if (QQuickItem *field = findItem(startup.window()->contentItem(), fieldName))
                        field->setProperty("text", typed);
                    if (QQuickItem *button = findItem(startup.window()->contentItem(), QStringLiteral("checkButton")))
                        QMetaObject::invokeMethod(button, "clicked");
                });
            } else if (pageName == QLatin1String("swift") || pageName == QLatin1String("vat")
                       || pageName == QLatin1String("vat-date-picker")) {
                const bool isSwift = pageName == QLatin1String("swift");
                navigator->push(isSwift ? QStringLiteral("/swift_checker_page") : QStringLiteral("/vat_checker_page"));
                // isSwift chooses between filling two text fields and calling the VAT controller's
                // onCountryChange. The VAT controller is looked up in the scope current after the
                // push.
                QTimer::singleShot(500, &app, [&, isSwift, navigator] {
                    QQuickItem *content = startup.window()->contentItem();
                    if (isSwift) {
                        // A bank's name and a country: the local directory has three offices.
                        if (QQuickItem *bank = findItem(content, QStringLiteral("bankField")))
                            bank->setProperty("text", QStringLiteral("Deutsche"));
                        if (QQuickItem *country = findItem(content, QStringLiteral("countryField")))
                            country->setProperty("text", QStringLiteral("DE"));
                    } else if (auto *vat = navigator->currentScope()->find<VatCheckerPageController>()) {
                        // France: its reduced rate of 5.5 % shows with its fraction.
                        vat->onCountryChange(QStringLiteral("FR"));
                    }
                    // vat-date-picker asks maxDateField to open its picker instead of pressing
                    // checkButton, so the grab shows the open picker.
                    if (pageName == QLatin1String("vat-date-picker")) {
                        if (QQuickItem *date = findItem(content, QStringLiteral("maxDateField")))
                            QMetaObject::invokeMethod(date, "pickRequested");
                    } else if (QQuickItem *button = findItem(content, QStringLiteral("checkButton"))) {
                        QMetaObject::invokeMethod(button, "clicked");
                    }
                });
            } else if (pageName == QLatin1String("board-stale")) {
                // The board after its refreshes kept failing: the local server is told to fail the
                // board from now on, and the refresh period is shortened until the warning shows.
                auto *network = new QNetworkAccessManager(&app);
                // Resolving an absolute path replaces any path in the base URL. The query names
                // the currencies path, an error mode and status 503.
                QUrl control = parsed.settings->apiBaseUrl.resolved(QUrl(QStringLiteral("/_control/faults")));
                control.setQuery(QUrlQuery({{QStringLiteral("path"), QStringLiteral("/FinanceApi/Home/currencies")},
                                            {QStringLiteral("mode"), QStringLiteral("error")},
                                            {QStringLiteral("status"), QStringLiteral("503")}}));
                QNetworkRequest request(control);
                // The apiToken from the parsed settings is sent as a bearer token.
                request.setRawHeader("Authorization", "Bearer " + parsed.settings->apiToken.toUtf8());
                QNetworkReply *reply = network->post(request, QByteArray());
                // request is copied into the lambdas so that the later deleteResource goes to the
                // same URL, query and header as the POST.
                QObject::connect(reply, &QNetworkReply::finished, &app, [&, reply, board, network, request] {
                    reply->deleteLater();
                    if (reply->error() != QNetworkReply::NoError) {
                        exitCode = fail(QStringLiteral("the local server refused the fault: %1").arg(reply->errorString()));
                        QGuiApplication::exit(exitCode);
                        return;
                    }
                    QObject::connect(board, &CurrencyBoardPageController::ratesStaleChanged, &app, [&, board, network, request] {
                        // Only a change into the stale state acts; a change back to fresh returns
                        // at once.
                        if (!board->ratesStale())
                            return;
                        // Back to the minute, so the picture shows the tiles, not a refresh; and the
                        // fault withdrawn, so the next page drawn from this server has its board.
                        board->setRefreshInterval(CurrencyBoardPageController::defaultRefreshInterval);
                        network->deleteResource(request);
                        settleThenGrab(2500);
                    });
                    // A 100 ms refresh period makes the failing refreshes, and with them the stale
                    // state, arrive quickly instead of at the default interval.
                    board->setRefreshInterval(std::chrono::milliseconds(100));
                });
                // Returns early because this branch schedules its own grab once the board turns
                // stale, so the common 2500 ms grab below must not run as well.
                return;
            } else if (pageName == QLatin1String("drawer")) {
                // The drawer is made by the menu button's first press.
                if (QObject *menu = findNamed(startup.window(), QStringLiteral("menuButton")))
                    QMetaObject::invokeMethod(menu, "clicked");
            }
            // The common grab for every branch that does not return. At 2500 ms it comes after the
            // 500 ms delayed steps above.
            settleThenGrab(2500);
        });
    });
    // The connections are made before start(), so signals emitted while it runs reach them.
    startup.start();
    // Runs until one of the exit calls above; the code given there becomes the return value.
    return QGuiApplication::exec();
}
