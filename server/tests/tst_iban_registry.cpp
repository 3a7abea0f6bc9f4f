/*
 * Drives IbanRegistry::check through data-driven Qt Test cases, using tables read from the data
 * directory. Every example number is checked twice, once as issued and once with one digit
 * altered. Both answers must have the same JSON shape: valid, checksum, bban and, only when
 * invalid, reason. Other tables check the bank code, account, bank name and country derived from a
 * number, how spacing and case are normalised, and the reason text for each kind of malformed
 * input. The three tables are loaded once in initTestCase, which Qt Test runs before any row, and
 * every case shares them.
 */
#include "country_table.h"
#include "iban_bank_directory.h"
#include "iban_registry.h"

#include <QTest>

namespace {

// The registry's own example numbers, one per country.
const char *const specimens[][2] = {
    {"AD", "AD1200012030200359100100"},      {"AE", "AE070331234567890123456"},
    {"AL", "AL47212110090000000235698741"},  {"AT", "AT611904300234573201"},
    {"AZ", "AZ21NABZ00000000137010001944"},  {"BA", "BA391290079401028494"},
    {"BE", "BE68539007547034"},              {"BG", "BG80BNBG96611020345678"},
    {"BH", "BH67BMAG00001299123456"},        {"BR", "BR1800360305000010009795493C1"},
    {"BY", "BY13NBRB3600900000002Z00AB00"},  {"CH", "CH9300762011623852957"},
    {"CR", "CR05015202001026284066"},        {"CY", "CY17002001280000001200527600"},
    {"CZ", "CZ6508000000192000145399"},      {"DE", "DE89370400440532013000"},
    {"DK", "DK5000400440116243"},            {"DO", "DO28BAGR00000001212453611324"},
    {"EE", "EE382200221020145685"},          {"EG", "EG380019000500000000263180002"},
    {"ES", "ES9121000418450200051332"},      {"FI", "FI2112345600000785"},
    {"FO", "FO6264600001631634"},            {"FR", "FR1420041010050500013M02606"},
    {"GB", "GB29NWBK60161331926819"},        {"GE", "GE29NB0000000101904917"},
    {"GI", "GI75NWBK000000007099453"},       {"GL", "GL8964710001000206"},
    {"GR", "GR1601101250000000012300695"},   {"GT", "GT82TRAJ01020000001210029690"},
    {"HR", "HR1210010051863000160"},         {"HU", "HU42117730161111101800000000"},
    {"IE", "IE29AIBK93115212345678"},        {"IL", "IL620108000000099999999"},
    {"IQ", "IQ98NBIQ850123456789012"},       {"IS", "IS140159260076545510730339"},
    {"IT", "IT60X0542811101000000123456"},   {"JO", "JO94CBJO0010000000000131000302"},
    {"KW", "KW81CBKU0000000000001234560101"}, {"KZ", "KZ86125KZT5004100100"},
    {"LB", "LB62099900000001001901229114"},  {"LC", "LC55HEMM000100010012001200023015"},
    {"LI", "LI21088100002324013AA"},         {"LT", "LT121000011101001000"},
    {"LU", "LU280019400644750000"},          {"LV", "LV80BANK0000435195001"},
    {"LY", "LY83002048000020100120361"},     {"MC", "MC5811222000010123456789030"},
    {"MD", "MD24AG000225100013104168"},      {"ME", "ME25505000012345678951"},
    {"MK", "MK07250120000058984"},           {"MR", "MR1300020001010000123456753"},
    {"MT", "MT84MALT011000012345MTLCAST001S"}, {"MU", "MU17BOMM0101101030300200000MUR"},
    {"NL", "NL91ABNA0417164300"},            {"NO", "NO9386011117947"},
    {"PK", "PK36SCBL0000001123456702"},      {"PL", "PL61109010140000071219812874"},
    {"PS", "PS92PALS000000000400123456702"}, {"PT", "PT50000201231234567890154"},
    {"QA", "QA58DOHB00001234567890ABCDEFG"}, {"RO", "RO49AAAA1B31007593840000"},
    {"RS", "RS35260005601001611379"},        {"RU", "RU0304452522540817810538091310419"},
    {"SA", "SA0380000000608010167519"},      {"SC", "SC18SSCB11010000000000001497USD"},
    {"SD", "SD2129010501234001"},            {"SE", "SE4550000000058398257466"},
    {"SI", "SI56263300012039086"},           {"SK", "SK3112000000198742637541"},
    {"SM", "SM86U0322509800000000270100"},   {"ST", "ST68000100010051845310112"},
    {"SV", "SV62CENR00000000000000700025"},  {"TL", "TL380080012345678910157"},
    {"TN", "TN5910006035183598478831"},      {"TR", "TR330006100519786457841326"},
    {"UA", "UA213223130000026007233566001"}, {"VA", "VA59001123000012345678"},
    {"VG", "VG96VPVG0000012345678901"},      {"XK", "XK051212012345678906"},
    {"BI", "BI4210000100010000332045181"},   {"DJ", "DJ2100010000000154000100186"},
    {"FK", "FK88SC123456789012"},            {"MN", "MN121234123456789123"},
    {"OM", "OM810180000001299123456"},       {"SO", "SO211000001001000100141"},
    {"YE", "YE15CBYE0001018861234567891234"},
};

// Changes the last digit of the number, which every IBAN has.
QString withOneDigitChanged(const QString &iban)
{
    // Scans from the end and stops before index 4, so the country code and the two check digits
    // stay as issued; specimens() relies on this when it compares the checksum field with
    // characters 2 and 3 of the altered copy.
    QString changed = iban;
    // Only a digit is replaced by a digit, so length and structure still match the registry and
    // the altered row can fail only on its check digits. For example, DE89370400440532013000
    // becomes DE89370400440532013001.
    for (qsizetype i = changed.size() - 1; i >= 4; --i) {
        if (changed[i].isDigit()) {
            // Adding 1 modulo 10 wraps 9 to 0, so the character always changes and always stays a
            // digit.
            changed[i] = QChar(u'0' + (changed[i].digitValue() + 1) % 10);
            return changed;
        }
    }
    // Reached only when no digit follows the check digits; the copy is then identical to the
    // input.
    return changed;
}

} // namespace

