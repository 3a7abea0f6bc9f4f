// The IBAN and BIN checkers on a scripted repository: the one-request guard, failures that keep
// the earlier result, the service's verdict, pages closed mid-request, the exact reports; and
// once each against the local Finance API.

#include "app/composition/service_registry.h"
#include "checker_fixture.h"
#include "core/json/json_value.h"
#include "l10n/app_translator.h"
#include "domain/usecase/use_cases.h"
#include "support/await.h"
#include "support/local_finance_api.h"
#include "utils/log_service.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace CheckerData;
using namespace std::chrono;

namespace {

// Returns the "value" of the first row whose "label" equals the given text exactly; when no row
// has that label it returns the marker "<no row>", so an expected empty value fails if the row
// itself is absent.
QString valueOf(const QVariantList &rows, const QString &label)
{
    // Each row is read as a map; an entry that is not a map converts to an empty map and so never
    // matches a non-empty label.
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value(QStringLiteral("label")).toString() == label)
            return map.value(QStringLiteral("value")).toString();
    }
    return QStringLiteral("<no row>");
}

// Collects every row's label in list order, so comparing its result checks which rows exist and
// their order at once; a row without a label adds an empty string.
QStringList labelsOf(const QVariantList &rows)
{
    QStringList labels;
    for (const QVariant &row : rows)
        labels.append(row.toMap().value(QStringLiteral("label")).toString());
    return labels;
}

// 2025-06-01 09:05:07.123 UTC plus `micros` microseconds.
ToolReportBuilder::TimePoint at(int micros)
{
    // Adds micros to a fixed count of microseconds since the epoch; at(45), for example, adds 45
    // µs, which the report prints as the fraction ".123045".
    return ToolReportBuilder::TimePoint(microseconds(1748768707123000LL + micros));
}

} // namespace

