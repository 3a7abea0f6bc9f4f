/*
 * Checks the number and text entry helpers. These are EnThousandsFormatter's normalize, comma
 * grouping and formatEdit for typing, pasting and backspace with a caret, the digit and upper-case
 * formatters, TextFormatting::applyEdit under a length limit, formatNumber's rounding, and the
 * strict parseStandardDecimal. Field replays keystrokes as a text input would: it makes the raw
 * edit itself, passes the previous text, the edited text and the caret to formatEdit, and keeps
 * whatever comes back. Each _data slot lists rows that QTest feeds one at a time to the slot of
 * the same name.
 */
#include "presentation/widgets/common/digit_english_formatter.h"
#include "presentation/widgets/common/en_thousands_formatter.h"
#include "presentation/widgets/common/text_formatting.h"
#include "presentation/widgets/common/upper_case_text_formatter.h"
#include "utils/formatters/format_number.h"
#include "utils/formatters/standard_decimal.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// A text field as the amount field drives it: every edit goes through the formatter, which
// decides the text and the caret that are shown.
struct Field
{
    // The text on display. Each apply replaces it with the formatter's output.
    QString text;
    // A position between characters, from 0 to text.size().
    int caret = 0;

    // "+xyz" types (or pastes) xyz at the caret; "<" is one backspace.
    void apply(const TextInputFormatter &formatter, const QString &step)
    {
        // The edit is made on copies, so text still holds the previous display, which formatEdit
        // receives as its old text.
        QString edited = text;
        int editedCaret = caret;
        if (step == u"<") {
            // A backspace at position 0 removes nothing, but formatEdit is still called with the
            // unchanged text.
            if (editedCaret > 0)
                edited.remove(--editedCaret, 1);
        } else {
            // Everything after the '+' is inserted at once, so "+000" acts as a three-character
            // paste and the caret moves past all of it.
            const QString typed = step.mid(1);
            edited.insert(editedCaret, typed);
            editedCaret += int(typed.size());
        }
        // The formatter's result, not the raw edit, becomes the field's state, so each step starts
        // from what was shown.
        const TextEditValue shown = formatter.formatEdit(text, edited, editedCaret);
        text = shown.text;
        caret = shown.caret;
    }
};

