// The SWIFT and VAT checkers: the query each search makes, checked at a scripted loopback
// server; the input checks that send nothing; the rate as the service sent it; the exact
// reports; and the two pages through the real root view (the country field, the selectors, the
// keyboard, the category block and the date fields).

#include "app/composition/service_registry.h"
#include "settled.h"
#include "domain/usecase/fetch_swift_use_case.h"
#include "domain/usecase/fetch_vat_use_case.h"
#include "l10n/app_translator.h"
#include "page_harness.h"
#include "program_fixture.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/swift_checker_page_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/utils.h"
#include "support/await.h"
#include "support/recording_notifier.h"
#include "support/test_http_server.h"

#include <QAccessible>
#include <QDate>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

using Rows = QList<std::pair<QString, QString>>;

// Flattens a card, a list of maps, into label and value pairs so a whole card compares in one
// QCOMPARE. A missing key reads as an empty string, and a value that is not a list gives no rows.
Rows rowsOf(const QVariant &card)
{
    Rows rows;
    for (const QVariant &row : card.toList()) {
        const QVariantMap map = row.toMap();
        rows.append({map.value(QStringLiteral("label")).toString(), map.value(QStringLiteral("value")).toString()});
    }
    return rows;
}

using namespace Qt::StringLiterals;

// Gives an empty string both when the item is null and when it has no accessible interface, so a
// non-empty check catches a missing field as well as an unnamed one.
QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

// 2025-06-01 09:05:07.123 UTC plus `micros` microseconds.
ToolReportBuilder::TimePoint at(int micros)
{
    // `micros` is added in microseconds to a fixed base. at(0) leaves only the milliseconds in a
    // report's time line, while at(45) adds the six-digit ".123045" tail that the report rows
    // below expect.
    return ToolReportBuilder::TimePoint(microseconds(1748768707123000LL + micros));
}

// The real data chain against a loopback server that answers every request with `body` and
// keeps what it was asked.
struct LoopbackChain
{
    // The answer is set before listening, so even the first request gets it. Every test that
    // builds a chain depends on the server, so a failed listen stops the whole test binary rather
    // than one test.
    explicit LoopbackChain(const QByteArray &body = "[]")
    {
        server.respondWith(TestHttpServer::Response::json(200, body));
        if (!server.listen())
            qFatal("the loopback server did not start");
        AppSettings settings;
        settings.apiBaseUrl = server.baseUrl();
        settings.apiToken = QStringLiteral("checker-token");
        // The registry is built from settings that point at the loopback server, with its
        // preferences file inside this chain's own temporary directory. Each chain therefore
        // starts with no stored preferences.
        registry = configureDependencies(settings, nullptr, {dir.filePath(QStringLiteral("prefs.ini"))});
    }
    // The one request's path and query as sent.
    QByteArray target() const { return server.requests().size() == 1 ? server.requests().first().target : "<not one request>"; }

    // The members are destroyed in reverse order: notifier, registry, directory, server. The
    // registry therefore goes before the preferences directory and the server it talks to.
    TestHttpServer server;
    QTemporaryDir dir;
    std::unique_ptr<ServiceRegistry> registry;
    RecordingNotifier notifier;
};

// The loopback chain the shell below sends its look-ups to, made before the program starts.
struct LoopbackPart
{
    // LoopbackPart is the first base of Shell. Bases are built in declaration order, so this chain
    // and its registry exist before ProgramFixture's constructor runs the setup that reads them.
    explicit LoopbackPart(const QByteArray &answer) : loopback(answer) {}
    LoopbackChain loopback;
};

// The program's root view in one language, its SWIFT and VAT look-ups going to a loopback
// server and everything else to the fake chain.
struct Shell : LoopbackPart, ProgramFixture
{
    // `setup(language, loopback)` runs while the ProgramFixture base is being initialised. It may
    // touch `loopback` only because the LoopbackPart base was finished first.
    Shell(const QString &settingsPath, const QString &language, const QByteArray &answer)
        : LoopbackPart(answer), ProgramFixture(settingsPath, setup(language, loopback))
    {
    }

