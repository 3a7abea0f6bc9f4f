/*
 * Checks the fonts that registerApplicationFonts loads from the program's resources: the families
 * it registers, how the files are stored, the weights and characters the two text families
 * provide, that right-to-left words get shaped, and which code points the icon font maps.
 * Registration runs once in initTestCase, before every other test, so later tests can look the
 * families up by name. Glyph checks go through rawFont, which builds a 32-pixel QRawFont with font
 * merging off, so a missing character shows up as missing rather than drawn by a system font.
 */
#include "presentation/theme/app_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QTest>
#include <QTextLayout>

namespace {

QRawFont rawFont(const QString &family, int weight = QFont::Normal)
{
    QFont font(family);
    font.setPixelSize(32);
    font.setWeight(QFont::Weight(weight));
    // Without a fallback the raw font is the family itself, not a system font standing in.
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The comparison is on the exact list, so the order of the returned families matters as
        // well as their names.
        const QStringList families = registerApplicationFonts();
        QCOMPARE(families, (QStringList{QStringLiteral("KELVO-Icons"), QStringLiteral("yekan"),
                                        QStringLiteral("yekanEn")}));
    }

    // Registration hands the font database the resource's own bytes; a compressed resource would
    // cost an unpacked copy of every font for the life of the program.
    void theFontsAreStoredUncompressed()
    {
        // Walks every .ttf file under the resource folder; the counter afterwards makes sure the
        // loop ran at least once, since an empty folder would otherwise pass.
        QDirIterator fonts(QStringLiteral(":/kelvo/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
        int seen = 0;
        while (fonts.hasNext()) {
            const QString path = fonts.next();
            QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
            ++seen;
        }
        QVERIFY(seen > 0);
    }

    void textFamiliesHaveRegularAndBold_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("yekan") << "yekan";
        QTest::newRow("yekanEn") << "yekanEn";
    }
    void textFamiliesHaveRegularAndBold()
    {
        QFETCH(QString, family);
        const QStringList styles = QFontDatabase::styles(family);
        QVERIFY2(styles.contains(QStringLiteral("Regular")), qPrintable(styles.join(',')));
        QVERIFY2(styles.contains(QStringLiteral("Bold")), qPrintable(styles.join(',')));
        // With merging off, the raw font's family name shows the registered file itself was
        // resolved, and asking for bold must land on a face of bold weight.
        QCOMPARE(rawFont(family).familyName(), family);
        QCOMPARE(rawFont(family, QFont::Bold).weight(), int(QFont::Bold));
    }

    // Each language's letters, the digits and the punctuation the pages show must come from the
    // program's own fonts, in both families, so that nothing depends on the machine's fonts.
    void textFamiliesCoverEveryLanguage_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("English") << "The quick brown fox jumps over the lazy dog 0123456789 ,.:;%()-+/";
        QTest::newRow("German") << "Größe Äpfel Öl Übung ß ä ö ü €";
        QTest::newRow("Turkish") << "Çağrı İstanbul ığdır şeker ç ğ ı İ ö ş ü ₺";
        QTest::newRow("Persian") << "نرخ ارزها پول گرد ژاله چگونه می\u200cبیند ۰۱۲۳۴۵۶۷۸۹ ، ؛ ؟ ی ک";
        QTest::newRow("Arabic") << "أسعار الصرف إلى اللقاء شكرًا ة ى ٠١٢٣٤٥٦٧٨٩ ء ؤ ئ";
        QTest::newRow("Urdu") << "ٹیکس ڈالر بڑا میں ہے گھر ں ے ۓ ھ ہ";
        QTest::newRow("Pashto") << "ټول ډېر زړه وږی ښه ګڼه ځای څه سړی ۍ ې ړ ږ ښ";
    }
    void textFamiliesCoverEveryLanguage()
    {
        QFETCH(QString, sample);
        // Each sample is checked in all four combinations of the two families with regular and
        // bold.
        for (const QString &family : {QStringLiteral("yekan"), QStringLiteral("yekanEn")}) {
            for (int weight : {int(QFont::Normal), int(QFont::Bold)}) {
                const QRawFont font = rawFont(family, weight);
                QVERIFY(font.isValid());
                for (const QChar c : sample) {
                    // Whitespace and format characters, such as the zero-width non-joiner in the
                    // Persian sample, have no visible glyph of their own and are skipped.
                    if (c.isSpace() || c.category() == QChar::Other_Format)
                        continue;
                    // The message gives the family, the numeric weight and the code point as at
                    // least four hex digits, zero-padded.
                    QVERIFY2(font.supportsCharacter(c),
                             qPrintable(QStringLiteral("%1 %2 lacks U+%3")
                                            .arg(family).arg(weight).arg(c.unicode(), 4, 16, QLatin1Char('0'))));
                }
            }
        }
    }

