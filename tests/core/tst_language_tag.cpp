/*
 * Checks which texts LanguageTag treats as plausible tags. The rows accept short tags of ASCII
 * letters, digits, underscores and hyphens in either case, and refuse anything else.
 * plausibleOrEmpty must agree with isPlausible on every row.
 */
#include "core/config/language_tag.h"

#include <QTest>

class TestLanguageTag : public QObject
{
    Q_OBJECT

private slots:
    void onlyPlausibleTagsAreKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("language") << "fa" << true;
        QTest::newRow("upper case") << "FA" << true;
        QTest::newRow("with country") << "fa_IR" << true;
        QTest::newRow("with script and region") << "zh-Hant-TW" << true;
        QTest::newRow("numeric region") << "es-419" << true;
        // The boundary lies between these two rows: 35 characters is kept and 36 is refused.
        QTest::newRow("35 characters") << QString(35, u'a') << true;
        QTest::newRow("36 characters") << QString(36, u'a') << false;
        QTest::newRow("100,000 characters") << QString(100000, u'e') << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank inside") << "en US" << false;
        QTest::newRow("line break") << "en\n" << false;
        QTest::newRow("markup") << "<b>fa</b>" << false;
        QTest::newRow("path") << "../fa" << false;
        // Non-ASCII letters are refused even when they look like a tag.
        QTest::newRow("another script") << u"фа"_qs << false;
        QTest::newRow("full-width letters") << u"ｆａ"_qs << false;
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("fa") << false;
    }
    void onlyPlausibleTagsAreKept()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QCOMPARE(LanguageTag::isPlausible(text), kept);
        // A kept tag comes back exactly as given, with its case and separators; a refused one
        // comes back as an empty string.
        QCOMPARE(LanguageTag::plausibleOrEmpty(text), kept ? text : QString());
    }
};

QTEST_GUILESS_MAIN(TestLanguageTag)
#include "tst_language_tag.moc"
