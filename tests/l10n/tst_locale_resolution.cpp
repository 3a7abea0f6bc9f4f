/*
 * Checks, without any server or preferences file, how locale names are parsed and how a string
 * table is chosen. It also covers the refusal of unsupported languages, the choice of the shown
 * language, and each language's direction and formatting. AppLocale::fromName produces the value
 * that AppLocalizationsDelegate's isSupported, load and resolve take, and Languages supplies the
 * ordered list of supported codes and their data. Every expectation sits in a data row.
 */
#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/languages.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

class TestLocaleResolution : public QObject
{
    Q_OBJECT

private slots:
    void parsesLocaleNames_data();
    void parsesLocaleNames();
    void choosesTheTableByLanguageOnly_data();
    void choosesTheTableByLanguageOnly();
    void refusesUnsupportedLanguages_data();
    void refusesUnsupportedLanguages();
    void resolvesToTheShownLanguage_data();
    void resolvesToTheShownLanguage();
    void supportedListKeepsItsOrder();
    void eachLanguageCarriesItsDirectionAndFormatting_data();
    void eachLanguageCarriesItsDirectionAndFormatting();
};

void TestLocaleResolution::parsesLocaleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");

    // Dashes become underscores, the script part is dropped, and encoding and modifier suffixes
    // are removed. For example, "de_AT.UTF-8@euro" becomes "de_AT".
    QTest::newRow("language only") << "fa" << "fa" << "fa";
    QTest::newRow("posix") << "fa_IR" << "fa" << "fa_IR";
    QTest::newRow("bcp47") << "de-AT" << "de" << "de_AT";
    QTest::newRow("script skipped") << "zh_Hant_TW" << "zh" << "zh_TW";
    QTest::newRow("region number") << "es-419" << "es" << "es_419";
    QTest::newRow("encoding and modifier") << "de_AT.UTF-8@euro" << "de" << "de_AT";
    // A withdrawn code is replaced by its current one, so "iw" reads as "he" and "de_DD" as
    // "de_DE".
    QTest::newRow("withdrawn language") << "iw" << "he" << "he";
    QTest::newRow("withdrawn country") << "de_DD" << "de" << "de_DE";
    // Case is kept rather than lowered, so "FA" stays a different language from "fa", and later
    // checks refuse it.
    QTest::newRow("case kept") << "FA" << "FA" << "FA";
    QTest::newRow("empty") << "" << "" << "";
}

void TestLocaleResolution::parsesLocaleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, text);
    const AppLocale locale = AppLocale::fromName(name);
    QCOMPARE(locale.languageCode(), language);
    QCOMPARE(locale.toString(), text);
}

// The region is ignored when a table is chosen: "fa_IR" and "fa" give the same table, and "de_AT"
// and "tr_TR" show the same title as English.
void TestLocaleResolution::choosesTheTableByLanguageOnly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("appTitle");

    QTest::newRow("fa_IR") << "fa_IR" << "fa" << u"کلوو"_s;
    QTest::newRow("fa") << "fa" << "fa" << u"کلوو"_s;
    QTest::newRow("en_US") << "en_US" << "en" << "KELVO";
    QTest::newRow("de_AT") << "de_AT" << "de" << "KELVO";
    QTest::newRow("ar_AE") << "ar_AE" << "ar" << u"كلفو"_s;
    QTest::newRow("ur_PK") << "ur_PK" << "ur" << u"کیلوو"_s;
    QTest::newRow("ps_AF") << "ps_AF" << "ps" << u"کېلوو"_s;
    QTest::newRow("tr_TR") << "tr_TR" << "tr" << "KELVO";
}

void TestLocaleResolution::choosesTheTableByLanguageOnly()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, appTitle);
    const AppLocale parsed = AppLocale::fromName(locale);
    QVERIFY(AppLocalizationsDelegate::isSupported(parsed));
    const AppLocalizations table = AppLocalizationsDelegate::load(parsed);
    QCOMPARE(table.languageCode(), language);
    QCOMPARE(table.appTitle(), appTitle);
}

// "FA" is refused because case is kept, and "iw" is refused as the "he" it parses into.
void TestLocaleResolution::refusesUnsupportedLanguages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shownAs");

    QTest::newRow("he") << "he" << "he";
    QTest::newRow("he_IL") << "he_IL" << "he_IL";
    QTest::newRow("upper case") << "FA" << "FA";
    // shownAs is the parsed text, which is why "iw" is reported as "he" in the error message.
    QTest::newRow("withdrawn iw") << "iw" << "he";
}

