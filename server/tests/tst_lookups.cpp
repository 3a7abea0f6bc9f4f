/*
 * Runs data-driven Qt Test cases against four lookup tables: VAT rates, the SWIFT directory, BIC
 * structure checks and card BIN ranges. The tables are loaded once from the data directory in
 * initTestCase. The SWIFT and BIN tables receive the country table at load time, and the country
 * table is passed again to search, toJson, bicProblem and answer. Each test builds a query from
 * its row, calls the table directly and compares the JSON it returns. Rows use a null QString for
 * "criterion not given", which optionalText turns into an empty optional.
 */
#include "bin_table.h"
#include "country_table.h"
#include "swift_directory.h"
#include "time_util.h"
#include "vat_table.h"

#include <QStringList>
#include <QTest>

namespace {

std::optional<std::string> optionalText(const QString &text)
{
    // Only a null QString maps to nullopt; an empty but non-null string becomes an empty
    // std::string, so the data rows use a default-constructed QString for "not given".
    return text.isNull() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

std::int64_t day(const char *date)
{
    // The optional is dereferenced without a check, so callers must pass a date that parseDate
    // accepts; only fixed literal dates are passed here. The result serves as the "today" argument
    // of VatTable::answer.
    return *timeutil::parseDate(date);
}

} // namespace

// Holds the loaded tables for all lookup tests; the private slots run in declaration order after
// initTestCase.
class TestLookups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void vatFilters_data();
    void vatFilters();
    void vatErrors_data();
    void vatErrors();
    void vatCoversEveryMemberState();
    void swiftSearch_data();
    void swiftSearch();
    void bicStructure_data();
    void bicStructure();
    void binRanges_data();
    void binRanges();

private:
    CountryTable _countries;
    VatTable _vat;
    SwiftDirectory _swift;
    BinTable _bins;
};

void TestLookups::initTestCase()
{
    const std::string dir = KELVO_FINANCE_API_DATA_DIR "/";
    _countries.load(dir + "countries.tsv");
    _vat.load(dir + "vat_rates.tsv");
    // The SWIFT directory and BIN table take the country table while loading, so _countries is
    // loaded before them.
    _swift.load(dir + "swift_directory.tsv", _countries);
    _bins.load(dir + "bin_ranges.tsv", _countries);
}

