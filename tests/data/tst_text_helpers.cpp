/*
 * Table-driven tests for helpers that turn server data into usable values: digits converted to
 * ASCII, blank text treated as absent, JSON read as a double or as text, and text cut to a length
 * with an ellipsis. Each _data slot adds rows, and Qt Test runs the slot of the same name once per
 * row; that slot fetches the columns by name. The metatype declarations let JsonValue and
 * std::optional<QString> serve as column types.
 */
#include "core/json/json_decode_error.h"
#include "data/model/string_to_double_converter.h"
#include "data/model/to_string_converter.h"
#include "utils/extension/string_ex.h"
#include "utils/text_cut.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(JsonValue)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void toEnglishDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Persian one two three") << u"۱۲۳"_s << u"123"_s;
        QTest::newRow("every Arabic-Indic digit") << u"٠١٢٣٤٥٦٧٨٩"_s << u"0123456789"_s;
        QTest::newRow("every Persian digit") << u"۰۱۲۳۴۵۶۷۸۹"_s << u"0123456789"_s;
        QTest::newRow("Latin letters and other scripts unchanged") << u"abc Ωж سلام"_s << u"abc Ωж سلام"_s;
        // The emoji and the mathematical one are surrogate pairs and must pass through untouched,
        // while the Persian five between them still becomes 5.
        QTest::newRow("outside the BMP unchanged") << u"😀۵𝟙"_s << u"😀5𝟙"_s;
        QTest::newRow("date as a Persian locale writes it") << u"۲۰۲۴-۰۳-۰۱"_s << u"2024-03-01"_s;
        // A null string must come back empty rather than fail.
        QTest::newRow("empty") << QString() << QString();
    }

    void toEnglishDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString converted = ::toEnglishDigits(text);
        QCOMPARE(converted, expected);
        QCOMPARE(converted.size(), text.size()); // offsets into the text stay valid
    }

    void nullIfEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("expected");
        // Any whitespace-only text counts as absent; all other text comes back trimmed at both
        // ends with its inner blanks kept.
        QTest::newRow("blanks only") << u"   "_s << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
        QTest::newRow("tabs and newlines") << u"\t\n "_s << std::optional<QString>();
        QTest::newRow("trimmed at both ends") << u"  Berlin "_s << std::optional<QString>(u"Berlin"_s);
        QTest::newRow("inner blanks kept") << u" New York "_s << std::optional<QString>(u"New York"_s);
    }

    void nullIfEmpty()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(::nullIfEmpty(text), expected);
    }

    void stringToDouble_data()
    {
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<double>("expected");
        // Text may use either a comma or a point as its decimal mark, and JSON numbers pass
        // straight through.
        QTest::newRow("decimal comma") << JsonValue(u"12,5"_s) << 12.5;
        QTest::newRow("decimal point") << JsonValue(u"12.5"_s) << 12.5;
        QTest::newRow("JSON integer") << JsonValue(7) << 7.0;
        QTest::newRow("JSON real") << JsonValue(0.25) << 0.25;
        QTest::newRow("negative text") << JsonValue(u"-1,5"_s) << -1.5;
    }

    void stringToDouble()
    {
        QFETCH(JsonValue, value);
        QFETCH(double, expected);
        QCOMPARE(StringToDoubleConverter::fromJson(value), expected);
    }

    void stringToDoubleFailures_data()
    {
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<QString>("message");
        // Text holding both a comma and a point is refused rather than guessed at. Every message
        // quotes the value as written, including null, booleans and arrays.
        QTest::newRow("thousands separator") << JsonValue(u"1,234.5"_s) << u"Invalid double value: 1,234.5"_s;
        QTest::newRow("null") << JsonValue() << u"Invalid double value: null"_s;
        QTest::newRow("boolean") << JsonValue(true) << u"Invalid double value: true"_s;
        QTest::newRow("words") << JsonValue(u"abc"_s) << u"Invalid double value: abc"_s;
        QTest::newRow("not a number") << JsonValue(u"NaN"_s) << u"Invalid double value: NaN"_s;
        QTest::newRow("list") << JsonValue(JsonArray{JsonValue(1)}) << u"Invalid double value: [1]"_s;
        // Not an infinity on the chart.
        QTest::newRow("number beyond a double") << *parseJson("1e400") << u"Invalid double value: 1e400"_s;
        // Overflow written as text is refused in the same way as the parsed JSON number above.
        QTest::newRow("text beyond a double") << JsonValue(u"1e400"_s) << u"Invalid double value: 1e400"_s;
    }

    void stringToDoubleFailures()
    {
        QFETCH(JsonValue, value);
        QFETCH(QString, message);
        try {
            (void)StringToDoubleConverter::fromJson(value);
            // QFAIL is reached only if fromJson returns normally, so a row passes only by throwing
            // a JsonDecodeError with exactly the expected message.
            QFAIL("no error raised");
        } catch (const JsonDecodeError &error) {
            QCOMPARE(error.message(), message);
        }
    }

    // A value as the service wrote it in JSON, read as text: a number keeps its written digits,
    // where a double would change a large one or print "inf" for one beyond its range.
    void toStringConverter_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("expected");
        // Null is the only row here that gives no text; a JSON string comes back without its
        // quotes and with its case unchanged.
        QTest::newRow("null") << "null"_ba << std::optional<QString>();
        QTest::newRow("true") << "true"_ba << std::optional<QString>(u"true"_s);
        QTest::newRow("false") << "false"_ba << std::optional<QString>(u"false"_s);
        QTest::newRow("integer") << "5"_ba << std::optional<QString>(u"5"_s);
        QTest::newRow("real") << "5.5"_ba << std::optional<QString>(u"5.5"_s);
        QTest::newRow("real with a zero fraction") << "100000.0"_ba << std::optional<QString>(u"100000.0"_s);
        QTest::newRow("trailing zero") << "1.50"_ba << std::optional<QString>(u"1.50"_s);
        QTest::newRow("exponent") << "-2.5e-7"_ba << std::optional<QString>(u"-2.5e-7"_s);
        QTest::newRow("round-trip digits") << "0.30000000000000004"_ba << std::optional<QString>(u"0.30000000000000004"_s);
        // 2^53 is 9007199254740992, and 2^53 + 1 is the first integer a double cannot hold.
        // Converting through a double would print ...992 instead.
        QTest::newRow("2^53 + 1") << "9007199254740993"_ba << std::optional<QString>(u"9007199254740993"_s);
        // This is one more than the largest 64-bit unsigned value, so no integer type of that
        // width can hold it either.
        QTest::newRow("2^64") << "18446744073709551616"_ba << std::optional<QString>(u"18446744073709551616"_s);
        QTest::newRow("beyond 64 bits") << "12345678901234567890"_ba << std::optional<QString>(u"12345678901234567890"_s);
        QTest::newRow("negative zero") << "-0"_ba << std::optional<QString>(u"-0"_s);
        QTest::newRow("beyond a double") << "1e400"_ba << std::optional<QString>(u"1e400"_s);
        QTest::newRow("text unchanged") << "\"TRUE\""_ba << std::optional<QString>(u"TRUE"_s);
    }

    void toStringConverter()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, expected);
        const std::optional<JsonValue> value = parseJson(json);
        // A row whose JSON does not parse fails here instead of reaching the comparison.
        QVERIFY(value);
        QCOMPARE(ToStringConverter::fromJson(*value), expected);
    }

    // A server's text shortened for a view: never inside a character, whatever its script.
    void cutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxUnits");
        QTest::addColumn<QString>("expected");
        const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s; // 11 units
        // Each regional indicator is a surrogate pair, so one two-letter flag takes 4 units.
        const QString iran = u"\U0001F1EE\U0001F1F7"_s;
        const QString germany = u"\U0001F1E9\U0001F1EA"_s;
        QTest::newRow("within the limit: whole") << u"Dollar"_s << 6 << u"Dollar"_s;
        // The ellipsis is not counted against the limit: five units are kept, then the ellipsis is
        // added.
        QTest::newRow("ASCII") << u"US Dollar"_s << 5 << u"US Do\u2026"_s;
        // Keeping 3 units would end on the blank, and that trailing blank is dropped before the
        // ellipsis.
        QTest::newRow("no blank before the ellipsis") << u"US Dollar"_s << 3 << u"US\u2026"_s;
        // A limit of 3 would split the emoji after "ab", so the whole pair is left out.
        QTest::newRow("surrogate pair at the cut") << u"ab\U0001F600c"_s << 3 << u"ab\u2026"_s;
        QTest::newRow("surrogate pair just fits") << u"ab\U0001F600c"_s << 4 << u"ab\U0001F600\u2026"_s;
        // A cut that only spared surrogate pairs would keep one regional indicator: a wrong flag.
        QTest::newRow("flag") << iran + germany << 6 << iran + u"\u2026"_s;
        // The text is 1 + 11 + 11 = 23 units. The second family would end at unit 23, past the
        // limit of 20, so the cut falls after unit 12.
        QTest::newRow("family joined by zero-width joiners") << u"a"_s + family + family << 20
                                                              << u"a"_s + family + u"\u2026"_s;
        // The 11-unit cluster cannot fit into 8 units, so only the ellipsis is left.
        QTest::newRow("a cluster longer than the limit") << family << 8 << u"\u2026"_s;
        // "e" with its two marks is one 3-unit cluster in units 3 to 5. Since that is past 4, the
        // cut comes before the "e".
        QTest::newRow("combining marks") << u"Vie\u0323\u0302t Nam"_s << 4 << u"Vi\u2026"_s;
        // The clusters are 2, 2, 3 and 1 units long. The first two make 4, and adding the third
        // would reach 7, past the limit of 5.
        QTest::newRow("right-to-left with its marks")
            << u"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F"_s << 5 << u"\u0645\u064F\u062D\u064E\u2026"_s;
        // A zero limit on non-empty text leaves the ellipsis alone, while empty text stays empty
        // with no ellipsis.
        QTest::newRow("nothing allowed") << u"abc"_s << 0 << u"\u2026"_s;
        QTest::newRow("empty") << QString() << 0 << QString();
    }

    void cutText()
    {
        QFETCH(QString, text);
        QFETCH(int, maxUnits);
        QFETCH(QString, expected);
        QCOMPARE(::cutText(text, maxUnits), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