void TestLocaleResolution::refusesUnsupportedLanguages()
{
    QFETCH(QString, locale);
    QFETCH(QString, shownAs);
    const AppLocale parsed = AppLocale::fromName(locale);
    QVERIFY(!AppLocalizationsDelegate::isSupported(parsed));
    // lookupAppLocalizations must throw std::invalid_argument. If it returns a table instead,
    // QFAIL ends the row.
    try {
        (void)lookupAppLocalizations(parsed);
        QFAIL("an unsupported locale produced a table");
    } catch (const std::invalid_argument &error) {
        // The exact message is compared, with the parsed locale text quoted inside it.
        QCOMPARE(QString::fromStdString(error.what()),
                 "AppLocalizations.delegate failed to load unsupported locale \"" + shownAs
                     + "\". Please report this fault together with the configuration of the "
                       "tool that generated the string tables.");
    }
}

// A set locale wins if it is supported and otherwise gives "en". An unset locale takes the first
// supported entry of the preference list, in list order, and "en" if none matches or the list is
// empty.
void TestLocaleResolution::resolvesToTheShownLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");

    QTest::newRow("set and supported") << "fa" << QStringList{"de-DE"} << "fa";
    QTest::newRow("set wins over the system") << "tr" << QStringList{"fa-IR"} << "tr";
    // A set but unsupported locale goes straight to "en". It does not fall through to the system
    // preference fa-IR.
    QTest::newRow("set but unsupported") << "he" << QStringList{"fa-IR"} << "en";
    QTest::newRow("unset, system matches") << "" << QStringList{"de-AT", "de"} << "de";
    // "he-IL" is skipped, and "ar-EG" matches before "en-US" is reached.
    QTest::newRow("unset, second preference matches")
        << "" << QStringList{"he-IL", "ar-EG", "en-US"} << "ar";
    QTest::newRow("unset, nothing matches") << "" << QStringList{"he-IL", "ja-JP"} << "en";
    QTest::newRow("unset, no preferences") << "" << QStringList{} << "en";
}

void TestLocaleResolution::resolvesToTheShownLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(AppLocalizationsDelegate::resolve(AppLocale::fromName(locale), preferred), language);
}

void TestLocaleResolution::supportedListKeepsItsOrder()
{
    // The exact order is asserted, with "en" first.
    QCOMPARE(Languages::codes(),
             (QStringList{"en", "fa", "ar", "ur", "ps", "de", "tr"}));
}

// Right-to-left goes to fa, ar, ur and ps, and only fa is formatted as fa_IR. An unsupported code,
// a code in the wrong case and an empty code all get English layout and formatting.
void TestLocaleResolution::eachLanguageCarriesItsDirectionAndFormatting_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("formatting");

    QTest::newRow("en") << "en" << "EN" << Qt::LeftToRight << "en_US";
    QTest::newRow("fa") << "fa" << "FA" << Qt::RightToLeft << "fa_IR";
    QTest::newRow("ar") << "ar" << "AR" << Qt::RightToLeft << "en_US";
    QTest::newRow("ur") << "ur" << "UR" << Qt::RightToLeft << "en_US";
    QTest::newRow("ps") << "ps" << "PS" << Qt::RightToLeft << "en_US";
    QTest::newRow("de") << "de" << "DE" << Qt::LeftToRight << "en_US";
    QTest::newRow("tr") << "tr" << "TR" << Qt::LeftToRight << "en_US";
    // Shown in English, so laid out and formatted as English is.
    QTest::newRow("unsupported") << "he" << "" << Qt::LeftToRight << "en_US";
    QTest::newRow("case differs") << "FA" << "" << Qt::LeftToRight << "en_US";
    QTest::newRow("none") << "" << "" << Qt::LeftToRight << "en_US";
}

void TestLocaleResolution::eachLanguageCarriesItsDirectionAndFormatting()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    const Language *language = Languages::find(code);
    // When no language is found, the expected label is the empty string.
    QCOMPARE(language ? language->label : QString(), label);
    if (language)
        QVERIFY(!language->nativeName.isEmpty());
    // QTEST reads the "direction" and "formatting" columns directly, so they need no QFETCH.
    QTEST(Languages::directionOf(code), "direction");
    QTEST(Languages::formattingLocaleOf(code), "formatting");
}

QTEST_GUILESS_MAIN(TestLocaleResolution)
#include "tst_locale_resolution.moc"