class TestNumberEntry : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The Arabic thousands separator goes and the Arabic decimal separator becomes '.'.
        QTest::newRow("Arabic digits and separators") << QStringLiteral("١٬٢٣٤٫٥") << QStringLiteral("1234.5");
        QTest::newRow("Persian digits, Latin comma") << QStringLiteral("۱۲,۳۴۵") << QStringLiteral("12345");
        QTest::newRow("blank") << QStringLiteral("1 234") << QStringLiteral("1234");
        QTest::newRow("no-break and ideographic spaces") << QStringLiteral("1\u00A0234\u3000567\u202F8")
                                                         << QStringLiteral("12345678");
        // The minus is removed like any other non-digit, so normalize never yields a negative.
        QTest::newRow("sign dropped") << QStringLiteral("-12") << QStringLiteral("12");
        // Only the first point is kept. Later points vanish and the digits around them join:
        // "1.2.3" gives "1.23".
        QTest::newRow("later points dropped") << QStringLiteral("1.2.3") << QStringLiteral("1.23");
        QTest::newRow("Arabic point after a Latin one") << QStringLiteral("1.2٫3") << QStringLiteral("1.23");
        QTest::newRow("letters only") << QStringLiteral("abc") << QString();
        // 'e' is not read as an exponent, so "1e5" becomes "15".
        QTest::newRow("exponent letter dropped") << QStringLiteral("1e5") << QStringLiteral("15");
        // A lone point survives, as the start of a fraction.
        QTest::newRow("lone point") << QStringLiteral(".") << QStringLiteral(".");
        QTest::newRow("leading zeros kept") << QStringLiteral("007") << QStringLiteral("007");
        // The emoji is a surrogate pair; both halves go, leaving no stray code unit.
        QTest::newRow("emoji outside the BMP") << QStringLiteral("1😀2") << QStringLiteral("12");
    }

    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(EnThousandsFormatter::normalize(text), expected);
    }

    void formatWithCommas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven digits") << QStringLiteral("1234567") << QStringLiteral("1,234,567");
        // A point just typed stays at the end, after the grouped integer part.
        QTest::newRow("point just typed") << QStringLiteral("1234.") << QStringLiteral("1,234.");
        QTest::newRow("no integer part") << QStringLiteral(".5") << QStringLiteral(".5");
        // Zeros are grouped like any other digit: "0001" has four digits, so a comma follows the
        // first.
        QTest::newRow("leading zeros count") << QStringLiteral("0001") << QStringLiteral("0,001");
        QTest::newRow("three digits") << QStringLiteral("123") << QStringLiteral("123");
        // Grouping stops at the point; the fraction keeps all its digits.
        QTest::newRow("fraction not grouped") << QStringLiteral("1234.56789") << QStringLiteral("1,234.56789");
        QTest::newRow("empty") << QString() << QString();
    }

    void formatWithCommas()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(EnThousandsFormatter::_formatWithCommas(text), expected);
    }

    // Each step is applied to the field in turn; the texts and carets are what it shows after
    // each step.
    void typingIntoTheAmountField_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("startCaret");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("carets");

        // Trace: "5" gives caret 1. Pasting "000" makes 5000, grouped as "5,000" with the caret
        // after the last digit at 5. Then "." gives caret 6, and "25" gives "5,000.25" with caret
        // 8.
        QTest::newRow("5, 000, point, 25")
            << QString() << 0 << QStringList{u"+5"_s, u"+000"_s, u"+."_s, u"+25"_s}
            << QStringList{u"5"_s, u"5,000"_s, u"5,000."_s, u"5,000.25"_s} << QList<int>{1, 5, 6, 8};
        // The letter is stripped, so the field stays empty with the caret at 0.
        QTest::newRow("a letter into an empty field") << QString() << 0 << QStringList{u"+a"_s}
                                                      << QStringList{QString()} << QList<int>{0};
        // Backspace at 2 removes the comma, giving "1234" with caret 1. Regrouping puts the comma
        // back, so the text is unchanged and the caret sits before the comma.
        QTest::newRow("deleting the comma") << u"1,234"_s << 2 << QStringList{u"<"_s} << QStringList{u"1,234"_s}
                                            << QList<int>{1};
        // "51234" regroups as "51,234", and the caret stays after the single typed digit.
        QTest::newRow("5 at the start") << u"1,234"_s << 0 << QStringList{u"+5"_s} << QStringList{u"51,234"_s}
                                        << QList<int>{1};
        // Caret 1 removes the '1', leaving ",234". normalize drops the comma, giving "234" with
        // caret 0.
        QTest::newRow("deleting the first digit") << u"1,234"_s << 1 << QStringList{u"<"_s}
                                                  << QStringList{u"234"_s} << QList<int>{0};
        // Seven Persian digits are converted and grouped, and the caret ends after the last digit,
        // at 9.
        QTest::newRow("pasting Persian one to seven") << QString() << 0 << QStringList{u"+۱۲۳۴۵۶۷"_s}
                                                      << QStringList{u"1,234,567"_s} << QList<int>{9};
        // Caret 3 sits between 2 and 3, so the raw edit is "1,2934" with caret 4. Three digits (1,
        // 2, 9) precede the caret, so in "12,934" it lands at 4, after the new comma.
        QTest::newRow("digit inside a group moves past the new comma")
            << u"1,234"_s << 3 << QStringList{u"+9"_s} << QStringList{u"12,934"_s} << QList<int>{4};
        // The raw "1.5." loses its second point, and the caret comes back to 3 instead of staying
        // past the removed character.
        QTest::newRow("a second point is dropped") << u"1.5"_s << 3 << QStringList{u"+."_s}
                                                   << QStringList{u"1.5"_s} << QList<int>{3};
        // Removing the only digit leaves empty text with caret 0.
        QTest::newRow("deleting back to empty") << u"5"_s << 1 << QStringList{u"<"_s} << QStringList{QString()}
                                                << QList<int>{0};
    }

    void typingIntoTheAmountField()
    {
        QFETCH(QString, start);
        QFETCH(int, startCaret);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, carets);

        EnThousandsFormatter formatter;
        Field field{start, startCaret};
        // Checks after every step, so a wrong caret fails at the step that caused it.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            field.apply(formatter, steps[i]);
            QCOMPARE(field.text, texts[i]);
            QCOMPARE(field.caret, carets[i]);
        }
    }

    void caretMoveAloneChangesNothing()
    {
        EnThousandsFormatter formatter;
        // The old and new text are the same, so both come back as given, even with caret 2 right
        // after the comma.
        const TextEditValue shown = formatter.formatEdit(u"1,234"_s, u"1,234"_s, 2);
        QCOMPARE(shown, (TextEditValue{u"1,234"_s, 2}));
    }

    void caretBeyondTheTextIsClamped()
    {
        EnThousandsFormatter formatter;
        // Out-of-range carets are clamped to 0 through the text length: for "1,234", 99 becomes 5
        // and -3 becomes 0.
        QCOMPARE(formatter.formatEdit(QString(), u"1234"_s, 99), (TextEditValue{u"1,234"_s, 5}));
        QCOMPARE(formatter.formatEdit(QString(), u"1234"_s, -3), (TextEditValue{u"1,234"_s, 0}));
        // Also when only the caret moved.
        QCOMPARE(formatter.formatEdit(u"1,234"_s, u"1,234"_s, 99), (TextEditValue{u"1,234"_s, 5}));
        QCOMPARE(formatter.formatEdit(u"1,234"_s, u"1,234"_s, -1), (TextEditValue{u"1,234"_s, 0}));
    }

    void digitEnglishFormatterOnlyConvertsDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        // Only digits are mapped to Latin ones. Each maps to one character, so the caret passed in
        // comes back unchanged in every row.
        QTest::newRow("Persian 4 5 6") << u"۴۵۶"_s << 3 << u"456"_s;
        QTest::newRow("Arabic-Indic digits") << u"٠١٩"_s << 1 << u"019"_s;
        // The minus and the letters pass through, whereas the amount formatter strips them.
        QTest::newRow("letters and Latin digits untouched") << u"ab12-x"_s << 2 << u"ab12-x"_s;
        QTest::newRow("Persian letters untouched") << u"سلام۱"_s << 5 << u"سلام1"_s;
    }

    void digitEnglishFormatterOnlyConvertsDigits()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        DigitEnglishFormatter formatter;
        QCOMPARE(formatter.formatEdit(QString(), typed, caret), (TextEditValue{expected, caret}));
    }

    void upperCaseFormatter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        QTest::newRow("IBAN in groups") << u"de16 2007"_s << 4 << u"DE16 2007"_s << 4;
        QTest::newRow("country code") << u"de"_s << 2 << u"DE"_s << 2;
        // "ß" upper-cases to "SS", so the text grows by one, yet the caret stays at 1, between the
        // two S.
        QTest::newRow("sharp s grows the text") << u"ß"_s << 1 << u"SS"_s << 1;
    }

    void upperCaseFormatter()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        UpperCaseTextFormatter formatter;
        QCOMPARE(formatter.formatEdit(QString(), typed, caret), (TextEditValue{expected, expectedCaret}));
    }

    // One edit of a field with a limit, typed or pasted: `before` with the caret at "|" becomes
    // `after` (the text the input holds once it has taken the keys, its own limit applied); the
    // field then shows `shown` with the caret at "|".
    void anEditThroughTheFieldFitsItsLimit_data()
    {
        // Names the field's formatter. Any other name leaves the formatter list empty.
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shown");
        // Seven characters of already-formatted text fit a limit of 12 and pass unchanged.
        QTest::newRow("amount: a paste that fits") << "amount" << 12 << u"|"_s << u"1,234.5|"_s << u"1,234.5|"_s;
        QTest::newRow("amount: Persian digits and separator")
            << "amount" << 12 << u"|"_s << u"۱۲۳۴٫۵|"_s << u"1,234.5|"_s;
        // Eight digits fit a limit of ten once grouped (12,345,678); the rest of the paste goes.
        QTest::newRow("amount: a paste cut where its grouping fits")
            << "amount" << 10 << u"|"_s << u"1234567890|"_s << u"12,345,678|"_s;
        // Limit 9, and "1,234,567" already has 9 characters. One more digit makes 12,349,567, 10
        // characters, so the edit is refused and the old text and caret come back.
        QTest::newRow("amount: a digit into a full field changes nothing")
            << "amount" << 9 << u"1,234,|567"_s << u"1,234,9|567"_s << u"1,234,|567"_s;
        // Limit 7. All three 9s would make 1,299,934, nine characters; two make "129,934", seven.
        // So the third 9 is dropped while 12 and 34 stay, and the caret follows the last kept 9.
        QTest::newRow("amount: the text before a paste is never cut")
            << "amount" << 7 << u"12|34"_s << u"12999|34"_s << u"129,9|34"_s;
        // A trailing CR LF from a copied cell is removed, while the leading blank is kept.
        QTest::newRow("IBAN: a copied cell's line break goes")
            << "upper" << 64 << u"|"_s << u" de89 3704\r\n|"_s << u" DE89 3704|"_s;
        // Each run of newlines, and the tab, collapses to a single blank between the groups.
        QTest::newRow("IBAN: lines inside a paste become one blank")
            << "upper" << 64 << u"|"_s << u"de89\n\n3704\t0044|"_s << u"DE89 3704 0044|"_s;
    }

    void anEditThroughTheFieldFitsItsLimit()
    {
        QFETCH(QString, formatter);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        // Both formatters live on the stack for the whole call; formatters holds only pointers to
        // them.
        EnThousandsFormatter amount;
        UpperCaseTextFormatter upper;
        QList<const TextInputFormatter *> formatters;
        if (formatter == u"amount")
            formatters.append(&amount);
        else if (formatter == u"upper")
            formatters.append(&upper);
        // Turns a marked string into text and caret: "12|34" gives "1234" with caret 2. Every row
        // marks exactly one '|'.
        const auto split = [](const QString &marked) {
            return TextEditValue{QString(marked).remove(u'|'), int(marked.indexOf(u'|'))};
        };
        const TextEditValue old = split(before);
        const TextEditValue edited = split(after);
        // The formatter list, old text, edited text, caret and limit go in; the result is compared
        // with `shown`, split the same way.
        const TextEditValue result = TextFormatting::applyEdit(formatters, old.text, edited.text, edited.caret, limit);
        QCOMPARE(result, split(shown));
    }

    void formatNumber_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        // Halves round away from zero, not to even: 1234.5 with no decimals gives "1,235".
        QTest::newRow("1234.5 no decimals, half up") << QVariant(1234.5) << 0 << u"1,235"_s;
        QTest::newRow("1234.5 two decimals") << QVariant(1234.5) << 2 << u"1,234.50"_s;
        // Text with commas is read as a number, then padded to four decimals.
        QTest::newRow("text with grouping") << QVariant(u"1,234.5"_s) << 4 << u"1,234.5000"_s;
        // The text "null" reads as 0, while an invalid QVariant gives empty text.
        QTest::newRow("text null") << QVariant(u"null"_s) << 0 << u"0"_s;
        QTest::newRow("no value") << QVariant() << 0 << QString();
        QTest::newRow("no value, decimals") << QVariant() << 4 << QString();
        // Binary doubles just below the half: a person reads these as exact halves.
        QTest::newRow("0.125") << QVariant(0.125) << 2 << u"0.13"_s;
        QTest::newRow("1.005") << QVariant(1.005) << 2 << u"1.01"_s;
        QTest::newRow("0.015") << QVariant(0.015) << 2 << u"0.02"_s;
        QTest::newRow("2.675") << QVariant(2.675) << 2 << u"2.68"_s;
        // Negative halves also round away from zero and keep their sign.
        QTest::newRow("negative half away from zero") << QVariant(-1234.5) << 0 << u"-1,235"_s;
        QTest::newRow("negative 0.125") << QVariant(-0.125) << 2 << u"-0.13"_s;
        QTest::newRow("just under a half stays down") << QVariant(0.1249) << 2 << u"0.12"_s;
        // 999.995 rounds up to 1000.00: the carry runs through every 9, adds a digit and brings a
        // new group comma.
        QTest::newRow("carry through every digit") << QVariant(999.995) << 2 << u"1,000.00"_s;
        QTest::newRow("carry into a new group") << QVariant(999999.5) << 0 << u"1,000,000"_s;
        // -0.001 at two decimals is zero, shown as "0.00" without a minus.
        QTest::newRow("negative that rounds to zero has no sign") << QVariant(-0.001) << 2 << u"0.00"_s;
        QTest::newRow("negative zero") << QVariant(-0.0) << 0 << u"0"_s;
        QTest::newRow("zero with decimals") << QVariant(0.0) << 4 << u"0.0000"_s;
        // 1e21 is written out in full with grouping, not in exponent form.
        QTest::newRow("large number written as 1e21") << QVariant(1e21) << 0 << u"1,000,000,000,000,000,000,000"_s;
        QTest::newRow("tiny number, eight decimals") << QVariant(1.5e-7) << 8 << u"0.00000015"_s;
        // 5e-9 is exactly half of the eighth decimal place, so it rounds up to 0.00000001.
        QTest::newRow("tiny number rounds away") << QVariant(5e-9) << 8 << u"0.00000001"_s;
        // A double keeps only about 17 significant digits, so at 8 decimals the value rounds to
        // ...12345679.
        QTest::newRow("more digits than a double holds") << QVariant(123456789.123456789) << 8
                                                         << u"123,456,789.12345679"_s;
        QTest::newRow("integer variant") << QVariant(7) << 2 << u"7.00"_s;
        // A negative decimal count behaves as 0: 12.5 rounds to "13".
        QTest::newRow("negative decimals count as none") << QVariant(12.5) << -2 << u"13"_s;
        // An exponent and a sign are accepted in text. The next rows show that a leading blank,
        // "inf", hex and empty text all read as 0, not as empty.
        QTest::newRow("text with exponent") << QVariant(u"1e3"_s) << 0 << u"1,000"_s;
        QTest::newRow("negative text") << QVariant(u"-5"_s) << 1 << u"-5.0"_s;
        QTest::newRow("text with blanks reads as 0") << QVariant(u" 12"_s) << 0 << u"0"_s;
        QTest::newRow("text inf reads as 0") << QVariant(u"inf"_s) << 0 << u"0"_s;
        QTest::newRow("text hex reads as 0") << QVariant(u"0x10"_s) << 0 << u"0"_s;
        QTest::newRow("empty text reads as 0") << QVariant(QString()) << 0 << u"0"_s;
        // A bool or a list gives empty text, like no value at all, not the 0 that unreadable text
        // gives.
        QTest::newRow("a boolean is not a number") << QVariant(true) << 0 << QString();
        QTest::newRow("a list is not a number") << QVariant(QStringList{u"1"_s}) << 0 << QString();
    }

    void formatNumber()
    {
        QFETCH(QVariant, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(::formatNumber(value, decimals), expected);
    }

    void formatNumberOfNonFiniteValues()
    {
        QCOMPARE(::formatNumber(std::numeric_limits<double>::quiet_NaN()), u"NaN"_s);
        // Infinity ignores the 2 decimals and prints as the symbol alone.
        QCOMPARE(::formatNumber(std::numeric_limits<double>::infinity(), 2), u"∞"_s);
        QCOMPARE(::formatNumber(-std::numeric_limits<double>::infinity()), u"-∞"_s);
    }

    void standardDecimalParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");

        // Accepts an optional sign, digits with at most one point and at least one digit, and an
        // optional exponent with digits. Everything else gives no value: blanks, words for
        // infinity or NaN, hex, a decimal comma and non-Latin digits.
        QTest::newRow("integer") << u"42"_s << true << 42.0;
        QTest::newRow("signs") << u"-12"_s << true << -12.0;
        QTest::newRow("plus") << u"+3.5"_s << true << 3.5;
        QTest::newRow("leading point") << u".5"_s << true << 0.5;
        QTest::newRow("trailing point") << u"5."_s << true << 5.0;
        QTest::newRow("exponent") << u"1e3"_s << true << 1000.0;
        QTest::newRow("signed exponent") << u"-.5E+2"_s << true << -50.0;
        // Underflow is accepted as 0, while overflow at 1e400 is refused.
        QTest::newRow("underflow reads as zero") << u"1e-400"_s << true << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("lone point") << u"."_s << false << 0.0;
        QTest::newRow("lone sign") << u"-"_s << false << 0.0;
        QTest::newRow("exponent without digits") << u"1e"_s << false << 0.0;
        QTest::newRow("exponent sign without digits") << u"1e+"_s << false << 0.0;
        QTest::newRow("exponent without mantissa") << u"e5"_s << false << 0.0;
        QTest::newRow("leading blank") << u" 1"_s << false << 0.0;
        QTest::newRow("trailing blank") << u"1 "_s << false << 0.0;
        QTest::newRow("inf") << u"inf"_s << false << 0.0;
        QTest::newRow("Infinity") << u"Infinity"_s << false << 0.0;
        QTest::newRow("nan") << u"nan"_s << false << 0.0;
        QTest::newRow("hex") << u"0x10"_s << false << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("decimal comma") << u"1,5"_s << false << 0.0;
        QTest::newRow("double sign") << u"--1"_s << false << 0.0;
        QTest::newRow("Persian digits") << u"۱۲"_s << false << 0.0;
        QTest::newRow("overflow") << u"1e400"_s << false << 0.0;
    }

    void standardDecimalParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const std::optional<double> parsed = parseStandardDecimal(text);
        QCOMPARE(parsed.has_value(), accepted);
        // A rejected row's value column is never compared, so its 0.0 carries no meaning.
        if (accepted)
            QCOMPARE(*parsed, value);
    }
};

QTEST_GUILESS_MAIN(TestNumberEntry)
#include "tst_number_entry.moc"
