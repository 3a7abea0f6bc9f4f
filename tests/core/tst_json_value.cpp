#include "core/json/case_insensitive_copy.h"
#include "core/json/json_value.h"

#include <QTest>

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

    void numbersKeepTheirForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << QByteArray("5") << int(JsonValue::Type::Integer) << 5.0 << "5";
        QTest::newRow("real with zero fraction") << QByteArray("5.0") << int(JsonValue::Type::Real) << 5.0 << "5.0";
        QTest::newRow("real") << QByteArray("0.1") << int(JsonValue::Type::Real) << 0.1 << "0.1";
        QTest::newRow("negative") << QByteArray("-42") << int(JsonValue::Type::Integer) << -42.0 << "-42";
        QTest::newRow("exponent") << QByteArray("1e3") << int(JsonValue::Type::Real) << 1000.0 << "1000.0";
        QTest::newRow("beyond int64") << QByteArray("18446744073709551615") << int(JsonValue::Type::Real)
                                      << 18446744073709551615.0 << "18446744073709551616.0";
        QTest::newRow("int64 max") << QByteArray("9223372036854775807") << int(JsonValue::Type::Integer)
                                   << 9223372036854775807.0 << "9223372036854775807";
        QTest::newRow("below int64") << QByteArray("-9223372036854775809") << int(JsonValue::Type::Real)
                                     << -9223372036854775808.0 << "-9223372036854775808.0";
        // Read exactly (RapidJSON's own conversion gave 1.9e289 for the first).
        QTest::newRow("zero with a large exponent") << QByteArray("0e308") << int(JsonValue::Type::Real) << 0.0 << "0.0";
        QTest::newRow("many digits") << QByteArray("0.299999999999999988897769753748434595763683319091796875")
                                     << int(JsonValue::Type::Real) << 0.3 << "0.3";
        QTest::newRow("too small to tell from zero") << QByteArray("5e-400") << int(JsonValue::Type::Real) << 0.0 << "0.0";
    }
    void numbersKeepTheirForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, type);
        QFETCH(double, asDouble);
        QFETCH(QString, text);
        const auto value = parseJson(json);
        QVERIFY(value);
        QCOMPARE(int(value->type()), type);
        QCOMPARE(value->toDouble(), asDouble);
        QCOMPARE(value->textForm(), text);
    }

    void truncatesRealsToIntegersSafely_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("positive") << QByteArray("3.9") << qint64(3);
        QTest::newRow("negative") << QByteArray("-3.9") << qint64(-3);
        QTest::newRow("huge") << QByteArray("1e300") << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative") << QByteArray("-1e300") << std::numeric_limits<qint64>::min();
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
        // Beyond a double's range: not an infinity that would be shown as a price.
        QTest::newRow("number too big") << QByteArray("[3e308]");
        QTest::newRow("number too big, long mantissa") << QByteArray("[218446746073348623157e308]");
        QTest::newRow("number too big, negative") << QByteArray("{\"price\":-1e400}");
    }
    void rejectsMalformedInput()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!parseJson(json, &error));
        QVERIFY(!error.isEmpty());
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