// Test object whose private slots Qt Test runs in declaration order, each _data slot supplying
// rows for the slot of the same name.
class TestIbanRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void specimens_data();
    void specimens();
    void derivedFields_data();
    void derivedFields();
    void formatting_data();
    void formatting();
    void rejections_data();
    void rejections();

private:
    // Passed to every check call together with _banks; all three members are filled once in
    // initTestCase and reused by every row.
    CountryTable _countries;
    IbanRegistry _registry;
    IbanBankDirectory _banks;
};

void TestIbanRegistry::initTestCase()
{
    // The macro is joined to the literal by adjacent-string concatenation, so it must expand to a
    // string literal; the added slash lets the file names be appended directly.
    const std::string dir = KELVO_FINANCE_API_DATA_DIR "/";
    _countries.load(dir + "countries.tsv");
    _registry.load(dir + "iban_registry.tsv");
    _banks.load(dir + "iban_banks.tsv");
}

void TestIbanRegistry::specimens_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    // Each specimen is a pair of C strings, and structured binding splits it into country code and
    // number.
    for (const auto &[country, iban] : ::specimens) {
        // addRow formats the tag printf-style, giving rows such as "DE as issued" and "DE one
        // digit changed".
        QTest::addRow("%s as issued", country) << QString::fromLatin1(iban) << true;
        QTest::addRow("%s one digit changed", country) << withOneDigitChanged(QString::fromLatin1(iban)) << false;
    }
}

void TestIbanRegistry::specimens()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    // check takes the raw text plus the country and bank tables and returns a verdict with a JSON
    // body describing the number.
    const auto result = _registry.check(iban.toStdString(), _countries, _banks);
    // On failure the whole body is printed, which shows the reason the registry gave.
    QVERIFY2(result.valid == valid, result.body.dump().c_str());
    QCOMPARE(result.body.at("valid").get<bool>(), valid);
    // The checksum field must echo the typed check digits even when they are wrong.
    QCOMPARE(QString::fromStdString(result.body.at("checksum").get<std::string>()), iban.mid(2, 2));
    QCOMPARE(QString::fromStdString(result.body.at("bban").get<std::string>()), iban.mid(4));
    // A reason key must appear exactly when the number is rejected, never alongside a valid
    // answer.
    QCOMPARE(result.body.contains("reason"), !valid);
}

void TestIbanRegistry::derivedFields_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("bankCode");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("bankName");
    QTest::addColumn<QString>("country");

    // The bank name comes from the bank directory and the country name from the country table, so
    // these rows exercise both lookups as well as the split of the BBAN.
    QTest::newRow("DE Commerzbank") << "DE89370400440532013000" << "37040044" << "0532013000" << "Commerzbank Köln" << "Germany";
    QTest::newRow("DE hint example") << "DE16200700000532013000" << "20070000" << "0532013000" << "Deutsche Bank Hamburg" << "Germany";
    QTest::newRow("GB NatWest") << "GB29NWBK60161331926819" << "NWBK" << "31926819" << "National Westminster Bank (NatWest)" << "United Kingdom";
    QTest::newRow("FR Banque Postale") << "FR1420041010050500013M02606" << "20041" << "0500013M026" << "La Banque Postale" << "France";
    QTest::newRow("ES CaixaBank") << "ES9121000418450200051332" << "2100" << "0200051332" << "CaixaBank" << "Spain";
    QTest::newRow("NL ABN AMRO") << "NL91ABNA0417164300" << "ABNA" << "0417164300" << "ABN AMRO Bank" << "Netherlands";
    // In this number the bank code 05428 follows the single letter X, so the split does not start
    // at the first BBAN character.
    QTest::newRow("IT bank code after CIN") << "IT60X0542811101000000123456" << "05428" << "000000123456" << "" << "Italy";
    QTest::newRow("BE range 001-049") << "BE71096123456769" << "096" << "123456769" << "Belfius Bank" << "Belgium";
    QTest::newRow("PL prefix of bank number") << "PL61109010140000071219812874" << "10901014" << "0000071219812874" << "Santander Bank Polska" << "Poland";
    // The expected split of BBAN 12345600000785 is bank code "123" and account "45600000785".
    QTest::newRow("FI one-digit prefix") << "FI2112345600000785" << "123" << "45600000785" << "Nordea Bank" << "Finland";
    QTest::newRow("CZ Ceska sporitelna") << "CZ6508000000192000145399" << "0800" << "0000192000145399" << "Česká spořitelna" << "Czechia";
    QTest::newRow("AE Mashreq") << "AE070331234567890123456" << "033" << "1234567890123456" << "Mashreq Bank" << "United Arab Emirates";
    // An empty bank name is expected; value() with a default makes a missing key compare equal to
    // an empty string.
    QTest::newRow("TR unknown bank") << "TR330006100519786457841326" << "00061" << "0519786457841326" << "" << "Türkiye";
}