    // Joining letters take their contextual forms: shaped, a word uses other glyphs than its
    // letters standing alone.
    void rightToLeftTextIsShaped_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("Persian") << "پول";
        QTest::newRow("Arabic") << "الصرف";
        QTest::newRow("Urdu") << "ٹیکس";
        QTest::newRow("Pashto") << "ښځه";
    }
    void rightToLeftTextIsShaped()
    {
        QFETCH(QString, word);
        const QRawFont font = rawFont(QStringLiteral("yekanEn"));
        // Glyph indexes looked up one character at a time, which gives each letter's standalone
        // form.
        const QList<quint32> isolated = font.glyphIndexesForString(word);

        // Laying the word out with the same family and size runs it through the text shaper, which
        // picks contextual forms for joined letters.
        QTextLayout layout(word);
        QFont qfont(QStringLiteral("yekanEn"));
        qfont.setPixelSize(32);
        qfont.setStyleStrategy(QFont::NoFontMerging);
        layout.setFont(qfont);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<quint32> shaped;
        for (const QGlyphRun &run : layout.glyphRuns())
            shaped += run.glyphIndexes();
        QVERIFY(!shaped.isEmpty());
        QVERIFY(!shaped.contains(0)); // no missing-glyph box
        // Both lists are sorted before comparing, so the right-to-left order of the shaped run
        // does not matter, only which glyphs were used.
        std::sort(shaped.begin(), shaped.end());
        QList<quint32> sortedIsolated = isolated;
        std::sort(sortedIsolated.begin(), sortedIsolated.end());
        QVERIFY2(shaped != sortedIsolated, "the word was drawn with isolated letter forms");
    }

    void iconFontMapsExactlyItsFourteenCodePoints()
    {
        const QRawFont icons = rawFont(QStringLiteral("KELVO-Icons"));
        QVERIFY(icons.isValid());
        QCOMPARE(icons.familyName(), QStringLiteral("KELVO-Icons"));
        QList<uint> mapped;
        // Scans the whole Private Use Area, so an extra mapped code point fails the comparison as
        // surely as a missing one.
        for (uint codePoint = 0xE000; codePoint <= 0xF8FF; ++codePoint) {
            if (icons.supportsCharacter(codePoint))
                mapped.append(codePoint);
        }
        QList<uint> expected;
        // The fourteen expected code points, U+E900 through U+E90D in order.
        for (uint codePoint = 0xE900; codePoint <= 0xE90D; ++codePoint)
            expected.append(codePoint);
        QCOMPARE(mapped, expected);

        // Every glyph draws something, and no two are the same drawing.
        QList<QRectF> bounds;
        for (uint codePoint : expected) {
            const QString text = QString(QChar(codePoint));
            const QList<quint32> glyphs = icons.glyphIndexesForString(text);
            QCOMPARE(glyphs.size(), 1);
            const QPainterPath path = icons.pathForGlyph(glyphs.first());
            QVERIFY2(!path.isEmpty(), qPrintable(QString::number(codePoint, 16)));
            const QRectF box = path.boundingRect();
            // Each outline must span more than half of the 32-pixel size in both directions.
            QVERIFY(box.width() > 16 && box.height() > 16); // most of the 32-pixel square
        }
        QSet<QString> drawings;
        for (uint codePoint : expected) {
            const QPainterPath path = icons.pathForGlyph(icons.glyphIndexesForString(QString(QChar(codePoint))).first());
            // An outline's signature is every element's coordinates rounded to one decimal, joined
            // in order; equal signatures mean equal drawings.
            QString signature;
            for (int i = 0; i < path.elementCount(); ++i)
                signature += QStringLiteral("%1,%2;").arg(path.elementAt(i).x, 0, 'f', 1).arg(path.elementAt(i).y, 0, 'f', 1);
            drawings.insert(signature);
        }
        // The set drops duplicate signatures, so its size reaches fourteen only if every glyph is
        // a different drawing.
        QCOMPARE(drawings.size(), expected.size());
    }
};

// QTEST_MAIN creates a QGuiApplication here, which the font database and text layout need.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
