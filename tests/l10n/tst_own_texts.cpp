// The program's own texts, kept in a table beside the main one: every language has each of
// them, in its own script, and switching the language switches them with the rest.

#include "l10n/app_localizations.h"
#include "l10n/app_translator.h"
#include "l10n/languages.h"
#include "l10n/own_localizations.h"

#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

QString textIn(const QString &language, const QString &key)
{
    const std::unique_ptr<QTranslator> table = OwnLocalizations::translatorFor(language);
    return table ? table->translate(nullptr, key.toUtf8().constData()) : QString();
}

} // namespace

class TestOwnTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasEveryText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("foreignLetters");
        // As in the main table: Arabic kaf and yeh are not Persian or Urdu letters (nor the
        // reverse), Urdu writes h as heh goal, Pashto gaf with a ring.
        QTest::newRow("en") << "en" << QString();
        QTest::newRow("de") << "de" << QString();
        QTest::newRow("tr") << "tr" << QString();
        QTest::newRow("fa") << "fa" << u"\u0643\u064A\u06C1"_s;
        QTest::newRow("ur") << "ur" << u"\u0643\u064A\u0647"_s;
        QTest::newRow("ps") << "ps" << u"\u0643\u06AF\u06C1"_s;
        QTest::newRow("ar") << "ar" << u"\u06A9\u06CC\u06C1\u06AF"_s;
    }
    void everyLanguageHasEveryText()
    {
        QFETCH(QString, language);
        QFETCH(QString, foreignLetters);
        QVERIFY(Languages::codes().contains(language));
        for (const QString &key : OwnLocalizations::keys()) {
            const QString text = textIn(language, key);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(language + "/" + key));
            if (language != QLatin1String("en"))
                QVERIFY2(text != textIn(QStringLiteral("en"), key), qPrintable(language + "/" + key + " is English"));
            for (const QChar letter : foreignLetters)
                QVERIFY2(!text.contains(letter), qPrintable(language + "/" + key));
        }
    }

    void anUnknownLanguageHasNoTable()
    {
        QVERIFY(!OwnLocalizations::translatorFor(QStringLiteral("fr")));
    }

    void theTranslatorPutsThemInForceWithTheMainTable()
    {
        AppTranslator translator;
        translator.load(AppLocale(QStringLiteral("en")));
        QCOMPARE(OwnLocalizations::ratesNotCurrent(), QStringLiteral("Rates not current"));
        QCOMPARE(qtTrId("appTitle"), QStringLiteral("KELVO"));
        translator.load(AppLocale(QStringLiteral("fa")));
        QCOMPARE(OwnLocalizations::ratesNotCurrent(), u"نرخ\u200cها به\u200cروز نیستند"_s);
        translator.load(AppLocale(QStringLiteral("de")));
        QCOMPARE(OwnLocalizations::ratesNotCurrent(), QStringLiteral("Kurse nicht aktuell"));
    }
};

QTEST_GUILESS_MAIN(TestOwnTexts)
#include "tst_own_texts.moc"
