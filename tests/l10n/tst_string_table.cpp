/*
 * Checks the string table behind AppLocalizations for each language in Languages. Every key must
 * have a trimmed, non-blank text of one line, or of two lines for the listed Persian titles. No
 * text may equal the English one unless it is allow-listed. Chosen texts must be kept word for
 * word, and Arabic-script languages must not borrow each other's letter forms. Named accessors and
 * currency names must read the table. Rows come from Languages::codes() or are written by hand,
 * and each test looks a language up directly with lookupAppLocalizations, so a language added to
 * Languages is checked without edits here.
 */
#include "l10n/app_localizations.h"
#include "l10n/currency_convertor_type_localization.h"
#include "l10n/languages.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every language but English, the reference: a language added to the list is checked too.
QStringList otherLanguages()
{
    // The fallback's code is removed so that English is never compared with itself; removeOne
    // drops only the first match.
    QStringList languages = Languages::codes();
    languages.removeOne(Languages::fallback().code);
    return languages;
}

// (language, key) pairs whose text may equal the English one: the product's and the home unit's
// names and the SWIFT code in the Latin-script languages, German's borrowed currency names and
// "Bank", and words that are spelt the same.
const QSet<QString> sameAsEnglish = {
    "de/appTitle", "de/currencyKelvo", "de/swift", "de/swiftShort", "de/bank",
    "de/currencyAed", "de/currencyDollar", "de/currencyEuro", "de/currencyTether", "de/website",
    "tr/appTitle", "tr/currencyKelvo", "tr/swift", "tr/swiftShort", "tr/currencyEuro",
    "tr/currencyTether",
};

// The Persian tools-page titles are the only texts of two lines.
const QSet<QString> twoLineTexts = {"fa/bin", "fa/iban", "fa/vat", "fa/swift"};

// Builds the table from a locale made of the bare code, with no translator involved.
AppLocalizations table(const QString &language)
{
    return lookupAppLocalizations(AppLocale(language));
}

} // namespace

class TestStringTable : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyHasAText_data();
    void everyKeyHasAText();
    void noTextIsLeftInEnglish_data();
    void noTextIsLeftInEnglish();
    void givenTextsAreKeptExactly_data();
    void givenTextsAreKeptExactly();
    void scriptsUseTheirOwnLetters_data();
    void scriptsUseTheirOwnLetters();
    void namedAccessorsReadTheirOwnKey();
    void currencyNamesComeFromTheTable_data();
    void currencyNamesComeFromTheTable();
};

void TestStringTable::everyKeyHasAText_data()
{
    QTest::addColumn<QString>("language");
    // Each row is named by its code, so a failure reads as, for example, "fa".
    for (const QString &language : Languages::codes())
        QTest::newRow(qPrintable(language)) << language;
}

void TestStringTable::everyKeyHasAText()
{
    QFETCH(QString, language);
    const AppLocalizations texts = table(language);
    // Guards against a silent fallback: if "ur" were answered with the English table, languageCode
    // would be "en" and this would fail.
    QCOMPARE(texts.languageCode(), language);
    for (const QString &key : AppLocalizations::keys()) {
        // text takes a C string; the temporary QByteArray from toUtf8 lives to the end of the full
        // expression, so its buffer stays valid for the call.
        const QString text = texts.text(key.toUtf8().constData());
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(language + "/" + key + " is empty"));
        QVERIFY2(text == text.trimmed(), qPrintable(language + "/" + key + " has outer blanks"));
        const bool twoLines = twoLineTexts.contains(language + "/" + key);
        // Exactly one newline for a listed pair such as "fa/bin" ("...\n(Bin)"), and none for
        // every other text.
        QVERIFY2(text.count(u'\n') == (twoLines ? 1 : 0),
                 qPrintable(language + "/" + key + " has the wrong number of lines"));
    }
}