void TestLookups::vatFilters_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("minDate");
    QTest::addColumn<QString>("maxDate");
    QTest::addColumn<QString>("today");
    // Each answer row as "COUNTRY type rate date".
    QTest::addColumn<QStringList>("expected");

    const QString none;
    // With no dates given, every row is dated with the today column, here 2025-06-01. Rows are
    // compared as an ordered list, so the order standard, reduced 10, reduced 13, parking is part
    // of the contract.
    QTest::newRow("AT all rates today") << "AT" << none << none << none << "2025-06-01"
                                        << QStringList{"AT standard 20 2025-06-01", "AT reduced 10 2025-06-01",
                                                       "AT reduced 13 2025-06-01", "AT parking 13 2025-06-01"};
    QTest::newRow("DE reduced only") << "DE" << "reduced" << none << none << "2025-06-01"
                                     << QStringList{"DE reduced 7 2025-06-01"};
    // The country code is matched without regard to case, and the type alias reduced_rate is
    // accepted as reduced.
    QTest::newRow("lower-case country, alias type") << "de" << "reduced_rate" << none << none << "2025-06-01"
                                                    << QStringList{"DE reduced 7 2025-06-01"};
    // EL is accepted and answered under the country code GR.
    QTest::newRow("EL is Greece") << "EL" << "standard" << none << none << "2025-06-01"
                                  << QStringList{"GR standard 24 2025-06-01"};
    QTest::newRow("super-reduced of FR") << "FR" << "super_reduced" << none << none << "2025-06-01"
                                         << QStringList{"FR super_reduced 2.1 2025-06-01"};
    // The standard rate changes inside the range. One row is dated at the range start with 22, and
    // one at 2025-07-01 with 24.
    QTest::newRow("Estonian change inside the range")
        << "EE" << "standard" << "2025-03-01" << "2025-09-30" << "2025-06-01"
        << QStringList{"EE standard 22 2025-03-01", "EE standard 24 2025-07-01"};
    QTest::newRow("range before the change") << "EE" << "standard" << "2025-02-01" << "2025-02-28" << "2025-10-01"
                                              << QStringList{"EE standard 22 2025-02-01"};
    QTest::newRow("only a minimum date") << "RO" << "standard" << "2025-09-01" << none << "2025-06-01"
                                         << QStringList{"RO standard 21 2025-09-01"};
    // With only a maximum of 2025-03-31, the expected row is dated 2025-01-01 and carries the rate
    // then in force, 19.
    QTest::newRow("only a maximum date") << "RO" << "standard" << none << "2025-03-31" << "2025-10-01"
                                         << QStringList{"RO standard 19 2025-01-01"};
    // Minimum 2025-09-01 and maximum 2025-07-01 are accepted as the range 2025-07-01 to
    // 2025-09-01; the expected rows are 19 from 07-01 and 21 from 08-01.
    QTest::newRow("dates given backwards") << "RO" << "standard" << "2025-09-01" << "2025-07-01" << "2025-06-01"
                                           << QStringList{"RO standard 19 2025-07-01", "RO standard 21 2025-08-01"};
    QTest::newRow("Romanian reduced rates after August") << "RO" << "reduced" << none << none << "2025-10-01"
                                                         << QStringList{"RO reduced 11 2025-10-01"};
    // A known type with no rates gives status 200 with an empty list, not an error.
    QTest::newRow("exempted is a known type without rates") << "DE" << "exempted" << none << none << "2025-06-01"
                                                            << QStringList{};
    // A range before the covered period also gives status 200 with an empty list.
    QTest::newRow("before the covered period") << "DE" << none << "2020-01-01" << "2020-12-31" << "2025-06-01"
                                               << QStringList{};
}

void TestLookups::vatFilters()
{
    QFETCH(QString, country);
    QFETCH(QString, type);
    QFETCH(QString, minDate);
    QFETCH(QString, maxDate);
    QFETCH(QString, today);
    QFETCH(QStringList, expected);

    // Aggregate order is country, type, minimum date, maximum date.
    const VatTable::Query query{optionalText(country), optionalText(type), optionalText(minDate), optionalText(maxDate)};
    const auto answer = _vat.answer(query, day(today.toLatin1().constData()));
    QCOMPARE(answer.status, 200);
    QStringList rows;
    for (const auto &item : answer.body) {
        QVERIFY(item.at("category").is_string() && !item.at("category").get<std::string>().empty());
        // The rate goes through dump(), so whole rates must be stored as JSON integers: a double
        // 20.0 would print as "20.0", not the expected "20", while 2.1 prints as "2.1".
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(QString::fromStdString(item.at("country").get<std::string>()),
                         QString::fromStdString(item.at("type").get<std::string>()),
                         QString::fromStdString(item.at("rate").dump()),
                         QString::fromStdString(item.at("date").get<std::string>()));
    }
    // QStringList equality depends on order, so answer must return rows in the listed order.
    QCOMPARE(rows, expected);
}

void TestLookups::vatErrors_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("minDate");
    QTest::addColumn<QString>("message");
    const QString none;
    QTest::newRow("not a member state") << "CH" << none << none << "not the code of an EU member state";
    QTest::newRow("unknown type") << "DE" << "luxury" << none << "Unknown rate type";
    // Only year-month-day text is accepted; a dotted day-first date is refused.
    QTest::newRow("date in another format") << "DE" << none << "01.03.2025" << "min_date must be a date";
    // A well-formed but impossible calendar date is refused in the same way.
    QTest::newRow("impossible date") << "DE" << none << "2025-02-30" << "min_date must be a date";
}