    // Opens the checker through its tile on the tools tab.
    bool open(const QString &tile, const QString &page)
    {
        // Each failed wait warns and returns false instead of failing here, so the caller's
        // QVERIFY reports the test and the warning says which step stopped.
        if (!homePage(5000)) {
            qWarning("no home page");
            return false;
        }
        // Ctrl+3 switches the root view to the tab holding the checker tiles; the tile is then
        // waited for, because the tab builds its content after the key is handled.
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        if (!QTest::qWaitFor([this, tile] { return find(tile) != nullptr; }, 3000)) {
            qWarning("no tile");
            return false;
        }
        click(find(tile));
        // Succeeds only once an item with the page's name is found, up to three seconds after the
        // click.
        return QTest::qWaitFor([this, page] { return find(page) != nullptr; }, 3000);
    }
    QQuickItem *find(const QString &name, QQuickItem *below = nullptr) const
    {
        // With `below`, the search is limited to visible items under that item. This picks one
        // card's share button when every card has one.
        return below ? RootView::findVisible(below, name) : ProgramFixture::find(name);
    }
    // The text field inside one of the page's captioned fields.
    QQuickItem *field(const QString &name) const
    {
        QQuickItem *column = find(name);
        // The captioned column exposes its inner text field through a "field" property. Null comes
        // back when the name is not found, and the callers that dereference at once rely on the
        // page having that field.
        return column ? qvariant_cast<QQuickItem *>(column->property("field")) : nullptr;
    }
    QQuickItem *comboBox(const QString &name) const
    {
        // Same lookup as field(), through the column's "comboBox" property.
        QQuickItem *column = find(name);
        return column ? qvariant_cast<QQuickItem *>(column->property("comboBox")) : nullptr;
    }
    // Null-safe, so it can sit inside a QTRY_VERIFY before the item exists.
    bool focused(QQuickItem *item) const { return item && item->hasActiveFocus(); }

private:
    static ProgramSetup setup(const QString &language, LoopbackChain &loopback)
    {
        // Starts from the fake program set-up for the language and replaces only how the use cases
        // are assembled.
        ProgramSetup setup = ProgramSetup::inLanguage(language);
        // The lambda keeps a reference to the loopback chain, which is a base of the same Shell
        // and outlives the fixture part. The positional arguments follow UseCases' constructor.
        // Only the VAT and SWIFT fetches come from the real registry; every other use case stays
        // on the fake chain.
        setup.useCases = [&loopback](FakeChain &chain) {
            return UseCases{chain.timeSeries, loopback.registry->useCases().fetchVat, chain.prefLang,
                            chain.groupIdCurrencies, chain.currenciesBoard, chain.letter, chain.currencies, chain.bin,
                            loopback.registry->useCases().fetchSwift, chain.iban};
        };
        return setup;
    }
};

// Two records: the first fills every field except the branch, and the second holds only a SWIFT
// code. The cards and reports can therefore show both real values and the "-" placeholders.
const QByteArray swiftAnswer = R"([{"country":"Germany","country_code":"DE","swift_code":"DEUTDEFFXXX",
    "bank_name":"Deutsche Bank","city":"Frankfurt am Main"},{"swift_code":"COBADEFFXXX"}])";

// Two French records. The first has a fractional rate and a category long enough to wrap on a
// card, which the category-block test relies on.
const QByteArray vatAnswer = R"([{"country":"FR","type":"reduced","rate":5.5,"date":"2025-06-01",
    "category":"Most foodstuffs, books, certain cultural events, passenger transport, hotel accommodation, restaurant services and the supply of water and energy in certain forms"},
    {"country":"FR","type":"standard","rate":20,"date":"2025-06-01","category":"All other goods and services"}])";

} // namespace

// Each slot builds its own chain or shell, so no network or page state carries from one test to
// the next.
class TestSwiftVatCheckers : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    // Counts settings files so each Shell gets a new one in the shared temporary directory; `++`
    // runs before the name is formed, so the first file is prefs1.ini.
    int _files = 0;
    QString newSettings() { return _dir.filePath(QStringLiteral("prefs%1.ini").arg(++_files)); }
    // Loaded with English in initTestCase; the controller tests compare the notifier's messages
    // against English texts.
    AppTranslator _translator;