void TestStringTable::noTextIsLeftInEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : otherLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestStringTable::noTextIsLeftInEnglish()
{
    QFETCH(QString, language);
    const AppLocalizations english = table("en");
    const AppLocalizations texts = table(language);
    QStringList untranslated;
    for (const QString &key : AppLocalizations::keys()) {
        const QByteArray id = key.toUtf8();
        // The UTF-8 key is kept in a variable so that both lookups read the same live buffer.
        const bool same = texts.text(id.constData()) == english.text(id.constData());
        // Reported when sameness and the allow-list disagree: for example, if "de/bank" stopped
        // matching English, same is false but the pair is listed, so the stale entry shows up as
        // well as any English leftover.
        if (same != sameAsEnglish.contains(language + "/" + key))
            untranslated << key;
    }
    // Listed both ways: an English leftover, or an allow-list entry that no longer applies.
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(", ")));
}

void TestStringTable::givenTextsAreKeptExactly_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("en check") << "en" << QByteArray("check") << "Check";
    QTest::newRow("en swift") << "en" << QByteArray("swift") << "SWIFT";
    // The Persian tool titles hold a newline before the bracketed Latin abbreviation, which
    // everyKeyHasAText allows for exactly these four keys.
    QTest::newRow("fa bin") << "fa" << QByteArray("bin") << u"شماره شناسایی بانک\n(Bin)"_s;
    QTest::newRow("fa iban") << "fa" << QByteArray("iban") << u"شماره حساب بانکی\n(IBAN)"_s;
    QTest::newRow("fa vat") << "fa" << QByteArray("vat") << u"مالیات بر ارزش افزوده\n(Vat)"_s;
    QTest::newRow("fa swift") << "fa" << QByteArray("swift")
                              << u"ارتباطات مالی بین بانکی\n(Swift)"_s;
    QTest::newRow("fa swiftShort") << "fa" << QByteArray("swiftShort") << u"سویفت"_s;
    QTest::newRow("fa check") << "fa" << QByteArray("check") << u"برسی"_s;
    QTest::newRow("fa high") << "fa" << QByteArray("high") << u"سقف"_s;
    QTest::newRow("fa low") << "fa" << QByteArray("low") << u"کف"_s;
    QTest::newRow("ar bin") << "ar" << QByteArray("bin") << u"معرّف البنك (BIN)"_s;
    QTest::newRow("ar vat") << "ar" << QByteArray("vat") << u"ضريبة القيمة المضافة"_s;
    // Arabic vat and vatPlain are pinned to the same text.
    QTest::newRow("ar vatPlain") << "ar" << QByteArray("vatPlain") << u"ضريبة القيمة المضافة"_s;
    QTest::newRow("ar swift") << "ar" << QByteArray("swift") << u"سويفت"_s;
    QTest::newRow("ar informationalPurposeTitle")
        << "ar" << QByteArray("informationalPurposeTitle") << u"الغرض المعلوماتي"_s;
    QTest::newRow("ur swift") << "ur" << QByteArray("swift") << u"سویفٹ"_s;
    QTest::newRow("ps swift") << "ps" << QByteArray("swift") << u"سویفټ"_s;
    QTest::newRow("de bin") << "de" << QByteArray("bin") << "Bank-ID (BIN)";
    QTest::newRow("de vat") << "de" << QByteArray("vat") << "MwSt";
    QTest::newRow("de high") << "de" << QByteArray("high") << "Hoch";
    QTest::newRow("de pleaseEnterField")
        << "de" << QByteArray("pleaseEnterField") << "Bitte geben Sie einen Feldtext ein";
    QTest::newRow("de informationalPurposeText")
        << "de" << QByteArray("informationalPurposeText")
        << u"Diese App ist ausschließlich ein Anzeige- und Berechnungstool. Es erfolgen keine "
           u"echten Währungstausche oder Transaktionen in der App."_s;
    QTest::newRow("tr iban") << "tr" << QByteArray("iban") << u"Banka Hesabı (IBAN)"_s;
    QTest::newRow("tr low") << "tr" << QByteArray("low") << u"Düşük"_s;
    QTest::newRow("tr informationalPurposeText")
        << "tr" << QByteArray("informationalPurposeText")
        << u"Bu uygulama yalnızca görüntüleme ve hesaplama aracıdır. Uygulamada herhangi bir "
           u"gerçek döviz değişimi veya finansal işlem yapılmaz."_s;
}