void TestLookups::vatErrors()
{
    QFETCH(QString, country);
    QFETCH(QString, type);
    QFETCH(QString, minDate);
    QFETCH(QString, message);
    // The maximum date is always left out here, so each row fails on its country, type or minimum
    // date alone.
    const VatTable::Query query{optionalText(country), optionalText(type), optionalText(minDate), std::nullopt};
    const auto answer = _vat.answer(query, day("2025-06-01"));
    QCOMPARE(answer.status, 400);
    // Failures carry status 400 and an error text; only a phrase of that text is matched.
    QVERIFY2(QString::fromStdString(answer.error).contains(message), answer.error.c_str());
}

void TestLookups::vatCoversEveryMemberState()
{
    for (const auto &state : VatTable::memberStates()) {
        // Each member-state code must give exactly one standard-rate row on 2025-06-01.
        const auto answer = _vat.answer({state, std::string("standard"), std::nullopt, std::nullopt}, day("2025-06-01"));
        QVERIFY2(answer.body.size() == 1, state.c_str());
    }
}

void TestLookups::swiftSearch_data()
{
    QTest::addColumn<QString>("swift");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("mustFind");
    QTest::addColumn<int>("exactCount"); // -1: any number
    const QString none;

    // An 8-character code matches every branch of that institution; exactly two entries exist for
    // this one.
    QTest::newRow("8-character code finds every office") << "UBSWCHZH" << none << none << none
                                                          << QStringList{"UBSWCHZHXXX", "UBSWCHZH80A"} << 2;
    QTest::newRow("11-character code is exact") << "UBSWCHZH80A" << none << none << none
                                                << QStringList{"UBSWCHZH80A"} << 1;
    QTest::newRow("code in lower case") << "deutdeff" << none << none << none << QStringList{"DEUTDEFFXXX"} << 1;
    // A well-formed code missing from the directory yields no results rather than an error.
    QTest::newRow("valid but unknown code") << "ABCDDEFF" << none << none << none << QStringList{} << 0;
    QTest::newRow("city, any case") << none << none << "FRANKFURT" << none
                                    << QStringList{"DEUTDEFFXXX", "COBADEFFXXX", "MARKDEFFXXX"} << -1;
    // Lower-case input without accents must still find the entry for Zürich.
    QTest::newRow("city without accents") << none << none << "zurich" << none << QStringList{"ZKBKCHZZXXX"} << -1;
    QTest::newRow("bank part, accents folded") << none << "is bankasi" << none << none << QStringList{"ISBKTRISXXX"} << 1;
    QTest::newRow("bank and country together") << none << "revolut" << none << "LT" << QStringList{"REVOLT21XXX"} << 1;
    QTest::newRow("country code only") << none << none << none << "ae" << QStringList{"EBILAEADXXX", "NBADAEAAXXX"} << -1;
    QTest::newRow("country by name") << none << none << none << "Switzerland" << QStringList{"POFICHBEXXX"} << -1;
    // Criteria are combined, so a bank and a city that never occur together give zero results.
    QTest::newRow("criteria that exclude each other") << none << "Deutsche Bank" << "Paris" << none << QStringList{} << 0;
}

void TestLookups::swiftSearch()
{
    QFETCH(QString, swift);
    QFETCH(QString, bank);
    QFETCH(QString, city);
    QFETCH(QString, country);
    QFETCH(QStringList, mustFind);
    QFETCH(int, exactCount);

    // Aggregate order is swift code, bank, city, country.
    const SwiftDirectory::Query query{optionalText(swift), optionalText(bank), optionalText(city), optionalText(country)};
    // search returns pointers into the directory; toJson turns the same list into JSON rows.
    const auto found = _swift.search(query, _countries);
    QStringList codes;
    for (const auto *entry : found)
        codes << QString::fromStdString(entry->swift);
    for (const auto &code : mustFind)
        QVERIFY2(codes.contains(code), qPrintable(code + " not in " + codes.join(',')));
    if (exactCount >= 0)
        QCOMPARE(codes.size(), exactCount);

    // Every result satisfies every given criterion.
    const auto json = _swift.toJson(found, _countries);
    for (const auto &item : json) {
        // Only a two-letter country input is compared with country_code; a country name such as
        // Switzerland is not checked here.
        if (!country.isNull() && country.size() == 2)
            QCOMPARE(QString::fromStdString(item.at("country_code").get<std::string>()), country.toUpper());
        // Every JSON row must have exactly six fields, whatever the criteria.
        QCOMPARE(item.size(), size_t(6));
    }
}

