#include "core/json/case_insensitive_copy.h"
#include "core/json/json_value.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(JsonValue)

class TestJsonValue : public QObject
{
    Q_OBJECT

private slots:
    void keepsKeyOrderAndDuplicates()
    {
        const auto value = parseJson(R"({"zeta":1,"alpha":2,"Mid":3,"alpha":4})");
        QVERIFY(value && value->isObject());
        QCOMPARE(value->toObject().keys(), (QStringList{"zeta", "alpha", "Mid", "alpha"}));
        // Lookups ignore case and take the first match until a copy settles duplicates.
        QCOMPARE(value->toObject().value(u"MID").toInteger(), 3);
        QCOMPARE(value->toObject().value(u"ALPHA").toInteger(), 2);
    }

    // A number keeps the text it was written with, whatever its size; only arithmetic converts
    // it. Written back it is the same text.
    void numbersKeepTheirText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<bool>("fitsDouble");
        const int integer = int(JsonValue::Type::Integer);
        const int real = int(JsonValue::Type::Real);
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("integer") << QByteArray("5") << integer << 5.0 << true;
        QTest::newRow("real with zero fraction") << QByteArray("5.0") << real << 5.0 << true;
        QTest::newRow("real") << QByteArray("0.1") << real << 0.1 << true;
        QTest::newRow("negative") << QByteArray("-42") << integer << -42.0 << true;
        QTest::newRow("trailing zero") << QByteArray("1.50") << real << 1.5 << true;
        QTest::newRow("exponent") << QByteArray("1e3") << real << 1000.0 << true;
        QTest::newRow("capital exponent") << QByteArray("2.5E-3") << real << 0.0025 << true;
        QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << integer << 9007199254740992.0 << true;
        QTest::newRow("int64 max") << QByteArray("9223372036854775807") << integer << 9223372036854775807.0 << true;
        QTest::newRow("2^64") << QByteArray("18446744073709551616") << integer << 18446744073709551616.0 << true;
        QTest::newRow("beyond 64 bits") << QByteArray("12345678901234567890") << integer << 12345678901234567890.0 << true;
        QTest::newRow("below int64") << QByteArray("-9223372036854775809") << integer << -9223372036854775808.0 << true;
        QTest::newRow("negative zero") << QByteArray("-0") << integer << -0.0 << true;
        // Read exactly (RapidJSON's own conversion gave 1.9e289 for the first).
        QTest::newRow("zero with a large exponent") << QByteArray("0e308") << real << 0.0 << true;
        QTest::newRow("many digits") << QByteArray("0.299999999999999988897769753748434595763683319091796875") << real
                                     << 0.3 << true;
        QTest::newRow("too small to tell from zero") << QByteArray("5e-400") << real << 0.0 << true;
        // Beyond a double's range: kept, never shown as "inf"; arithmetic would get an infinity.
        QTest::newRow("1e400") << QByteArray("1e400") << real << inf << false;
        QTest::newRow("-1e400") << QByteArray("-1e400") << real << -inf << false;
        QTest::newRow("3e308") << QByteArray("3e308") << real << inf << false;
        QTest::newRow("long mantissa beyond a double") << QByteArray("218446746073348623157e308") << real << inf << false;
    }
    void numbersKeepTheirText()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, type);
        QFETCH(double, asDouble);
        QFETCH(bool, fitsDouble);
        const auto value = parseJson(json);
        QVERIFY(value);
        QCOMPARE(int(value->type()), type);
        QCOMPARE(value->toDouble(), asDouble);
        QCOMPARE(std::signbit(value->toDouble()), std::signbit(asDouble));
        QCOMPARE(value->fitsDouble(), fitsDouble);
        QCOMPARE(value->textForm(), QString::fromLatin1(json));
        QCOMPARE(value->toJson(), json);
        QCOMPARE(parseJson("[" + json + "]")->toJson(), "[" + json + "]");
    }

    // Numbers made in code have no written text: an integer in decimal, a real in its shortest
    // form with a visible fraction, and no spelling in JSON for what is not finite.
    void numbersMadeInCode_data()
    {
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("integer") << JsonValue(qint64(-7)) << "-7" << QByteArray("-7");
        QTest::newRow("whole real") << JsonValue(5.0) << "5.0" << QByteArray("5.0");
        QTest::newRow("real") << JsonValue(0.1 + 0.2) << "0.30000000000000004" << QByteArray("0.30000000000000004");
        QTest::newRow("infinity") << JsonValue(std::numeric_limits<double>::infinity()) << "Infinity" << QByteArray("null");
    }
    void numbersMadeInCode()
    {
        QFETCH(JsonValue, value);
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QCOMPARE(value.textForm(), text);
        QCOMPARE(value.toJson(), json);
    }

    // Two numbers are equal when they are written alike: the round trip of an answer compares
    // them, and -0 is not the 0 a record would write back.
    void numbersEqualWhenWrittenAlike_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("-0 twice") << QByteArray("-0") << QByteArray("-0") << true;
        QTest::newRow("1e400 twice") << QByteArray("1e400") << QByteArray("1e400") << true;
        QTest::newRow("-0 and 0") << QByteArray("-0") << QByteArray("0") << false;
        QTest::newRow("1e3 and 1000.0") << QByteArray("1e3") << QByteArray("1000.0") << false;
        QTest::newRow("1.50 and 1.5") << QByteArray("1.50") << QByteArray("1.5") << false;
        QTest::newRow("2^64 and the double next to it") << QByteArray("18446744073709551616")
                                                        << QByteArray("18446744073709551617") << false;
    }
    void numbersEqualWhenWrittenAlike()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(*parseJson(a) == *parseJson(b), equal);
    }

    void truncatesRealsToIntegersSafely_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("positive") << QByteArray("3.9") << qint64(3);
        QTest::newRow("negative") << QByteArray("-3.9") << qint64(-3);
        QTest::newRow("negative zero") << QByteArray("-0") << qint64(0);
        QTest::newRow("huge") << QByteArray("1e300") << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative") << QByteArray("-1e300") << std::numeric_limits<qint64>::min();
        QTest::newRow("2^64") << QByteArray("18446744073709551616") << std::numeric_limits<qint64>::max();
        QTest::newRow("-2^64") << QByteArray("-18446744073709551616") << std::numeric_limits<qint64>::min();
        QTest::newRow("beyond a double") << QByteArray("1e400") << std::numeric_limits<qint64>::max();
    }
    void truncatesRealsToIntegersSafely()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, expected);
        QCOMPARE(parseJson(json)->toInteger(), expected);
    }

    void rejectsMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray(R"({"a":[1,2)");
        QTest::newRow("trailing garbage") << QByteArray("{} x");
        QTest::newRow("nan") << QByteArray("NaN");
        QTest::newRow("invalid utf-8") << QByteArray("\"\xff\xfe\"");
        QTest::newRow("single quotes") << QByteArray("{'a':1}");
        QTest::newRow("too deep") << (QByteArray(100000, '[') + QByteArray(100000, ']'));
        // Read again for the number beyond a double's range, the rest must still be JSON.
        QTest::newRow("two numbers run together after 1e400") << QByteArray("[1e400,1-0e400]");
        QTest::newRow("trailing comma after 1e400") << QByteArray("[1e400,2,]");
    }
    void rejectsMalformedInput()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!parseJson(json, &error));
        QVERIFY(!error.isEmpty());
    }

    // The second reading that keeps a number beyond a double's range reports an error where the
    // original has it.
    void anErrorAfterANumberBeyondADoubleKeepsItsOffset()
    {
        QString error;
        QVERIFY(!parseJson("[1e400,2,]", &error));
        QVERIFY2(error.endsWith(QLatin1String("at byte 9")), qPrintable(error));
    }

    void stringsSurviveARoundTrip()
    {
        const QString text = QStringLiteral("quote \" backslash \\ newline \n tab \t nul %1 persian ۱۲۳ emoji 😀")
                                 .arg(QChar(0));
        const JsonValue value(JsonObject{{QStringLiteral("k"), JsonValue(text)}});
        const auto back = parseJson(value.toJson());
        QVERIFY(back);
        QCOMPARE(back->toObject().value(u"k").toString(), text);
        QCOMPARE(*back, value);
    }

    // A byte-order mark starts the document at most; at the start of a value or a key it is text,
    // however many there are.
    void aLeadingByteOrderMarkInAStringIsKept_data()
    {
        QTest::addColumn<int>("marks");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("four") << 4;
    }
    void aLeadingByteOrderMarkInAStringIsKept()
    {
        QFETCH(int, marks);
        const QString bom(marks, QChar(0xFEFF));
        const JsonValue value(JsonObject{{bom + QStringLiteral("k"), JsonValue(bom + QStringLiteral("text"))},
                                         {QStringLiteral("only"), JsonValue(bom)}});
        const auto back = parseJson(QByteArray("\xEF\xBB\xBF") + value.toJson());
        QVERIFY(back);
        QCOMPARE(*back, value);
    }

    void caseInsensitiveCopyMergesKeysRecursively()
    {
        const auto source = parseJson(R"({"Title":"a","rows":[{"Price":1,"PRICE":2},{"price":3}],
                                          "nested":{"Inner":{"X":1}},"title":"b","list":[1,{"A":1}],"empty":[]})");
        QVERIFY(source);
        const JsonValue copy = caseInsensitiveCopy(*source);
        const JsonObject &object = copy.toObject();
        // The later "title" replaces the value in the earlier place under the earlier key text.
        QCOMPARE(object.keys(), (QStringList{"Title", "rows", "nested", "list", "empty"}));
        QCOMPARE(object.value(u"title").toString(), QStringLiteral("b"));
        QCOMPARE(object.value(u"rows").toArray().at(0).toObject().size(), 1);
        QCOMPARE(object.value(u"rows").toArray().at(0).toObject().value(u"price").toInteger(), 2);
        QCOMPARE(object.value(u"NESTED").toObject().value(u"inner").toObject().value(u"x").toInteger(), 1);
        // A list that does not start with an object is data and stays as it was.
        QCOMPARE(object.value(u"list"), source->toObject().value(u"list"));
    }

    // Lookups and the copy agree on which keys are one key, also where lower-casing and Qt's
    // case folding differ: every key the copy keeps is found again.
    void lookupsMatchKeysByTheirLowerCaseForm()
    {
        const auto source = parseJson(R"({"σ":1,"ς":2,"Σ":3,"K":4,"K":5})");
        QVERIFY(source);
        const JsonObject copy = caseInsensitiveCopy(*source).toObject();
        QCOMPARE(copy.keys(), (QStringList{QStringLiteral("σ"), QStringLiteral("ς"), QStringLiteral("K")}));
        QCOMPARE(copy.value(u"ς").toInteger(), 2);
        QCOMPARE(copy.value(u"Σ").toInteger(), 3);
        QCOMPARE(copy.value(u"k").toInteger(), 5);
    }

    void caseInsensitiveCopyOfATopLevelListCopiesItsRows()
    {
        const auto source = parseJson(R"([{"Symbol":"USD","symbol":"usd"}])");
        const JsonValue copy = caseInsensitiveCopy(*source);
        QCOMPARE(copy.toArray().at(0).toObject().size(), 1);
        QCOMPARE(copy.toArray().at(0).toObject().value(u"SYMBOL").toString(), QStringLiteral("usd"));
    }
};

QTEST_GUILESS_MAIN(TestJsonValue)
#include "tst_json_value.moc"