// Each private slot is one test; a slot with a _data twin runs once per row that twin adds.
class TestCheckerPageControllers : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test, so the time zone is set before any report time is formatted.
    void initTestCase()
    {
        // The report's time line is local time; the expected texts are written in UTC.
        qputenv("TZ", "UTC");
        // The labels and report texts expected below are English; the translator is a member, so
        // it stays loaded for every test.
        _translator.load(AppLocale(QStringLiteral("en")));
    }

    // What the service says under "valid" decides the banner, and the row shows it as sent.
    void theServiceVerdictDecidesTheBanner_data()
    {
        // Each row gives the raw response body, the expected isValid(), the text of the "Valid:"
        // row and one exact report line.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("isValid");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("reportLine");
        QTest::newRow("JSON true") << QByteArray(R"({"valid":true})") << true << "true" << "✅ Valid: true";
        QTest::newRow("text true") << QByteArray(R"({"valid":"true"})") << true << "true" << "✅ Valid: true";
        QTest::newRow("JSON false") << QByteArray(R"({"valid":false})") << false << "false" << "✅ Valid: false";
        // Only JSON true or the exact text "true" counts as valid; "TRUE" in capitals is not valid
        // but is still shown as sent.
        QTest::newRow("capitals") << QByteArray(R"({"valid":"TRUE"})") << false << "TRUE" << "✅ Valid: TRUE";
        // A missing key and a JSON null both give an empty row and "-" in the report.
        QTest::newRow("missing") << QByteArray(R"({"iban":"X"})") << false << "" << "✅ Valid: -";
        QTest::newRow("null") << QByteArray(R"({"valid":null})") << false << "" << "✅ Valid: -";
        QTest::newRow("integer") << QByteArray(R"({"valid":1})") << false << "1" << "✅ Valid: 1";
        // A number reads as the service wrote it, whatever its size: never changed digits or "inf".
        QTest::newRow("real") << QByteArray(R"({"valid":100000.0})") << false << "100000.0" << "✅ Valid: 100000.0";
        // 9007199254740993 has no exact double, so this row shows whether the digits survive as
        // text.
        QTest::newRow("2^53 + 1") << QByteArray(R"({"valid":9007199254740993})") << false << "9007199254740993"
                                  << "✅ Valid: 9007199254740993";
        // 2^64 is one past the largest unsigned 64-bit value.
        QTest::newRow("2^64") << QByteArray(R"({"valid":18446744073709551616})") << false << "18446744073709551616"
                              << "✅ Valid: 18446744073709551616";
        QTest::newRow("beyond 64 bits") << QByteArray(R"({"valid":12345678901234567890})") << false
                                        << "12345678901234567890" << "✅ Valid: 12345678901234567890";
        // The sign of negative zero is kept in both the row and the report.
        QTest::newRow("negative zero") << QByteArray(R"({"valid":-0})") << false << "-0" << "✅ Valid: -0";
        // 1e400 is larger than any double can hold, so the text is kept instead of a converted
        // value.
        QTest::newRow("beyond a double") << QByteArray(R"({"valid":1e400})") << false << "1e400" << "✅ Valid: 1e400";
    }
    void theServiceVerdictDecidesTheBanner()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, isValid);
        QFETCH(QString, row);
        QFETCH(QString, reportLine);
        CheckerFixture f;
        // The scripted repository is primed before the fetch so the request is answered with this
        // parsed body; parseJson's result is dereferenced, so every row's JSON must parse.
        f.repository.iban.answerSuccess(IbanResponse::fromJson(parseJson(json)->toObject()));
        f.iban->setIbanText(QStringLiteral("DE89 3704 0044 0532 0130 00"));
        // The checks that follow read the controller only after the returned future has been
        // awaited.
        TestSupport::await(f.iban->fetchIban());
        QVERIFY(f.iban->showResult());
        QCOMPARE(f.iban->isValid(), isValid);
        QCOMPARE(valueOf(f.iban->resultRows(), QStringLiteral("Valid:")), row);
        // The report is split on newlines and one whole line must equal the expected one; on
        // failure the full report is printed.
        QVERIFY2(f.iban->reportText().split(u'\n').contains(reportLine), qPrintable(f.iban->reportText()));
    }

    void theIbanCardHasTheEightRowsInOrder()
    {
        CheckerFixture f;
        // Before any fetch the card already lists all eight labels in this order.
        QCOMPARE(labelsOf(f.iban->resultRows()),
                 QStringList({"IBAN:", "Bank Name:", "Account Number:", "Bank Code:", "Country:", "CheckSum:",
                              "Valid:", "BBAN:"}));
        f.repository.iban.answerSuccess(fullIban());
        // Any non-empty text will do; the scripted answer does not depend on it.
        f.iban->setIbanText(QStringLiteral("x"));
        TestSupport::await(f.iban->fetchIban());
        QCOMPARE(valueOf(f.iban->resultRows(), QStringLiteral("Bank Name:")), QStringLiteral("Commerzbank"));
        QCOMPARE(valueOf(f.iban->resultRows(), QStringLiteral("BBAN:")), QStringLiteral("370400440532013000"));
    }

    // Only an empty field is refused; what is sent is exactly what was typed.
    void theTypedTextIsSentUnchanged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        // Whitespace alone counts as non-empty and goes out unchanged.
        QTest::newRow("blanks only") << "   " << true;
        QTest::newRow("groups with blanks") << "DE89 3704 0044 0532 0130 00" << true;
        QTest::newRow("lower case") << "de89370400440532013000" << true;
        QTest::newRow("letters in a BIN") << "45x7" << true;
    }
    void theTypedTextIsSentUnchanged()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        CheckerFixture f;
        f.repository.iban.answerSuccess(fullIban());
        f.repository.bin.answerSuccess({});
        // The same text goes into both controllers, so one row checks both.
        f.iban->setIbanText(typed);
        f.bin->setBinText(typed);
        f.iban->validForm();
        f.bin->validForm();
        // validForm returns nothing to await, so the test polls until both controllers stop
        // loading; with an empty field they never start.
        QTRY_VERIFY(!f.iban->isLoading() && !f.bin->isLoading());
        // The repository records every argument it received: the typed text once, or nothing.
        QCOMPARE(f.repository.iban.arguments(), sent ? QList<QString>{typed} : QList<QString>{});
        QCOMPARE(f.repository.bin.arguments(), sent ? QList<QString>{typed} : QList<QString>{});
        // validateIban gives an empty string for accepted input, while validateBin gives the error
        // message for an empty field.
        QCOMPARE(f.iban->validateIban(typed).isEmpty(), sent);
        QCOMPARE(f.bin->validateBin(typed), sent ? QString() : QStringLiteral("Please enter field text"));
        // Neither a refused empty field nor a success goes through the notifier.
        QVERIFY(f.notifier.messages.isEmpty());
    }

    void checkTwiceQuicklySendsOneRequest()
    {
        CheckerFixture f;
        // Holding keeps both requests pending, so the second round of Check arrives while the
        // first is still in flight.
        f.repository.iban.hold();
        f.repository.bin.hold();
        f.iban->setIbanText(QStringLiteral("DE89"));
        f.bin->setBinText(QStringLiteral("457173"));
        QSignalSpy loading(f.iban.get(), &CheckerPageController::isLoadingChanged);
        for (int i = 0; i < 2; ++i) {
            f.iban->validForm();
            f.bin->validForm();
        }
        // The second validForm on each controller was dropped, not queued.
        QCOMPARE(f.repository.iban.callCount(), 1);
        QCOMPARE(f.repository.bin.callCount(), 1);
        QVERIFY(f.iban->isLoading());
        // completeSuccess returns whether there was a held request to complete.
        QVERIFY(f.repository.iban.completeSuccess(fullIban()));
        QVERIFY(f.repository.bin.completeSuccess({binRecord("457173", "Visa")}));
        QTRY_VERIFY(!f.iban->isLoading() && !f.bin->isLoading());
        // Two changes: into loading once and out once; the ignored second Check did not toggle it.
        QCOMPARE(loading.count(), 2);
        // Once the answer is in, the next Check goes out.
        f.iban->validForm();
        f.bin->validForm();
        QCOMPARE(f.repository.iban.callCount(), 2);
        QCOMPARE(f.repository.bin.callCount(), 2);
    }

    void aFailureAfterASuccessKeepsTheEarlierResult()
    {
        CheckerFixture f;
        f.iban->setIbanText(QStringLiteral("DE89"));
        f.bin->setBinText(QStringLiteral("457173"));
        f.repository.iban.answerSuccess(fullIban());
        // Two BIN records, so the kept list is checked as a whole.
        const QList<BinResponse> two{binRecord("457173", "Visa/Dankort"), binRecord("4", "Visa")};
        f.repository.bin.answerSuccess(two);
        TestSupport::await(f.iban->fetchIban());
        TestSupport::await(f.bin->fetchBin());
        // Snapshots taken after the success, compared again after the failures.
        const QVariantList rows = f.iban->resultRows();
        const QVariantList cards = f.bin->binList();

        f.repository.iban.answerFailure(QStringLiteral("Empty response from server"));
        // An empty failure message still reaches the notifier, as an empty string.
        f.repository.bin.answerFailure(QString());
        TestSupport::await(f.iban->fetchIban());
        TestSupport::await(f.bin->fetchBin());
        // The messages come in the order of the awaits: IBAN first, then BIN.
        QCOMPARE(f.notifier.messages, QStringList({"Empty response from server", ""}));
        QVERIFY(f.iban->showResult());
        QVERIFY(f.iban->isValid());
        QCOMPARE(f.iban->resultRows(), rows);
        QCOMPARE(f.bin->binList(), cards);
        // records() holds the response objects themselves, compared with their equality operator.
        QCOMPARE(f.bin->records(), two);
        QVERIFY(!f.iban->isLoading() && !f.bin->isLoading());
    }

    // A success replaces the list: exactly the last answer, in its order, an empty one included.
    void theBinListShowsExactlyTheLastAnswer()
    {
        CheckerFixture f;
        f.bin->setBinText(QStringLiteral("457173"));
        f.repository.bin.answerSuccess({binRecord("457173", "Visa/Dankort"), binRecord("4", "Visa", "Danske Bank")});
        TestSupport::await(f.bin->fetchBin());
        const QVariantList cards = f.bin->binList();
        QCOMPARE(cards.size(), 2);
        // Every card carries these eight labels in this order.
        QCOMPARE(labelsOf(cards.at(0).toList()),
                 QStringList({"Bin:", "Brand:", "Type:", "Category:", "Issuer:", "ISO Code2:", "ISO Code3:", "Country:"}));
        QCOMPARE(valueOf(cards.at(0).toList(), QStringLiteral("Brand:")), QStringLiteral("Visa/Dankort"));
        // A record without an issuer shows an empty row; only the report writes "-".
        QCOMPARE(valueOf(cards.at(0).toList(), QStringLiteral("Issuer:")), QString());
        QCOMPARE(valueOf(cards.at(1).toList(), QStringLiteral("Issuer:")), QStringLiteral("Danske Bank"));
        // reportText takes a card index; index 1 is the second record.
        QVERIFY(f.bin->reportText(1).contains(QStringLiteral("🏦 Issuer: Danske Bank\n")));
        // An index past the last card gives an empty string.
        QCOMPARE(f.bin->reportText(2), QString());

        // An empty success clears the list.
        f.repository.bin.answerSuccess({});
        TestSupport::await(f.bin->fetchBin());
        QVERIFY(f.bin->binList().isEmpty());
        QVERIFY(f.notifier.messages.isEmpty());
    }

    // A page closed with its request in flight: a late success touches nothing, a late failure
    // is still shown.
    void aClosedPageStillShowsALateFailure_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("late success") << false;
        QTest::newRow("late failure") << true;
    }
    void aClosedPageStillShowsALateFailure()
    {
        QFETCH(bool, fails);
        CheckerFixture f;
        f.repository.iban.hold();
        f.repository.bin.hold();
        f.iban->setIbanText(QStringLiteral("DE89"));
        f.bin->setBinText(QStringLiteral("457173"));
        // The futures are kept so the test can wait on the requests after their controllers are
        // gone.
        QFuture<void> ibanDone = f.iban->fetchIban();
        QFuture<void> binDone = f.bin->fetchBin();
        // The controllers are destroyed while their requests are held; the fixture's repository
        // and notifier stay alive and are used below.
        f.iban.reset();
        f.bin.reset();
        if (fails) {
            QVERIFY(f.repository.iban.completeFailure(QStringLiteral("Connection timed out")));
            QVERIFY(f.repository.bin.completeFailure(QStringLiteral("Server error")));
        } else {
            QVERIFY(f.repository.iban.completeSuccess(fullIban()));
            QVERIFY(f.repository.bin.completeSuccess({binRecord("457173", "Visa")}));
        }
        // The futures still finish after their controllers are gone.
        TestSupport::await(ibanDone);
        TestSupport::await(binDone);
        // Only the late failures reach the notifier, in completion order.
        QCOMPARE(f.notifier.messages,
                 fails ? QStringList({"Connection timed out", "Server error"}) : QStringList());
    }

    void theReportsAreExact_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("expected");
        // The report is built by the free function with a fixed time from at(); the expected text
        // is written in escapes, so every emoji and variation selector is compared exactly.
        QTest::newRow("IBAN, full")
            << buildIbanReportShareText(fullIban(), at(0))
            << QStringLiteral("\U0001F3E6 IBAN Lookup Report\n"
                              "-----------------------------\n"
                              "\U0001F522 IBAN: DE89370400440532013000\n"
                              "\U0001F3E6 Bank Name: Commerzbank\n"
                              "\U0001F4B3 Account Number: 0532013000\n"
                              "\U0001F3DB\uFE0F Bank Code: 37040044\n"
                              "\U0001F30D Country: DE\n"
                              "\u2714\uFE0F CheckSum: 89\n"
                              "\u2705 Valid: true\n"
                              "\U0001F4A0 BBAN: 370400440532013000\n"
                              "-----------------------------\n"
                              "\u23F0 2025-06-01 09:05:07.123\n");
        // A default response fills every value with "-", and at(45) shows the six-digit fraction
        // in place of three digits.
        QTest::newRow("IBAN, every value missing, microseconds")
            << buildIbanReportShareText(IbanResponse(), at(45))
            << QStringLiteral("\U0001F3E6 IBAN Lookup Report\n"
                              "-----------------------------\n"
                              "\U0001F522 IBAN: -\n"
                              "\U0001F3E6 Bank Name: -\n"
                              "\U0001F4B3 Account Number: -\n"
                              "\U0001F3DB\uFE0F Bank Code: -\n"
                              "\U0001F30D Country: -\n"
                              "\u2714\uFE0F CheckSum: -\n"
                              "\u2705 Valid: -\n"
                              "\U0001F4A0 BBAN: -\n"
                              "-----------------------------\n"
                              "\u23F0 2025-06-01 09:05:07.123045\n");
        // The BIN report has neither a time line nor a closing rule.
        QTest::newRow("BIN, full")
            << buildBinReportShareText(binRecord("457173", "Visa/Dankort", "Danske Bank"))
            << QStringLiteral("\U0001F4B3 BIN Lookup Report\n"
                              "-----------------------------\n"
                              "\U0001F522 Bin: 457173\n"
                              "\U0001F3F7\uFE0F Brand: Visa/Dankort\n"
                              "\U0001F4A1 Type: debit\n"
                              "\U0001F4C2 Category: classic\n"
                              "\U0001F3E6 Issuer: Danske Bank\n"
                              "\U0001F30D ISO Code2: DK\n"
                              "\U0001F30D ISO Code3: DNK\n"
                              "\U0001F1FA\U0001F1F3 Country: Denmark\n");
        QTest::newRow("BIN, every value missing")
            << buildBinReportShareText(BinResponse())
            << QStringLiteral("\U0001F4B3 BIN Lookup Report\n"
                              "-----------------------------\n"
                              "\U0001F522 Bin: -\n"
                              "\U0001F3F7\uFE0F Brand: -\n"
                              "\U0001F4A1 Type: -\n"
                              "\U0001F4C2 Category: -\n"
                              "\U0001F3E6 Issuer: -\n"
                              "\U0001F30D ISO Code2: -\n"
                              "\U0001F30D ISO Code3: -\n"
                              "\U0001F1FA\U0001F1F3 Country: -\n");
    }
    void theReportsAreExact()
    {
        QFETCH(QString, report);
        QFETCH(QString, expected);
        // Compared as UTF-8 bytes, so the check covers the exact encoded content.
        QCOMPARE(report.toUtf8(), expected.toUtf8());
    }

    // The time line: two digits for every field, the microseconds only when there are some.
    void theTimestampLeavesOutZeroMicroseconds_data()
    {
        QTest::addColumn<qint64>("sinceEpoch");
        QTest::addColumn<QString>("expected");
        // A whole count of milliseconds prints only three fraction digits.
        QTest::newRow("zero microseconds") << qint64(1748768707123000) << "2025-06-01 09:05:07.123";
        // A single microsecond forces all six digits: ".000001".
        QTest::newRow("one microsecond") << qint64(1748768707000001) << "2025-06-01 09:05:07.000001";
        // 50999 µs prints as ".050999", the leading zero kept.
        QTest::newRow("early in the year") << qint64(1704070800050999) << "2024-01-01 01:00:00.050999";
        // One microsecond before the epoch gives the last microsecond of the day before, not a
        // negative fraction.
        QTest::newRow("before 1970") << qint64(-1) << "1969-12-31 23:59:59.999999";
    }
    void theTimestampLeavesOutZeroMicroseconds()
    {
        QFETCH(qint64, sinceEpoch);
        QFETCH(QString, expected);
        // formatTimestamp is static, so no controller or fixture is needed.
        QCOMPARE(ToolReportBuilder::formatTimestamp(ToolReportBuilder::TimePoint(microseconds(sinceEpoch))), expected);
    }

    void theIbanReportUsesTheInjectedClock()
    {
        CheckerFixture f;
        // setClock replaces the controller's time source; at(7) ends the report with ".123007".
        f.iban->setClock([] { return at(7); });
        // Only the closing rule and the time line are checked here.
        QVERIFY(f.iban->reportText().endsWith(QStringLiteral("-----------------------------\n\u23F0 2025-06-01 09:05:07.123007\n")));
    }

    void againstTheLocalFinanceApi()
    {
        LocalFinanceApi local;
        // start takes a token; if it fails, the server's error text is printed.
        QVERIFY2(local.start(QStringLiteral("checker-token")), qPrintable(local.errorString()));
        ServiceRegistry *registry = local.registry();
        RecordingNotifier notifier;
        // The controllers are built from the registry's use cases and a recording notifier, not
        // from the scripted fixture.
        IbanCheckerPageController iban({registry->useCases().fetchIban, notifier});
        BinCheckerPageController bin({registry->useCases().fetchBin, notifier});

        iban.setIbanText(QStringLiteral("DE89 3704 0044 0532 0130 00"));
        TestSupport::await(iban.fetchIban());
        // Any notifier message means a request failed, so the messages are printed.
        QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.messages.join('\n')));
        QVERIFY(iban.isValid());
        QCOMPARE(valueOf(iban.resultRows(), QStringLiteral("IBAN:")), QStringLiteral("DE89370400440532013000"));
        QCOMPARE(valueOf(iban.resultRows(), QStringLiteral("Valid:")), QStringLiteral("true"));

        // Changing the check digits from 89 to 00 gives the service's "false", and the card is
        // still shown.
        iban.setIbanText(QStringLiteral("DE00 3704 0044 0532 0130 00"));
        TestSupport::await(iban.fetchIban());
        QVERIFY(iban.showResult());
        QVERIFY(!iban.isValid());
        QCOMPARE(valueOf(iban.resultRows(), QStringLiteral("Valid:")), QStringLiteral("false"));

        bin.setBinText(QStringLiteral("457173"));
        TestSupport::await(bin.fetchBin());
        QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.messages.join('\n')));
        // The local service answers two records for this BIN, the first branded Visa/Dankort.
        QCOMPARE(bin.binList().size(), 2);
        QCOMPARE(valueOf(bin.binList().at(0).toList(), QStringLiteral("Brand:")), QStringLiteral("Visa/Dankort"));
    }

private:
    // A member, so the loaded translation lasts for the whole run.
    AppTranslator _translator;
};

QTEST_MAIN(TestCheckerPageControllers)
#include "tst_checker_page_controllers.moc"