private slots:
    void initTestCase()
    {
        // The report's time line is local time; the expected texts are written in UTC.
        qputenv("TZ", "UTC");
        // Registers the program's fonts before any window is made, so the page tests measure and
        // wrap text with them.
        registerApplicationFonts();
        _translator.load(AppLocale(QStringLiteral("en")));
    }

    // The four fields, trimmed, with the empty ones left out, in the order swift, bank, city,
    // country; blanks alone pass the check and make a search without a query.
    void theSwiftSearchSendsTheTrimmedFields_data()
    {
        QTest::addColumn<QStringList>("fields"); // code, bank, city, country
        QTest::addColumn<QByteArray>("target");
        // The spaces and the three empty fields vanish, leaving a single city parameter.
        QTest::newRow("only the city, padded") << QStringList{"", "", "  Berlin ", ""} << QByteArray("/FinanceApi/swift?city=Berlin");
        QTest::newRow("code and country") << QStringList{"DEUTDEFF", "", "", "DE"}
                                          << QByteArray("/FinanceApi/swift?swift=DEUTDEFF&country=DE");
        // Blanks count as empty after trimming, yet the check still lets the search through, with
        // no query at all.
        QTest::newRow("four blank fields") << QStringList{" ", "  ", "\t", " "} << QByteArray("/FinanceApi/swift");
        // Inner spaces survive the trim and go out percent-encoded as %20.
        QTest::newRow("all four, inner blanks kept")
            << QStringList{" COBADEFF ", "Commerz bank", "Frankfurt am Main", "DE "}
            << QByteArray("/FinanceApi/swift?swift=COBADEFF&bank=Commerz%20bank&city=Frankfurt%20am%20Main&country=DE");
    }
    void theSwiftSearchSendsTheTrimmedFields()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, target);
        LoopbackChain loopback(swiftAnswer);
        SwiftCheckerPageController swift({loopback.registry->useCases().fetchSwift, loopback.notifier});
        swift.setSwiftText(fields.at(0));
        swift.setBankText(fields.at(1));
        swift.setCityText(fields.at(2));
        swift.setCountryText(fields.at(3));
        // validForm runs the check and, when it passes, starts the search through the real fetch
        // use case.
        swift.validForm();
        // Waits up to twenty seconds for the loopback round trip to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!swift.isLoading(), 20000);
        // target() yields the path only when exactly one request arrived, so a second request
        // fails this comparison as well.
        QCOMPARE(loopback.target(), target);
        // An empty notifier shows that the check passed and the answer parsed; any messages are
        // printed if not.
        QVERIFY2(loopback.notifier.messages.isEmpty(), qPrintable(loopback.notifier.messages.join('\n')));
        // The cards: every value of the first, "-" for what the second lacks.
        QCOMPARE(swift.swiftList().size(), 2);
        // The rows follow a fixed label order. The branch, absent from the answer, reads "-".
        QCOMPARE(rowsOf(swift.swiftList().at(0)),
                 Rows({{"Country:", "Germany"}, {"Country Code:", "DE"}, {"Swift Code:", "DEUTDEFFXXX"},
                       {"Bank Name:", "Deutsche Bank"}, {"City:", "Frankfurt am Main"}, {"Branch:", "-"}}));
        QCOMPARE(rowsOf(swift.swiftList().at(1)),
                 Rows({{"Country:", "-"}, {"Country Code:", "-"}, {"Swift Code:", "COBADEFFXXX"}, {"Bank Name:", "-"},
                       {"City:", "-"}, {"Branch:", "-"}}));
    }

    // The choices in the order country, type, min_date, max_date, each only when made; the
    // dates are sent as chosen, even the wrong way round.
    void theVatLookUpSendsTheChoices_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("minDate");
        QTest::addColumn<QString>("maxDate");
        QTest::addColumn<QByteArray>("target");
        // An invalid QVariant as the type means no category was chosen, so no type parameter is
        // sent.
        QTest::newRow("only a country") << "AT" << QVariant() << "" << "" << QByteArray("/FinanceApi/vat?country=AT");
        // The ReducedRate entry is sent as "reduced_rate", its wire form, not as its display text.
        QTest::newRow("country, category and both dates")
            << "DE" << QVariant(int(VatType::ReducedRate)) << "2024-03-01" << "2024-06-30"
            << QByteArray("/FinanceApi/vat?country=DE&type=reduced_rate&min_date=2024-03-01&max_date=2024-06-30");
        // The controller does no ordering check on the two dates and sends them as given.
        QTest::newRow("first date after the second")
            << "FR" << QVariant() << "2025-05-01" << "2024-01-01"
            << QByteArray("/FinanceApi/vat?country=FR&min_date=2025-05-01&max_date=2024-01-01");
        // Only the second date is set, so min_date is left out while max_date is kept.
        QTest::newRow("Greece, a second date only") << "GR" << QVariant(int(VatType::SuperReduced)) << "" << "2025-01-31"
                                                   << QByteArray("/FinanceApi/vat?country=GR&type=super_reduced&max_date=2025-01-31");
    }
    void theVatLookUpSendsTheChoices()
    {
        QFETCH(QString, country);
        QFETCH(QVariant, type);
        QFETCH(QString, minDate);
        QFETCH(QString, maxDate);
        QFETCH(QByteArray, target);
        LoopbackChain loopback(vatAnswer);
        VatCheckerPageController vat({loopback.registry->useCases().fetchVat, loopback.notifier});
        vat.onCountryChange(country);
        vat.onVatTypeChange(type);
        // Empty data strings become invalid variants, which leave a date unset on this fresh
        // controller.
        vat.onMinDateChanged(minDate.isEmpty() ? QVariant() : QVariant(minDate));
        vat.onMaxDateChanged(maxDate.isEmpty() ? QVariant() : QVariant(maxDate));
        // check() is the VAT counterpart of validForm: it checks the choices, then looks them up.
        vat.check();
        QTRY_VERIFY_WITH_TIMEOUT(!vat.isLoading(), 20000);
        QCOMPARE(loopback.target(), target);
        QVERIFY2(loopback.notifier.messages.isEmpty(), qPrintable(loopback.notifier.messages.join('\n')));
        // The server's answer is the same for every row, so the cards do not depend on the choices
        // sent.
        QCOMPARE(vat.vatList().size(), 2);
        const QVariantMap first = vat.vatList().at(0).toMap();
        QCOMPARE(rowsOf(first.value(QStringLiteral("rows"))),
                 Rows({{"Country:", "FR"}, {"Type:", "reduced"}, {"Rate:", "5.5"}, {"Date:", "2025-06-01"}}));
        // The category is kept under its own key beside the rows, not as one of them.
        QVERIFY(first.value(QStringLiteral("category")).toString().startsWith(QStringLiteral("Most foodstuffs")));
    }

    // What the checks refuse is never sent, and says why.
    void anIncompleteSearchSendsNothing()
    {
        // A fake chain here so the repository's call counts can show that nothing was sent.
        FakeChain chain;
        RecordingNotifier notifier;
        SwiftCheckerPageController swift({chain.swift, notifier});
        VatCheckerPageController vat({chain.vat, notifier});
        // All four SWIFT fields are empty.
        swift.validForm();
        // A category and a first date are chosen but no country, which the VAT check requires.
        vat.onVatTypeChange(int(VatType::Standard));
        vat.onMinDateChanged(QStringLiteral("2024-01-01"));
        vat.check();
        // The messages arrive in the order the two checks ran.
        QCOMPARE(notifier.messages, QStringList({"Enter at least one field", "Please enter a country"}));
        QCOMPARE(chain.repository.swift.callCount(), 0);
        QCOMPARE(chain.repository.vat.callCount(), 0);
        // A refused check never enters the loading state.
        QVERIFY(!swift.isLoading() && !vat.isLoading());
    }

    // A choice is replaced but never cleared; something that is not a category is refused.
    void theChoicesAreReplacedNeverCleared()
    {
        FakeChain chain;
        RecordingNotifier notifier;
        VatCheckerPageController vat({chain.vat, notifier});
        // A new controller has no category.
        QVERIFY(!vat.selectedVatTypeValue().isValid());
        vat.onCountryChange(QStringLiteral("AT"));
        vat.onCountryChange(QStringLiteral("GR"));
        // An invalid variant is ignored, so GR stays.
        vat.onCountryChange(QVariant());
        vat.onVatTypeChange(int(VatType::Parking));
        // Clearing with an invalid variant leaves Parking, and 99 is no VatType value, so it is
        // refused too.
        vat.onVatTypeChange(QVariant());
        vat.onVatTypeChange(99);
        vat.onMinDateChanged(QStringLiteral("2024-02-29"));
        // A null variant does not clear the date chosen before it.
        vat.onMinDateChanged(QVariant::fromValue(nullptr));
        // The last valid value of each choice wins; maxDate was never set and stays empty.
        QCOMPARE(vat.request(), VatRequest({.country = QStringLiteral("GR"), .type = QStringLiteral("parking"),
                                            .minDate = QStringLiteral("2024-02-29")}));
    }

    // A check while one is in flight sends nothing more, on both pages.
    void checkTwiceQuicklySendsOneRequest()
    {
        FakeChain chain;
        RecordingNotifier notifier;
        SwiftCheckerPageController swift({chain.swift, notifier});
        VatCheckerPageController vat({chain.vat, notifier});
        // hold() keeps the fake calls pending, so the second round of checks arrives while the
        // first is still in flight.
        chain.repository.swift.hold();
        chain.repository.vat.hold();
        swift.setBankText(QStringLiteral("Deutsche"));
        vat.onCountryChange(QStringLiteral("DE"));
        for (int i = 0; i < 2; ++i) {
            swift.validForm();
            vat.check();
        }
        QCOMPARE(chain.repository.swift.callCount(), 1);
        QCOMPARE(chain.repository.vat.callCount(), 1);
        // Both completions return whether a held call was waiting, which also proves that one was.
        QVERIFY(chain.repository.swift.completeFailure(QStringLiteral("Server error")));
        QVERIFY(chain.repository.vat.completeSuccess({}));
        QTRY_VERIFY(!swift.isLoading() && !vat.isLoading());
        // Only the SWIFT failure is reported; a VAT success with no records adds no message.
        QCOMPARE(notifier.messages, QStringList({"Server error"}));
    }

    // The rate reads as the service sent it: whole without a fraction, otherwise with it, never
    // with trailing zeros; nothing (card) or "-" (report) when missing.
    void theRateReadsAsSent_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("reportLine");
        // Each row gives the raw JSON, the card's rate text and the report's rate line.
        QTest::newRow("21") << QByteArray(R"([{"rate":21}])") << "21" << "💵 Rate: 21";
        // A zero fraction is dropped: 21.0 reads as 21.
        QTest::newRow("21.0") << QByteArray(R"([{"rate":21.0}])") << "21" << "💵 Rate: 21";
        QTest::newRow("5.5") << QByteArray(R"([{"rate":5.5}])") << "5.5" << "💵 Rate: 5.5";
        // The trailing zero goes: 25.50 reads as 25.5.
        QTest::newRow("25.50") << QByteArray(R"([{"rate":25.50}])") << "25.5" << "💵 Rate: 25.5";
        // With no rate key the card row is empty but the report line shows "-"; an explicit null
        // behaves the same.
        QTest::newRow("missing") << QByteArray(R"([{"country":"DK"}])") << "" << "💵 Rate: -";
        QTest::newRow("null") << QByteArray(R"([{"rate":null}])") << "" << "💵 Rate: -";
    }
    void theRateReadsAsSent()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, row);
        QFETCH(QString, reportLine);
        LoopbackChain loopback(json);
        VatCheckerPageController vat({loopback.registry->useCases().fetchVat, loopback.notifier});
        vat.onCountryChange(QStringLiteral("FR"));
        // fetchVat skips check() and its messages; await blocks until the returned future
        // completes.
        TestSupport::await(vat.fetchVat());
        QCOMPARE(vat.vatList().size(), 1);
        const Rows rows = rowsOf(vat.vatList().at(0).toMap().value(QStringLiteral("rows")));
        // The rate is the third row, after Country and Type.
        QCOMPARE(rows.at(2), std::make_pair(QStringLiteral("Rate:"), row));
        // The line must match a whole line of the report, so extra digits or a suffix would fail.
        QVERIFY2(vat.reportText(0).split(u'\n').contains(reportLine), qPrintable(vat.reportText(0)));
    }

    void theReportsAreExact_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("expected");
        // The data rows build the reports with the same function the controllers use, from fixed
        // records and fixed times.
        QTest::newRow("SWIFT, full")
            << buildSwiftReportShareText(SwiftResponse({.country = QStringLiteral("Germany"),
                                                        .countryCode = QStringLiteral("DE"),
                                                        .swiftCode = QStringLiteral("DEUTDEFFXXX"),
                                                        .bankName = QStringLiteral("Deutsche Bank"),
                                                        .city = QStringLiteral("Frankfurt am Main"),
                                                        .branch = QStringLiteral("Head Office")}),
                                         at(0))
            << QStringLiteral("\U0001F3E6 SWIFT Report\n"
                              "-----------------------------\n"
                              "\U0001F30D Country: Germany\n"
                              "\U0001F3F3\uFE0F Country Code: DE\n"
                              "\U0001F511 Swift Code: DEUTDEFFXXX\n"
                              "\U0001F3E6 Bank Name: Deutsche Bank\n"
                              "\U0001F3D9\uFE0F City: Frankfurt am Main\n"
                              "\U0001F3E2 Branch: Head Office\n"
                              "-----------------------------\n"
                              "\u23F0 2025-06-01 09:05:07.123\n");
        // A default record turns every value into "-". at(45) shows that the sub-millisecond part
        // is printed as six digits when it is not zero.
        QTest::newRow("SWIFT, every value missing, microseconds")
            << buildSwiftReportShareText(SwiftResponse(), at(45))
            << QStringLiteral("\U0001F3E6 SWIFT Report\n"
                              "-----------------------------\n"
                              "\U0001F30D Country: -\n"
                              "\U0001F3F3\uFE0F Country Code: -\n"
                              "\U0001F511 Swift Code: -\n"
                              "\U0001F3E6 Bank Name: -\n"
                              "\U0001F3D9\uFE0F City: -\n"
                              "\U0001F3E2 Branch: -\n"
                              "-----------------------------\n"
                              "\u23F0 2025-06-01 09:05:07.123045\n");
        QTest::newRow("VAT, full")
            << buildVatReportShareText(VatResponse({.country = QStringLiteral("IE"),
                                                    .type = QStringLiteral("reduced"),
                                                    .rate = 13.5,
                                                    .date = QStringLiteral("2025-06-01"),
                                                    .category = QStringLiteral("Energy, building services")}),
                                       at(0))
            << QStringLiteral("\U0001F4B0 VAT Report\n"
                              "-----------------------------\n"
                              "\U0001F30D Country: IE\n"
                              "\U0001F4CC Type: reduced\n"
                              "\U0001F4B5 Rate: 13.5\n"
                              "\U0001F4C5 Date: 2025-06-01\n"
                              "\U0001F4C2 Category: Energy, building services\n"
                              "-----------------------------\n"
                              "\u23F0 2025-06-01 09:05:07.123\n");
        // at(999) gives ".123999", the largest sub-millisecond tail.
        QTest::newRow("VAT, every value missing, microseconds")
            << buildVatReportShareText(VatResponse(), at(999))
            << QStringLiteral("\U0001F4B0 VAT Report\n"
                              "-----------------------------\n"
                              "\U0001F30D Country: -\n"
                              "\U0001F4CC Type: -\n"
                              "\U0001F4B5 Rate: -\n"
                              "\U0001F4C5 Date: -\n"
                              "\U0001F4C2 Category: -\n"
                              "-----------------------------\n"
                              "\u23F0 2025-06-01 09:05:07.123999\n");
    }
    void theReportsAreExact()
    {
        QFETCH(QString, report);
        QFETCH(QString, expected);
        // Compares the UTF-8 bytes so a failure shows exactly which emoji, variation selector or
        // separator differs.
        QCOMPARE(report.toUtf8(), expected.toUtf8());
    }

    // The controllers stamp the report with their clock, one record at a time.
    void theReportsUseTheInjectedClock()
    {
        FakeChain chain;
        RecordingNotifier notifier;
        SwiftCheckerPageController swift({chain.swift, notifier});
        VatCheckerPageController vat({chain.vat, notifier});
        // The injected clocks return different instants, so each report shows which controller's
        // clock stamped it.
        swift.setClock([] { return at(7); });
        vat.setClock([] { return at(8); });
        const SwiftResponse bank({.swiftCode = QStringLiteral("DEUTDEFF")});
        const VatResponse rate({.rate = 21});
        // The first SWIFT record is empty, so reportText(1) must use the second one and not merely
        // the first.
        chain.repository.swift.answerSuccess({SwiftResponse(), bank});
        chain.repository.vat.answerSuccess({rate});
        swift.setCityText(QStringLiteral("Berlin"));
        vat.onCountryChange(QStringLiteral("DE"));
        TestSupport::await(swift.fetchSwift());
        TestSupport::await(vat.fetchVat());
        QCOMPARE(swift.reportText(1), buildSwiftReportShareText(bank, at(7)));
        // at(7) shows up as the ".123007" tail.
        QVERIFY(swift.reportText(1).endsWith(QStringLiteral("\u23F0 2025-06-01 09:05:07.123007\n")));
        QCOMPARE(vat.reportText(0), buildVatReportShareText(rate, at(8)));
        // An index past the end, or a negative one, gives an empty report instead of failing.
        QCOMPARE(swift.reportText(2), QString());
        QCOMPARE(vat.reportText(-1), QString());
    }

    // Through the page: the country field takes two letters in capitals, the button spans the
    // page, Enter checks from any field, and the cards read "-" where the service said nothing.
    void theSwiftPage()
    {
        Shell shell(newSettings(), QStringLiteral("en"), swiftAnswer);
        QVERIFY(shell.window);
        QVERIFY(shell.open(QStringLiteral("swiftTile"), QStringLiteral("swiftCheckerPage")));
        QCOMPARE(shell.navigator->currentRoute(), QStringLiteral("/swift_checker_page"));
        // A QPointer, so the test can see the controller destroyed when its route is left.
        QPointer<SwiftCheckerPageController> controller = shell.navigator->currentScope()->find<SwiftCheckerPageController>();
        QVERIFY(controller);

        QQuickItem *check = shell.find(QStringLiteral("checkButton"));
        QQuickItem *code = shell.find(QStringLiteral("swiftField"));
        QVERIFY(check && code);
        // The button is as wide as the full-width code field.
        QCOMPARE(check->width(), code->width());
        QCOMPARE(shell.field(QStringLiteral("countryField"))->property("maximumLength").toInt(), 2);
        // Every captioned field's inner text field carries a screen-reader name.
        for (const char *name : {"swiftField", "bankField", "cityField", "countryField"})
            QVERIFY2(!accessibleName(shell.field(QLatin1String(name))).isEmpty(), name);

        // Nothing typed: Check says so and sends nothing.
        shell.click(check);
        // Retried because the message can arrive after the click's events are processed.
        QTRY_COMPARE(shell.notifier.messages, QStringList({"Enter at least one field"}));
        QCOMPARE(shell.loopback.server.requests().size(), 0);

        // City beside country, the country at the end side.
        QVERIFY(shell.find(QStringLiteral("cityField"))->mapToScene({0, 0}).x()
                < shell.find(QStringLiteral("countryField"))->mapToScene({0, 0}).x());
        shell.click(shell.field(QStringLiteral("countryField")));
        shell.type(QStringLiteral("deu"));
        // Three lowercase letters typed give "DE": the field capitalises them and its
        // two-character limit drops the third.
        QCOMPARE(shell.field(QStringLiteral("countryField"))->property("text").toString(), QStringLiteral("DE"));
        shell.click(shell.field(QStringLiteral("swiftField")));
        // The padding is typed on purpose; the query below shows it trimmed.
        shell.type(QStringLiteral(" DEUTDEFF "));
        // Return pressed in the SWIFT field starts the search without the button.
        QTest::keyClick(shell.window, Qt::Key_Return);
        // Waiting for the second card means both records were laid out.
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("swiftCard1")), 20000);
        QCOMPARE(shell.loopback.target(), QByteArray("/FinanceApi/swift?swift=DEUTDEFF&country=DE"));
        QStringList values;
        // findAll returns the card's value items in row order, which the comparison relies on.
        for (QQuickItem *value : PageHarness::findAll(shell.find(QStringLiteral("swiftCard0")), QStringLiteral("value")))
            values.append(value->property("text").toString());
        QCOMPARE(values, QStringList({"Germany", "DE", "DEUTDEFFXXX", "Deutsche Bank", "Frankfurt am Main", "-"}));

        // Share offers the report of the first card.
        SheetShareService *sheet = &shell.ui.shareSheet();
        // The card is taller than the list's view: scroll to its share button.
        QQuickItem *list = shell.find(QStringLiteral("swiftList"));
        QQuickItem *first = shell.find(QStringLiteral("swiftCard0"));
        // Scrolls so the first card's bottom, where its share button is, comes into view. qMax
        // keeps contentY at zero when the card already fits.
        list->setProperty("contentY", qMax(0.0, first->height() - list->height()));
        // Waits for the scroll and layout to finish before clicking by position.
        QVERIFY(settled(shell.window));
        // Searched under the first card only, so the share comes from that card's record.
        shell.click(shell.find(QStringLiteral("shareButton"), first));
        QTRY_VERIFY(sheet->isOpen());
        QVERIFY2(sheet->text().startsWith(QStringLiteral("\U0001F3E6 SWIFT Report\n-----------------------------\n"
                                                         "\U0001F30D Country: Germany\n")),
                 qPrintable(sheet->text()));
        // The missing branch reaches the shared text as "-".
        QVERIFY(sheet->text().contains(QStringLiteral("\U0001F3E2 Branch: -\n")));
        sheet->close();

        // back() reports whether a route was popped.
        QVERIFY(shell.navigator->back());
        // Leaving the route destroys its scope and the controller in it.
        QTRY_VERIFY(controller.isNull());
    }

    // The selectors: every entry and hint, and a choice made with the keyboard alone; Enter on
    // the closed list checks.
    void theVatSelectors_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        // Persian runs the same keyboard path in a right-to-left layout.
        QTest::newRow("Persian") << "fa";
    }
    void theVatSelectors()
    {
        QFETCH(QString, language);
        Shell shell(newSettings(), language, vatAnswer);
        QVERIFY(shell.window);
        QVERIFY(shell.open(QStringLiteral("vatTile"), QStringLiteral("vatCheckerPage")));
        auto *controller = shell.navigator->currentScope()->find<VatCheckerPageController>();
        QVERIFY(controller);
        // The combo boxes are reached through their captioned columns.
        QQuickItem *countries = shell.comboBox(QStringLiteral("countryDropDown"));
        QQuickItem *types = shell.comboBox(QStringLiteral("vatTypeDropDown"));
        QVERIFY(countries && types);

        // The hints until a choice is made, in the UI language; the entries in fixed English.
        const AppLocalizations texts = AppLocalizations::of();
        // Only the country hint carries the trailing '*', marking the required choice.
        QCOMPARE(countries->property("displayText").toString(), texts.chooseCountry() + u'*');
        QCOMPARE(types->property("displayText").toString(), texts.chooseTaxType());
        // The loop below reads 27 entries, so this count guards it.
        QCOMPARE(countries->property("count").toInt(), 27);
        QStringList countryTexts;
        for (int i = 0; i < 27; ++i) {
            QString text;
            // textAt is a QML method, so it is called through the meta-object system.
            QMetaObject::invokeMethod(countries, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
            countryTexts.append(text);
        }
        QCOMPARE(countryTexts.first(), QStringLiteral("Austria (AT)"));
        QCOMPARE(countryTexts.at(11), QStringLiteral("Greece (GR)"));
        QCOMPARE(countryTexts.last(), QStringLiteral("Sweden (SE)"));
        QStringList typeTexts;
        for (int i = 0; i < types->property("count").toInt(); ++i) {
            QString text;
            QMetaObject::invokeMethod(types, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
            typeTexts.append(text);
        }
        // Eight entries, in fixed English in both languages.
        QCOMPARE(typeTexts, QStringList({"Standard", "Reduced", "Super Reduced", "Exempted", "Parking", "Reduced Rate",
                                         "Super Reduced Rate", "Not Applicable"}));
        QCOMPARE(accessibleName(countries), texts.selectCountry());
        QCOMPARE(accessibleName(types), texts.selectTaxType());

        // Without a country, Check (from the keyboard) says so.
        countries->forceActiveFocus(Qt::TabFocusReason);
        // Return on the closed, empty selector runs the check, which refuses it.
        QTest::keyClick(shell.window, Qt::Key_Return);
        QTRY_COMPARE(shell.notifier.messages, QStringList({texts.pleaseEnterCountry()}));

        // Greece from the keyboard: open the list, go down to it, choose it.
        QTest::keyClick(shell.window, Qt::Key_Space);
        QTRY_VERIFY(countries->property("popup").value<QObject *>()->property("visible").toBool());
        // Twelve presses land on index 11, the Greece entry checked above, counting from no
        // highlighted entry.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(shell.window, Qt::Key_Down);
        // Return inside the open popup only chooses the entry; the request count below shows
        // nothing was sent.
        QTest::keyClick(shell.window, Qt::Key_Return);
        QTRY_COMPARE(controller->selectedCountry(), QStringLiteral("GR"));
        QCOMPARE(countries->property("displayText").toString(), QStringLiteral("Greece (GR)"));
        QCOMPARE(shell.loopback.server.requests().size(), 0);

        // Tab goes on to the category; Down on the closed list picks the next entry.
        QTest::keyClick(shell.window, Qt::Key_Tab);
        QTRY_VERIFY(shell.focused(types));
        // Down on a closed list with no choice yet picks the first entry, Standard; the next press
        // moves to Reduced.
        QTest::keyClick(shell.window, Qt::Key_Down);
        QTRY_VERIFY(controller->selectedVatType() == VatType::Standard);
        QTest::keyClick(shell.window, Qt::Key_Down);
        QTRY_VERIFY(controller->selectedVatType() == VatType::Reduced);
        QCOMPARE(types->property("displayText").toString(), QStringLiteral("Reduced"));

        // Enter on the closed list checks.
        QTest::keyClick(shell.window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("vatCard1")), 20000);
        QCOMPARE(shell.loopback.target(), QByteArray("/FinanceApi/vat?country=GR&type=reduced"));
    }

    // The category under its label, over the card's width, wrapping; the rate with its fraction.
    void theCategoryBlockWraps()
    {
        // Persian, so the left-to-right checks below run in a right-to-left page.
        Shell shell(newSettings(), QStringLiteral("fa"), vatAnswer);
        QVERIFY(shell.window);
        QVERIFY(shell.open(QStringLiteral("vatTile"), QStringLiteral("vatCheckerPage")));
        auto *controller = shell.navigator->currentScope()->find<VatCheckerPageController>();
        // The country is set on the controller directly, since the selectors are covered by their
        // own test.
        controller->onCountryChange(QStringLiteral("FR"));
        shell.click(shell.find(QStringLiteral("checkButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shell.find(QStringLiteral("vatCard1")), 20000);

        QQuickItem *card = shell.find(QStringLiteral("vatCard0"));
        QStringList values;
        for (QQuickItem *value : PageHarness::findAll(card, QStringLiteral("value")))
            values.append(value->property("text").toString());
        // Only the four row values carry the name "value"; the category is not one of them.
        QCOMPARE(values, QStringList({"FR", "reduced", "5.5", "2025-06-01"}));

        QQuickItem *label = shell.find(QStringLiteral("categoryLabel"), card);
        QQuickItem *value = shell.find(QStringLiteral("categoryValue"), card);
        // The first "value" item of the card, the country row, is the width and position
        // reference.
        QQuickItem *row = shell.find(QStringLiteral("value"), card);
        QVERIFY(label && value && row);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Category:"));
        // Below its label, two pixels apart, and as wide as the card's content.
        const QPointF labelAt = label->mapToScene({0, 0});
        const QPointF valueAt = value->mapToScene({0, 0});
        // Two pixels separate the bottom of the label from the top of the category text.
        QCOMPARE(valueAt.y(), labelAt.y() + label->height() + 2);
        QCOMPARE(valueAt.x(), labelAt.x());
        // Wider than 1.4 times a row value, which holds only when the block spans the card's
        // content.
        QVERIFY(value->width() > row->width() * 1.4);
        // Left to right even in Persian, and on more than one line.
        QVERIFY(valueAt.x() < row->mapToScene({0, 0}).x());
        QVERIFY2(value->property("lineCount").toInt() > 1, qPrintable(value->property("lineCount").toString()));
        // Height equal to the content height means no wrapped line is clipped.
        QCOMPARE(value->height(), value->property("contentHeight").toReal());
        // Six pixels above and below the block, in a window whose tokens are scaled.
        QCOMPARE(shell.ui.dimens().spaceXs(), 7.0);
        QQuickItem *block = shell.find(QStringLiteral("categoryBlock"), card);
        QVERIFY(block);
        // The label sits six pixels below the top of the block.
        QCOMPARE(label->mapToItem(block, {0, 0}).y(), 6.0);
        // The bottom of the category text sits six pixels above the bottom of the block.
        QCOMPARE(block->height() - value->mapToItem(block, {0, value->height()}).y(), 6.0);
    }

    // The date fields: the calendar glyph at their end, a click opens the picker, and Confirm
    // writes the date into the field that opened it and into the look-up.
    void theDateFieldsFeedTheLookUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("wheelNames");
        QTest::newRow("en") << QStringLiteral("en") << false << QStringList{u"Year"_s, u"Month"_s, u"Day"_s};
        // The expected wheel names are in Persian for this row.
        QTest::newRow("fa") << QStringLiteral("fa") << true << QStringList{u"سال"_s, u"ماه"_s, u"روز"_s};
    }
    void theDateFieldsFeedTheLookUp()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, wheelNames);
        Shell shell(newSettings(), language, vatAnswer);
        QVERIFY(shell.window);
        QVERIFY(shell.open(QStringLiteral("vatTile"), QStringLiteral("vatCheckerPage")));
        auto *controller = shell.navigator->currentScope()->find<VatCheckerPageController>();
        QQuickItem *minField = shell.field(QStringLiteral("minDateField"));
        QQuickItem *maxField = shell.field(QStringLiteral("maxDateField"));
        QVERIFY(minField && maxField);
        QCOMPARE(minField->property("text").toString(), QString());
        // Read-only, so a date can only come from the picker, never from typing.
        QVERIFY(minField->property("readOnly").toBool());
        QQuickItem *glyph = shell.find(QStringLiteral("calendarGlyph"), minField);
        QVERIFY(glyph);
        // At the field's end: the right in English, the left in Persian; the fields in reading order.
        const bool glyphOnTheRight = glyph->mapToScene({0, 0}).x() > minField->mapToScene({minField->width() / 2, 0}).x();
        QCOMPARE(glyphOnTheRight, !rightToLeft);
        // The first-date field comes first in the reading direction.
        QCOMPARE(minField->mapToScene({0, 0}).x() < maxField->mapToScene({0, 0}).x(), !rightToLeft);

        // The second date field is clicked, so Confirm must fill it and leave the first empty.
        shell.click(maxField);
        QTRY_VERIFY(shell.find(QStringLiteral("datePickerConfirm")));
        QObject *picker = shell.window->findChild<QObject *>(QStringLiteral("datePicker"));
        QVERIFY(picker);
        // The picker is a sheet that animates open; the wheels are read only once it is fully up
        // and settled.
        QTRY_VERIFY(picker->property("opened").toBool()); // the sheet has slid up
        QVERIFY(settled(shell.window));
        // A screen reader names the wheels in the program's language.
        const QStringList wheels{u"yearWheel"_s, u"monthWheel"_s, u"dayWheel"_s};
        for (qsizetype i = 0; i < wheels.size(); ++i) {
            QQuickItem *wheel = shell.find(wheels[i]);
            QVERIFY2(wheel, qPrintable(wheels[i]));
            QCOMPARE(accessibleName(wheel), wheelNames[i]);
        }
        // Confirm with the wheels untouched.
        shell.click(shell.find(QStringLiteral("datePickerConfirm")));
        // The test expects untouched wheels to confirm today's date, in yyyy-MM-dd form.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QTRY_COMPARE(maxField->property("text").toString(), today);
        // The controller holds the same text, so the next look-up would send it as max_date.
        QCOMPARE(controller->selectedMaxDate(), today);
        QCOMPARE(minField->property("text").toString(), QString());
        // The first date stays unset in both the field and the controller.
        QVERIFY(controller->selectedMinDate().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, initTestCase
// first.
QTEST_MAIN(TestSwiftVatCheckers)
#include "tst_swift_vat_checkers.moc"