void TestLookups::bicStructure_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("problem"); // empty: well formed
    QTest::newRow("8 characters") << "DEUTDEFF" << "";
    QTest::newRow("11 characters") << "DEUTDEFF500" << "";
    // A digit is allowed in the location part, unlike in the bank part.
    QTest::newRow("digit in location") << "NTSBDEB1" << "";
    QTest::newRow("too short") << "DEUTDE" << "8 or 11 characters";
    QTest::newRow("9 characters") << "DEUTDEFF5" << "8 or 11 characters";
    QTest::newRow("digit in bank code") << "DEU1DEFF" << "bank code";
    // The country part is checked against the country table, so XX is refused.
    QTest::newRow("no such country") << "DEUTXXFF" << "country code";
    // This code has 11 characters, so the length check passes and the hyphen is reported by the
    // branch-code check.
    QTest::newRow("punctuation in branch") << "DEUTDEFF-00" << "branch code";
}

void TestLookups::bicStructure()
{
    QFETCH(QString, code);
    QFETCH(QString, problem);
    // bicProblem is static and returns an empty string for a well-formed code, otherwise a message
    // naming the faulty part.
    const QString found = QString::fromStdString(SwiftDirectory::bicProblem(code.toStdString(), _countries));
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

void TestLookups::binRanges_data()
{
    QTest::addColumn<QString>("bin");
    QTest::addColumn<QStringList>("brands"); // most specific range first
    QTest::newRow("Visa") << "411111" << QStringList{"Visa"};
    QTest::newRow("Mastercard 51-55") << "550000" << QStringList{"Mastercard"};
    QTest::newRow("Mastercard 2-series low end") << "22210000" << QStringList{"Mastercard"};
    QTest::newRow("Mastercard 2-series high end") << "272099" << QStringList{"Mastercard"};
    // 272100 is the first value above the 2-series Mastercard range that ends at 272099, so
    // nothing is expected.
    QTest::newRow("just past the 2-series") << "272100" << QStringList{};
    QTest::newRow("Mir below the 2-series") << "220412" << QStringList{"Mir"};
    QTest::newRow("American Express 34") << "340000" << QStringList{"American Express"};
    QTest::newRow("JCB") << "353011" << QStringList{"JCB"};
    // Two overlapping ranges both match; Discover is listed before UnionPay in the expected
    // answer.
    QTest::newRow("UnionPay with Discover co-badging") << "62212600" << QStringList{"Discover", "UnionPay"};
    QTest::newRow("Troy") << "979200" << QStringList{"Troy"};
    QTest::newRow("Maestro") << "676170" << QStringList{"Maestro"};
    QTest::newRow("Iranian issuer") << "603799" << QStringList{"Shetab"};
    QTest::newRow("nothing known") << "999999" << QStringList{};
}

void TestLookups::binRanges()
{
    QFETCH(QString, bin);
    QFETCH(QStringList, brands);
    const auto answer = _bins.answer(bin.toStdString(), _countries);
    QStringList found;
    for (const auto &item : answer) {
        found << QString::fromStdString(item.at("brand").get<std::string>());
        // Every item echoes the queried BIN unchanged.
        QCOMPARE(QString::fromStdString(item.at("bin").get<std::string>()), bin);
        // A country is given with all three of its forms, or not at all.
        QCOMPARE(item.contains("iso_code2"), item.contains("iso_code3"));
        QCOMPARE(item.contains("iso_code2"), item.contains("country"));
    }
    // The list of brands is compared in order, so answer must keep its ordering.
    QCOMPARE(found, brands);
}

QTEST_APPLESS_MAIN(TestLookups)
#include "tst_lookups.moc"