void TestStringTable::givenTextsAreKeptExactly()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, key);
    QFETCH(QString, text);
    // Compared exactly, so a change of spacing or punctuation fails the row.
    QCOMPARE(table(language).text(key.constData()), text);
}

void TestStringTable::scriptsUseTheirOwnLetters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("foreignLetters");

    // Arabic kaf and yeh in Persian or Urdu text (or the reverse) look alike but break search and
    // shaping; Urdu writes h as heh goal, Pashto gaf with a ring.
    QTest::newRow("fa") << "fa" << u"\u0643\u064A\u06C1"_s;
    // Urdu forbids Arabic kaf and yeh and plain heh U+0647, since it writes heh goal.
    QTest::newRow("ur") << "ur" << u"\u0643\u064A\u0647"_s;
    // Pashto forbids Arabic kaf, plain gaf U+06AF and heh goal.
    QTest::newRow("ps") << "ps" << u"\u0643\u06AF\u06C1"_s;
    // Arabic forbids keheh U+06A9, Farsi yeh U+06CC, heh goal and gaf.
    QTest::newRow("ar") << "ar" << u"\u06A9\u06CC\u06C1\u06AF"_s;
}

void TestStringTable::scriptsUseTheirOwnLetters()
{
    QFETCH(QString, language);
    QFETCH(QString, foreignLetters);
    const AppLocalizations texts = table(language);
    for (const QString &key : AppLocalizations::keys()) {
        const QString text = texts.text(key.toUtf8().constData());
        // Every key is scanned for each letter; the message prints the code as four hex digits, so
        // 0x643 reads "U+0643".
        for (const QChar letter : foreignLetters)
            QVERIFY2(!text.contains(letter),
                     qPrintable(QStringLiteral("%1/%2 contains U+%3")
                                    .arg(language, key)
                                    .arg(letter.unicode(), 4, 16, QLatin1Char('0'))));
    }
}

void TestStringTable::namedAccessorsReadTheirOwnKey()
{
    const AppLocalizations persian = table("fa");
    // Checks that the named accessor returns exactly what a lookup of its key returns.
    QCOMPARE(persian.swift(), persian.text("swift"));
    QCOMPARE(persian.swiftShort(), u"سویفت"_s);
    // In Persian, swift is the two-line tool title and swiftShort the single word, so an accessor
    // reading the wrong key would make them equal.
    QVERIFY(persian.swift() != persian.swiftShort());
    QCOMPARE(table("en").check(), QStringLiteral("Check"));
}

void TestStringTable::currencyNamesComeFromTheTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<CurrencyConvertorType>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("en kelvo") << "en" << CurrencyConvertorType::Kelvo << "Kelvo";
    QTest::newRow("fa kelvo") << "fa" << CurrencyConvertorType::Kelvo << u"کلوو"_s;
    QTest::newRow("ar euro") << "ar" << CurrencyConvertorType::Euro << u"يورو"_s;
    QTest::newRow("de aed") << "de" << CurrencyConvertorType::Aed << "Dirham";
    QTest::newRow("ps tether") << "ps" << CurrencyConvertorType::Tether << u"تیتر"_s;
    QTest::newRow("tr dollar") << "tr" << CurrencyConvertorType::Dollar << "Dolar";
}

void TestStringTable::currencyNamesComeFromTheTable()
{
    QFETCH(QString, language);
    QFETCH(CurrencyConvertorType, type);
    QFETCH(QString, name);
    // The name comes from the given table, so the same type yields "Dirham" for de and "Kelvo" for
    // en.
    QCOMPARE(CurrencyConvertorTypes::localizedName(type, table(language)), name);
}

// The GUI-less main runs on a QCoreApplication, since these tests only read tables.
QTEST_GUILESS_MAIN(TestStringTable)
#include "tst_string_table.moc"