void TestIbanRegistry::derivedFields()
{
    QFETCH(QString, iban);
    QFETCH(QString, bankCode);
    QFETCH(QString, account);
    QFETCH(QString, bankName);
    QFETCH(QString, country);
    const auto result = _registry.check(iban.toStdString(), _countries, _banks);
    const auto &body = result.body;
    // value() returns the given default for any absent key, so a row expecting "" passes whether
    // the field is missing or empty.
    QCOMPARE(QString::fromStdString(body.value("bank_code", std::string())), bankCode);
    QCOMPARE(QString::fromStdString(body.value("account_number", std::string())), account);
    QCOMPARE(QString::fromStdString(body.value("bank_name", std::string())), bankName);
    QCOMPARE(QString::fromStdString(body.value("country", std::string())), country);
}

void TestIbanRegistry::formatting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    // Typed input must pass validation, and the iban field must carry the compact, upper-case
    // form.
    QTest::newRow("groups of four") << "DE89 3704 0044 0532 0130 00" << "DE89370400440532013000";
    QTest::newRow("lower case") << "gb29nwbk60161331926819" << "GB29NWBK60161331926819";
    // Tabs as well as spaces, including leading and trailing ones, must be removed before
    // validation.
    QTest::newRow("blanks around and tabs") << "  NL91\tABNA 0417 1643 00 " << "NL91ABNA0417164300";
}

void TestIbanRegistry::formatting()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    const auto result = _registry.check(typed.toStdString(), _countries, _banks);
    QVERIFY(result.valid);
    QCOMPARE(QString::fromStdString(result.body.at("iban").get<std::string>()), normalised);
}

void TestIbanRegistry::rejections_data()
{
    // QByteArray lets a row carry bytes that are not valid UTF-8; toStdString passes them on as
    // they are.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray("") << "empty";
    // Input made only of blanks must get the same reason as empty input, so blanks are removed
    // before the emptiness test.
    QTest::newRow("only blanks") << QByteArray("    ") << "empty";
    QTest::newRow("punctuation") << QByteArray("DE89-3704-0044-0532-0130-00") << "only letters and digits";
    // Bytes that are not valid UTF-8 must be rejected as bad characters rather than causing an
    // error.
    QTest::newRow("not UTF-8") << QByteArray("DE89\xff\xfe") << "only letters and digits";
    QTest::newRow("no check digits") << QByteArray("DEXX370400440532013000") << "two check digits";
    QTest::newRow("unknown country") << QByteArray("US64SVBKUS6S3300958879") << "does not issue IBANs";
    // 21 characters for a German number; the reason must name the expected length of 22.
    QTest::newRow("one character short") << QByteArray("DE8937040044053201300") << "has 22 characters";
    // The letter O stands where a digit belongs, and the reason must quote the country's structure
    // pattern.
    QTest::newRow("letter where a digit belongs") << QByteArray("DE89370400440532O13000") << "structure 8!n10!n";
    // Check digits of 00 must be rejected with their own reason.
    QTest::newRow("check digits 00") << QByteArray("GB00NWBK60161331926819") << "never issued";
}

void TestIbanRegistry::rejections()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, reason);
    const auto result = _registry.check(input.toStdString(), _countries, _banks);
    QVERIFY(!result.valid);
    QCOMPARE(result.body.at("valid").get<bool>(), false);
    const QString text = QString::fromStdString(result.body.at("reason").get<std::string>());
    // Only a key phrase is matched, so the wording around it can change without breaking the test.
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The answer must stay serialisable whatever was typed.
    QVERIFY(!result.body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).empty());
}

QTEST_APPLESS_MAIN(TestIbanRegistry)
#include "tst_iban_registry.moc"
