/*
 * Unit tests, run with Qt Test, for the app's JSON records: how each one decodes, writes itself
 * back, copies with changes and builds request queries. They also cover the currency and VAT enum
 * helpers, the EU country list and candle date-time parsing. parseObject turns a fixture into a
 * JsonObject, and with() derives variants of it by replacing, adding or removing one member. Each
 * slot feeds such objects to a record's fromJson and then checks accessors, round-trips through
 * toJson, or expects JsonDecodeError. QTest runs every slot ending in _data first, and its rows
 * feed the slot of the same name through QFETCH.
 */
#include "core/enum/currency_convertor_type.h"
#include "core/enum/vat_type.h"
#include "core/json/json_decode_error.h"
#include "data/model/currencies_board_response.h"
#include "data/model/currency_group_map.h"
#include "data/model/currency_model.h"
#include "data/model/letter_response.h"
#include "data/model/pref_lang_response.h"
#include "data/model/time_series_request.h"
#include "data/model/time_series_response.h"
#include "data/model/tools/bin_response.h"
#include "data/model/tools/eu_country.h"
#include "data/model/tools/iban_response.h"
#include "data/model/tools/swift_request.h"
#include "data/model/tools/swift_response.h"
#include "data/model/tools/vat_request.h"
#include "data/model/tools/vat_response.h"

#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

using Query = QList<std::pair<QString, QString>>;
// These declarations let QTest::addColumn and QFETCH carry these types in data tables. The Query
// alias above is needed because a template argument list with a comma cannot be passed straight to
// the macro.
Q_DECLARE_METATYPE(JsonValue)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(Query)

namespace {

// qFatal ends the whole run instead of failing one test, because a fixture that is not an object
// makes every later check in that slot meaningless.
JsonObject parseObject(const QByteArray &json)
{
    // A value that does not parse and one that parses but is not an object both end in qFatal.
    const std::optional<JsonValue> value = parseJson(json);
    if (!value || !value->isObject())
        qFatal("test fixture is not a JSON object: %s", json.constData());
    return value->toObject();
}

// The CurrencyModel fixture. It mixes an integer price (620000) with real numbers (619500.5) so
// the tests can check that each number keeps its form. cashGroupId is a JSON number here.
const QByteArray rate = R"({"title":"Dollar","symbol":"USD","price":620000,"current":619500.5,"buyPrice":618000,
    "sellPrice":622000.25,"isRegister":true,"cashGroupId":3,"subCash":false,"exFee":0})";

// The board-row fixture. Unlike the rate fixture, cashGroupId is text ("7"). The single remittance
// omits buyPrice, so the tests can check that an absent nested field decodes as empty.
const QByteArray boardRow = R"({"title":"Euro","symbol":"EUR","image":"img/eur.png","order":2,
    "price":700000,"buyPrice":699000.5,"sellPrice":701000,"isRegister":true,"cashGroupId":"7",
    "cashs":[{"title":"Cash","symbol":"EUR","price":1.5,"buyPrice":1,"sellPrice":2,"exFee":0.1}],
    "remittances":[{"title":"Wire","symbol":"EUR","price":3}]})";

// Replaces (or, with an invalid value, removes) one member of a fixture.
JsonObject with(const QByteArray &fixture, const QString &key, const std::optional<JsonValue> &value)
{
    // Members are copied in fixture order, so a replaced value stays in its original place. The
    // raw-text check in numbersKeepTheirDigitsThroughTheRecords relies on this.
    JsonObject result;
    bool replaced = false;
    // Every member except the one named by key is copied unchanged.
    for (const auto &[k, v] : parseObject(fixture)) {
        if (k == key) {
            replaced = true;
            // With no value, the member is dropped. For example, with(rate, "exFee", std::nullopt)
            // gives the fixture without exFee.
            if (value)
                result.append(k, *value);
        } else {
            result.append(k, v);
        }
    }
    // A key not in the fixture is added at the end. If the key is absent and no value is given,
    // the fixture comes back unchanged.
    if (!replaced && value)
        result.append(key, *value);
    return result;
}

} // namespace

// Each private slot is one test case. A slot whose name ends in _data only declares columns and
// rows for its partner slot.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // An integer JSON number must stay integer and a real must stay real. Because of that, toJson
    // reproduces the fixture exactly, with the same keys in the same order.
    void currencyModelKeepsTheNumberForm()
    {
        const CurrencyModel model = CurrencyModel::fromJson(parseObject(rate));
        QCOMPARE(model.title(), u"Dollar"_s);
        QVERIFY(model.price().isInteger());
        QCOMPARE(model.price().toInteger(), 620000);
        QVERIFY(model.current().isReal());
        QCOMPARE(model.current().toDouble(), 619500.5);
        QCOMPARE(model.cashGroupId(), 3);
        QVERIFY(model.isRegister());
        QVERIFY(!model.subCash());
        // The same keys come back, in the same order and form.
        QCOMPARE(model.toJson(), JsonValue(parseObject(rate)));
    }

    // A number keeps its digits through every record that reads it: the rates write it back as
    // sent, the IBAN's verdict shows it as sent, the VAT rate shows its digits in plain decimal
    // form. One beyond a double's range fails the records that compute with it, with a message,
    // instead of becoming an infinity.
    void numbersKeepTheirDigitsThroughTheRecords_data()
    {
        // An empty vatRate marks the row whose number no decoder that computes with it may accept.
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<QString>("vatRate"); // empty: the VAT answer does not decode
        // Two to the 53rd plus one is the first integer a double cannot hold, so its digits
        // survive only if the text form is kept.
        QTest::newRow("2^53 + 1") << "9007199254740993"_ba << u"9007199254740993"_s;
        QTest::newRow("2^64") << "18446744073709551616"_ba << u"18446744073709551616"_s;
        QTest::newRow("beyond 64 bits") << "12345678901234567890"_ba << u"12345678901234567890"_s;
        // The IBAN verdict keeps "-0" as sent, while the VAT text shows "0".
        QTest::newRow("negative zero") << "-0"_ba << u"0"_s;
        // The exponent form must come out as plain decimal: 2.550e1 becomes 25.5, with the
        // trailing zero dropped.
        QTest::newRow("exponent") << "2.550e1"_ba << u"25.5"_s;
        // 1e400 exceeds the largest double, so CurrencyModel, the board row and VatResponse must
        // all throw.
        QTest::newRow("1e400") << "1e400"_ba << QString();
    }

    void numbersKeepTheirDigitsThroughTheRecords()
    {
        QFETCH(QByteArray, number);
        QFETCH(QString, vatRate);
        // A bare number is valid JSON but not an object, so parseObject cannot be used. The parsed
        // value is dereferenced directly.
        const JsonValue value = *parseJson(number);
        const QString text = QString::fromLatin1(number);
        const QString beyond = u"\"%1\": number beyond the range of a double"_s;
        // failsWith is true only when decode throws JsonDecodeError with exactly the given
        // message. A decode that does not throw, or throws with a different message, gives false.
        // Any other exception type escapes the slot.
        const auto failsWith = [](const auto &decode, const QString &message) {
            try {
                decode();
            } catch (const JsonDecodeError &error) {
                return error.message() == message;
            }
            return false;
        };

        // This check runs before the branch, so even 1e400 must come back from the IBAN record as
        // its original text.
        QCOMPARE(IbanResponse::fromJson(JsonObject{{u"valid"_s, value}}).valid(), text);

        // The number is placed into copies of both fixtures and into a one-member VAT object.
        const JsonObject rateJson = with(rate, u"price"_s, value);
        const JsonObject rowJson = with(boardRow, u"price"_s, value);
        const JsonObject vatJson{{u"rate"_s, value}};
        // Only the 1e400 row takes this branch, and it returns before the success checks.
        if (vatRate.isEmpty()) {
            QVERIFY(failsWith([&] { (void)CurrencyModel::fromJson(rateJson); }, beyond.arg(u"price"_s)));
            QVERIFY(failsWith([&] { (void)CurrenciesBoardResponse::fromJson(rowJson); }, beyond.arg(u"price"_s)));
            QVERIFY(failsWith([&] { (void)VatResponse::fromJson(vatJson); }, beyond.arg(u"rate"_s)));
            return;
        }
        const CurrencyModel model = CurrencyModel::fromJson(rateJson);
        QCOMPARE(model.price().textForm(), text);
        // The raw serialized text must hold the original digits. The expected comma follows
        // because price keeps its place before "current" in the fixture.
        QVERIFY2(model.toJson().toJson().contains("\"price\":" + number + ","), model.toJson().toJson().constData());
        QCOMPARE(CurrenciesBoardResponse::fromJson(rowJson).price(), value.toDouble());
        const VatResponse vat = VatResponse::fromJson(vatJson);
        QCOMPARE(vat.rateText(), vatRate);
        // Even when rateText reformats the number, toJson must write back a value equal to the
        // parsed input.
        QCOMPARE(vat.toJson().toObject().value(u"rate"), value);
    }

    // Only the case of two keys changes. The decoder must match keys without regard to case and
    // build an equal model.
    void currencyModelReadsKeysInAnyCase()
    {
        QByteArray shouted = rate;
        shouted.replace("\"title\"", "\"TITLE\"").replace("\"buyPrice\"", "\"BuyPrice\"");
        QCOMPARE(CurrencyModel::fromJson(parseObject(shouted)), CurrencyModel::fromJson(parseObject(rate)));
    }

    void currencyModelRejectsMissingAndWrongKinds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<JsonValue>("value");
        QTest::addColumn<bool>("remove");
        // With remove true the key is dropped. With remove false, JsonValue() stays in the object
        // as an explicit null.
        QTest::newRow("title missing") << u"title"_s << JsonValue() << true;
        QTest::newRow("price null") << u"price"_s << JsonValue() << false;
        // Each row breaks one rule: required keys must be present, and values must have the exact
        // JSON kind. Numbers sent as text and booleans sent as numbers are refused.
        QTest::newRow("price as text") << u"price"_s << JsonValue(u"620000"_s) << false;
        QTest::newRow("cashGroupId as text") << u"cashGroupId"_s << JsonValue(u"3"_s) << false;
        QTest::newRow("isRegister as number") << u"isRegister"_s << JsonValue(1) << false;
        QTest::newRow("exFee missing") << u"exFee"_s << JsonValue() << true;
    }

    void currencyModelRejectsMissingAndWrongKinds()
    {
        QFETCH(QString, key);
        QFETCH(JsonValue, value);
        QFETCH(bool, remove);
        // Choosing std::nullopt makes with() delete the key instead of replacing its value.
        const JsonObject json = with(rate, key, remove ? std::nullopt : std::optional<JsonValue>(value));
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)CurrencyModel::fromJson(json));
    }

    void currencyModelTruncatesARealCashGroupId()
    {
        // A real cashGroupId is accepted and cut toward zero, not rounded: 3.9 gives 3.
        QCOMPARE(CurrencyModel::fromJson(with(rate, u"cashGroupId"_s, JsonValue(3.9))).cashGroupId(), 3);
    }

    // cashGroupId decodes as the text "7". The remittance has no buyPrice, so it comes back empty
    // rather than as zero.
    void boardRowDecodes()
    {
        const CurrenciesBoardResponse row = CurrenciesBoardResponse::fromJson(parseObject(boardRow));
        QCOMPARE(row.symbol(), u"EUR"_s);
        QCOMPARE(row.order(), 2);
        QCOMPARE(row.price(), 700000.0);
        QCOMPARE(row.cashGroupId(), u"7"_s);
        QCOMPARE(row.cashs()->size(), 1);
        QCOMPARE(row.cashs()->first().exFee(), 0.1);
        QCOMPARE(row.remittances()->first().price(), 3.0);
        QCOMPARE(row.remittances()->first().buyPrice(), std::nullopt);
        // toJson writes back what it read, absent fields as null; reading that gives the same row.
        QCOMPARE(CurrenciesBoardResponse::fromJson(row.toJson().toObject()), row);
    }

    void boardRowPrice_data()
    {
        QTest::addColumn<JsonValue>("price");
        QTest::addColumn<bool>("decodes");
        // The board-row price takes an integer or a real JSON number, and 1200 and 1200.0 give the
        // same double. Text and booleans are refused, even when the text has the same digits.
        QTest::newRow("integer") << JsonValue(1200) << true;
        QTest::newRow("real") << JsonValue(1200.0) << true;
        QTest::newRow("same digits as text") << JsonValue(u"1200"_s) << false;
        QTest::newRow("boolean") << JsonValue(true) << false;
    }

    void boardRowPrice()
    {
        QFETCH(JsonValue, price);
        QFETCH(bool, decodes);
        const JsonObject json = with(boardRow, u"price"_s, price);
        if (!decodes) {
            QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)CurrenciesBoardResponse::fromJson(json));
            return;
        }
        QCOMPARE(CurrenciesBoardResponse::fromJson(json).price(), 1200.0);
    }

    // An empty array decodes to a present but empty list. A missing key and an explicit null both
    // decode to an absent list.
    void boardRowCashsEmptyVersusAbsent()
    {
        const auto empty = CurrenciesBoardResponse::fromJson(with(boardRow, u"cashs"_s, JsonValue(JsonArray{})));
        QVERIFY(empty.cashs().has_value());
        QVERIFY(empty.cashs()->isEmpty());
        const auto absent = CurrenciesBoardResponse::fromJson(with(boardRow, u"cashs"_s, std::nullopt));
        QVERIFY(!absent.cashs().has_value());
        const auto null = CurrenciesBoardResponse::fromJson(with(boardRow, u"cashs"_s, JsonValue()));
        QVERIFY(!null.cashs().has_value());
    }

    void boardRowRejectsWrongShapes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<JsonValue>("value");
        // cashGroupId must be text in a board row, the reverse of CurrencyModel. A bad shape
        // inside a nested cashs or remittances element still surfaces as an error from the row's
        // fromJson.
        QTest::newRow("cashGroupId as number") << u"cashGroupId"_s << JsonValue(7);
        QTest::newRow("cashs as object") << u"cashs"_s << JsonValue(JsonObject{});
        QTest::newRow("cashs element not an object") << u"cashs"_s << JsonValue(JsonArray{JsonValue(1)});
        QTest::newRow("remittance price as text")
            << u"remittances"_s
            << JsonValue(JsonArray{JsonValue(JsonObject{{u"price"_s, JsonValue(u"3"_s)}})});
        QTest::newRow("order as text") << u"order"_s << JsonValue(u"2"_s);
    }

    void boardRowRejectsWrongShapes()
    {
        QFETCH(QString, key);
        QFETCH(JsonValue, value);
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)CurrenciesBoardResponse::fromJson(with(boardRow, key, value)));
    }

    // Every board-row field is optional. An empty object equals a default row, and its toJson
    // still writes all eleven keys, in this fixed order, with null values.
    void boardRowWithNoKeysIsValid()
    {
        const auto row = CurrenciesBoardResponse::fromJson(JsonObject{});
        QCOMPARE(row, CurrenciesBoardResponse());
        QCOMPARE(row.toJson().toObject().keys(),
                 (QStringList{u"title"_s, u"symbol"_s, u"image"_s, u"order"_s, u"price"_s, u"buyPrice"_s,
                              u"sellPrice"_s, u"isRegister"_s, u"cashGroupId"_s, u"cashs"_s, u"remittances"_s}));
        QVERIFY(row.toJson().toObject().value(u"price").isNull());
    }

    void boardRowCopyWith()
    {
        const CurrenciesBoardResponse row = CurrenciesBoardResponse::fromJson(parseObject(boardRow));
        // copyWith takes designated-initializer options. Members left out keep their current
        // values, so a call with no arguments reproduces the row.
        QCOMPARE(row.copyWith(), row);

        const CurrenciesBoardResponse repriced = row.copyWith({.price = 2.0});
        QCOMPARE(repriced.price(), 2.0);
        // Putting the old price back must give a row equal to the original, which proves the first
        // copy changed nothing but price.
        QCOMPARE(repriced.copyWith({.price = row.price()}), row); // nothing else moved

        const QList<Cashs> cashs{Cashs({.title = u"Other"_s})};
        // An empty list for remittances is a real value, distinct from leaving the option unset.
        // The row gets a present but empty list.
        const auto recashed = row.copyWith({.buyPrice = 1.0, .sellPrice = 3.0, .cashs = cashs, .remittances = QList<Remittances>{}});
        QCOMPARE(recashed.buyPrice(), 1.0);
        QCOMPARE(recashed.sellPrice(), 3.0);
        QCOMPARE(recashed.cashs(), cashs);
        QCOMPARE(recashed.remittances(), QList<Remittances>{});
        QCOMPARE(recashed.title(), row.title());
        QCOMPARE(recashed.order(), row.order());
        QCOMPARE(recashed.cashGroupId(), row.cashGroupId());
    }

    void subRateCopyWith()
    {
        // Cashs and Remittances have the same copyWith behavior: only the named fields change.
        // Remittance fields never set stay empty on both sides of the comparison.
        const Cashs cash({.title = u"Cash"_s, .symbol = u"EUR"_s, .price = 1.0, .buyPrice = 2.0, .sellPrice = 3.0, .exFee = 0.5});
        QCOMPARE(cash.copyWith(), cash);
        const Cashs changed = cash.copyWith({.buyPrice = 20.0});
        QCOMPARE(changed, Cashs({.title = u"Cash"_s, .symbol = u"EUR"_s, .price = 1.0, .buyPrice = 20.0, .sellPrice = 3.0, .exFee = 0.5}));
        const Remittances wire({.price = 4.0});
        QCOMPARE(wire.copyWith({.price = 5.0, .sellPrice = 6.0}), Remittances({.price = 5.0, .sellPrice = 6.0}));
    }

    void groupedRatesKeepKeyOrderAndEmptyGroups()
    {
        // The groups appear out of alphabetical order, so the keys check shows that map keeps the
        // body's order. The empty KELVO group must remain present.
        const QByteArray body = "{\"USD_IST\":[" + rate + "],\"KELVO\":[],\"AED\":[" + rate + "," + rate + "]}";
        const CurrencyGroupMap map = CurrencyGroupMap::fromJson(parseObject(body));
        QCOMPARE(map.keys(), (QStringList{u"USD_IST"_s, u"KELVO"_s, u"AED"_s}));
        QVERIFY(map.contains(u"KELVO"_s));
        QVERIFY(map.value(u"KELVO"_s).isEmpty());
        QCOMPARE(map.value(u"AED"_s).size(), 2);
        // find returns nullptr for a group that is not in the map.
        QCOMPARE(map.find(u"EUR"_s), nullptr);
        QCOMPARE(CurrencyGroupMap::fromJson(map.toJson().toObject()), map);
    }

    void groupedRatesRejectAGroupThatIsNotAList()
    {
        // Each group must be an array, and each element must be an object.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)CurrencyGroupMap::fromJson(parseObject(R"({"USD":{}})")));
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)CurrencyGroupMap::fromJson(parseObject(R"({"USD":[1]})")));
    }

    // fromSymbol matches the symbol codes without regard to case. Plain USD, currency names, IRR
    // and empty text are not codes. The expected column is read only when known is true.
    void fromSymbol_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<CurrencyConvertorType>("expected");
        QTest::newRow("lower case") << u"usd_ist"_s << true << CurrencyConvertorType::Dollar;
        QTest::newRow("mixed case") << u"Usdt"_s << true << CurrencyConvertorType::Tether;
        QTest::newRow("KELVO") << u"KELVO"_s << true << CurrencyConvertorType::Kelvo;
        QTest::newRow("EUR_IST") << u"EUR_IST"_s << true << CurrencyConvertorType::Euro;
        QTest::newRow("AED") << u"aed"_s << true << CurrencyConvertorType::Aed;
        QTest::newRow("plain USD is not a display currency") << u"USD"_s << false << CurrencyConvertorType::Dollar;
        QTest::newRow("name instead of code") << u"dollar"_s << false << CurrencyConvertorType::Dollar;
        QTest::newRow("empty") << QString() << false << CurrencyConvertorType::Dollar;
        QTest::newRow("IRR is not a display currency") << u"irr"_s << false << CurrencyConvertorType::Dollar;
    }

    void fromSymbol()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        QFETCH(CurrencyConvertorType, expected);
        QString error;
        // The error out-parameter stays empty on success. On failure it receives the message
        // checked below.
        const auto type = CurrencyConvertorTypes::fromSymbol(code, &error);
        QCOMPARE(type.has_value(), known);
        if (known) {
            QCOMPARE(*type, expected);
            QVERIFY(error.isEmpty());
        } else {
            // The code as the caller gave it, not upper-cased.
            QCOMPARE(error, u"Invalid currency symbol: "_s + code);
        }
    }

    void currencyConvertorTypeForms()
    {
        using namespace CurrencyConvertorTypes;
        // values() has a fixed order, and the code and name lists below follow it.
        QCOMPARE(values(), (QList<CurrencyConvertorType>{CurrencyConvertorType::Kelvo, CurrencyConvertorType::Euro,
                                                         CurrencyConvertorType::Aed, CurrencyConvertorType::Tether,
                                                         CurrencyConvertorType::Dollar}));
        QStringList codes, names;
        for (const CurrencyConvertorType type : values()) {
            codes.append(symbolCode(type));
            names.append(name(type));
            // Here fromSymbol is called without an error pointer, and each code and name
            // round-trips to its type.
            QCOMPARE(CurrencyConvertorTypes::fromSymbol(symbolCode(type)), type);
            QCOMPARE(fromName(name(type)), type);
        }
        QCOMPARE(codes, (QStringList{u"KELVO"_s, u"EUR_IST"_s, u"AED"_s, u"USDT"_s, u"USD_IST"_s}));
        QCOMPARE(names, (QStringList{u"kelvo"_s, u"euro"_s, u"aed"_s, u"tether"_s, u"dollar"_s}));
        QCOMPARE(debugName(CurrencyConvertorType::Aed), u"CurrencyConvertorType.aed"_s);
        // fromName is case-sensitive, unlike fromSymbol: "Euro" does not match "euro".
        QCOMPARE(fromName(u"Euro"), std::nullopt); // stored names are exact
        QCOMPARE(defaultType, CurrencyConvertorType::Dollar);
    }

    // Wire names are snake_case and display names are title case, both listed in values() order.
    // Every wire name must map back to its type.
    void vatTypeForms()
    {
        using namespace VatTypes;
        QStringList wire, shown;
        for (const VatType type : values()) {
            wire.append(wireName(type));
            shown.append(displayName(type));
            QCOMPARE(fromWireName(wireName(type)), type);
        }
        QCOMPARE(wire, (QStringList{u"standard"_s, u"reduced"_s, u"super_reduced"_s, u"exempted"_s, u"parking"_s,
                                    u"reduced_rate"_s, u"super_reduced_rate"_s, u"not_applicable"_s}));
        QCOMPARE(shown, (QStringList{u"Standard"_s, u"Reduced"_s, u"Super Reduced"_s, u"Exempted"_s, u"Parking"_s,
                                     u"Reduced Rate"_s, u"Super Reduced Rate"_s, u"Not Applicable"_s}));
    }

    void euCountryList()
    {
        const QList<EuCountry> &countries = euCountries();
        // The list must hold 27 entries with distinct two-letter codes. The first, twelfth and
        // last entries are fixed.
        QCOMPARE(countries.size(), 27);
        QCOMPARE(countries.first(), (EuCountry{u"AT"_s, u"Austria"_s}));
        QCOMPARE(countries.last(), (EuCountry{u"SE"_s, u"Sweden"_s}));
        QCOMPARE(countries[11], (EuCountry{u"GR"_s, u"Greece"_s}));
        QSet<QString> codes;
        for (const EuCountry &country : countries) {
            QCOMPARE(country.code.size(), 2);
            codes.insert(country.code);
        }
        QCOMPARE(codes.size(), 27);
    }

    void letterAndPreferredLanguage()
    {
        // Every LetterResponse field is optional, so an empty object gives a default record.
        QCOMPARE(LetterResponse::fromJson(JsonObject{}), LetterResponse());
        const LetterResponse letter = LetterResponse::fromJson(parseObject(
            R"({"id":12.7,"name":"N","description":"D","link":"example.com/x","image":null,"isActive":true,"createdAt":"2024-01-01"})"));
        // A real id is cut to an integer (12.7 gives 12). A null image reads as absent, and
        // createdAt stays text without being parsed.
        QCOMPARE(letter.id(), 12);
        QCOMPARE(letter.image(), std::nullopt);
        QCOMPARE(letter.isActive(), true);
        QCOMPARE(letter.createdAt(), u"2024-01-01"_s);
        // isActive must be a JSON boolean. The text "yes" is refused.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)LetterResponse::fromJson(parseObject(R"({"isActive":"yes"})")));

        // The key "LANG" is read without regard to case, but toJson always writes it as "lang".
        const PrefLangResponse pref = PrefLangResponse::fromJson(parseObject(R"({"LANG":"fa","currency":"EUR_IST"})"));
        QCOMPARE(pref.lang(), u"fa"_s);
        QCOMPARE(pref.currency(), u"EUR_IST"_s);
        QCOMPARE(pref.toJson(), JsonValue(parseObject(R"({"lang":"fa","currency":"EUR_IST"})")));
    }

    void candleDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDate day(2024, 3, 1);
        // Text without a zone reads as local time, whether a T or a blank separates date and time.
        // A date alone means midnight.
        QTest::newRow("local with T") << u"2024-03-01T10:20:30"_s << QDateTime(day, QTime(10, 20, 30), Qt::LocalTime);
        QTest::newRow("local with a blank") << u"2024-03-01 10:00:00"_s << QDateTime(day, QTime(10, 0), Qt::LocalTime);
        QTest::newRow("date only") << u"2024-03-01"_s << QDateTime(day, QTime(0, 0), Qt::LocalTime);
        // Fractional seconds are cut to milliseconds: .123456 gives 123 ms.
        QTest::newRow("milliseconds") << u"2024-03-01T10:00:00.123456"_s
                                      << QDateTime(day, QTime(10, 0, 0, 123), Qt::LocalTime);
        // A Z or an offset gives UTC, with the offset subtracted. For example, 10:00 at +03:30
        // gives 06:30 UTC, and 22:00 at -0300 gives 01:00 UTC on the next day. The offset may be
        // written with or without a colon.
        QTest::newRow("UTC") << u"2024-03-01T10:00:00Z"_s << QDateTime(day, QTime(10, 0), Qt::UTC);
        QTest::newRow("offset converted to UTC") << u"2024-03-01T10:00:00+03:30"_s
                                                 << QDateTime(day, QTime(6, 30), Qt::UTC);
        QTest::newRow("negative offset across midnight") << u"2024-03-01T22:00:00-0300"_s
                                                         << QDateTime(QDate(2024, 3, 2), QTime(1, 0), Qt::UTC);
    }

    void candleDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> parsed = TimeSeriesValues::parseDateTime(text);
        QVERIFY(parsed);
        QCOMPARE(*parsed, expected);
        // QDateTime equality compares instants only, so the time spec is checked separately to
        // tell local time from UTC.
        QCOMPARE(parsed->timeSpec(), expected.timeSpec());
    }

    void candleDateTimeRejects_data()
    {
        QTest::addColumn<QString>("text");
        // Words, out-of-range fields, trailing text after the time and empty input must all give
        // std::nullopt rather than a guess.
        QTest::newRow("words") << u"yesterday"_s;
        QTest::newRow("month 13") << u"2024-13-01T00:00:00"_s;
        QTest::newRow("hour 25") << u"2024-03-01T25:00:00"_s;
        QTest::newRow("trailing junk") << u"2024-03-01T10:00:00 GMT"_s;
        QTest::newRow("empty") << QString();
    }

    void candleDateTimeRejects()
    {
        QFETCH(QString, text);
        QCOMPARE(TimeSeriesValues::parseDateTime(text), std::nullopt);
    }

    void timeSeriesResponse()
    {
        // meta uses snake_case keys. Candle prices may be numbers or text, and "1,08" is read with
        // the comma as the decimal point.
        const TimeSeriesResponse response = TimeSeriesResponse::fromJson(parseObject(R"({
            "meta":{"symbol":"EUR/USD","interval":"1h","currency_base":"Euro","currency_quote":"US Dollar","exchange":"X","type":"Physical Currency"},
            "values":[{"datetime":"2024-03-01 11:00:00","open":"1,08","high":1.09,"low":"1.07","close":1}],
            "status":"ok"})"));
        QCOMPARE(response.meta()->currencyBase(), u"Euro"_s);
        QCOMPARE(response.meta()->currencyQuote(), u"US Dollar"_s);
        QCOMPARE(response.status(), u"ok"_s);
        const TimeSeriesValues candle = response.values()->first();
        QCOMPARE(candle.open(), 1.08);
        QCOMPARE(candle.high(), 1.09);
        QCOMPARE(candle.low(), 1.07);
        QCOMPARE(candle.close(), 1.0);

        // A null meta reads as absent, and keys that are missing leave values and status absent
        // too.
        const TimeSeriesResponse bare = TimeSeriesResponse::fromJson(parseObject(R"({"meta":null})"));
        QVERIFY(!bare.meta() && !bare.values() && !bare.status());
    }

    void candleFailures_data()
    {
        QTest::addColumn<QByteArray>("candle");
        QTest::addColumn<QString>("message");
        // A missing price is reported as the null it reads as. Text holding both a comma and a
        // point is refused. A bad datetime names its key in the message.
        QTest::newRow("open missing") << QByteArray(R"({"datetime":"2024-03-01","high":1,"low":1,"close":1})")
                                      << u"Invalid double value: null"_s;
        QTest::newRow("close with thousands separator")
            << QByteArray(R"({"datetime":"2024-03-01","open":1,"high":1,"low":1,"close":"1,000.5"})")
            << u"Invalid double value: 1,000.5"_s;
        QTest::newRow("datetime unreadable") << QByteArray(R"({"datetime":"soon","open":1,"high":1,"low":1,"close":1})")
                                             << u"\"datetime\": not an ISO-8601 date and time: soon"_s;
    }

    void candleFailures()
    {
        QFETCH(QByteArray, candle);
        QFETCH(QString, message);
        // The slot fails through QFAIL when decoding succeeds. Exception types other than
        // JsonDecodeError escape the slot.
        try {
            (void)TimeSeriesValues::fromJson(parseObject(candle));
            QFAIL("no error raised");
        } catch (const JsonDecodeError &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void ibanValid_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("valid");
        // valid is stored as text. JSON booleans become "true" or "false", text keeps its case,
        // and numbers keep their digits. Missing and null both read as absent.
        QTest::newRow("JSON true") << QByteArray(R"({"valid":true})") << std::optional<QString>(u"true"_s);
        QTest::newRow("text true") << QByteArray(R"({"valid":"true"})") << std::optional<QString>(u"true"_s);
        QTest::newRow("JSON false") << QByteArray(R"({"valid":false})") << std::optional<QString>(u"false"_s);
        QTest::newRow("capitals kept") << QByteArray(R"({"valid":"TRUE"})") << std::optional<QString>(u"TRUE"_s);
        QTest::newRow("number") << QByteArray(R"({"valid":1})") << std::optional<QString>(u"1"_s);
        QTest::newRow("missing") << QByteArray(R"({})") << std::optional<QString>();
        QTest::newRow("null") << QByteArray(R"({"valid":null})") << std::optional<QString>();
    }

    void ibanValid()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, valid);
        QCOMPARE(IbanResponse::fromJson(parseObject(body)).valid(), valid);
    }

    void toolRecordsReadSnakeCaseKeys()
    {
        // Snake_case keys map to camelCase accessors. Long digit strings are sent as text and stay
        // text.
        const IbanResponse iban = IbanResponse::fromJson(parseObject(
            R"({"iban":"DE16200700000532013000","bank_name":"B","account_number":"0532013000","bank_code":"20070000","country":"DE","checksum":"16","bban":"200700000532013000"})"));
        QCOMPARE(iban.bankName(), u"B"_s);
        QCOMPARE(iban.accountNumber(), u"0532013000"_s);
        QCOMPARE(iban.bankCode(), u"20070000"_s);
        QCOMPARE(iban.bban(), u"200700000532013000"_s);

        const BinResponse bin = BinResponse::fromJson(parseObject(R"({"bin":"456","iso_code2":"DE","iso_code3":"DEU"})"));
        QCOMPARE(bin.isoCode2(), u"DE"_s);
        QCOMPARE(bin.isoCode3(), u"DEU"_s);
        // issuer is not in the body, so it reads as absent.
        QCOMPARE(bin.issuer(), std::nullopt);

        const SwiftResponse swift = SwiftResponse::fromJson(parseObject(R"({"country_code":"DE","swift_code":"DEUTDEFF","bank_name":"DB"})"));
        QCOMPARE(swift.countryCode(), u"DE"_s);
        QCOMPARE(swift.swiftCode(), u"DEUTDEFF"_s);
        QCOMPARE(swift.bankName(), u"DB"_s);

        // bin must be text, so a JSON number is refused.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)BinResponse::fromJson(parseObject(R"({"bin":456})")));
    }

    // The rate as the service sent it: a whole rate reads without a fraction, a fractional one
    // with it, never with trailing zeros.
    void vatRate_data()
    {
        QTest::addColumn<JsonValue>("rate");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::addColumn<std::optional<QString>>("text");
        // A whole rate shows no fraction, even when sent as a real. 13.50 is taken from parsed
        // JSON text so that its trailing zero really is in the input, and it shows as 13.5. A null
        // rate leaves both rate and rateText absent.
        QTest::newRow("whole") << JsonValue(21) << std::optional<double>(21) << std::optional<QString>(u"21"_s);
        QTest::newRow("whole, sent as a real") << JsonValue(21.0) << std::optional<double>(21) << std::optional<QString>(u"21"_s);
        QTest::newRow("a half") << JsonValue(5.5) << std::optional<double>(5.5) << std::optional<QString>(u"5.5"_s);
        QTest::newRow("two digits and a half") << JsonValue(25.5) << std::optional<double>(25.5) << std::optional<QString>(u"25.5"_s);
        QTest::newRow("parked rate") << parseObject(R"({"rate":13.50})").value(u"rate") << std::optional<double>(13.5)
                                     << std::optional<QString>(u"13.5"_s);
        QTest::newRow("absent") << JsonValue() << std::optional<double>() << std::optional<QString>();
    }

    void vatRate()
    {
        QFETCH(JsonValue, rate);
        QFETCH(std::optional<double>, expected);
        QFETCH(std::optional<QString>, text);
        const VatResponse record = VatResponse::fromJson(JsonObject{{u"rate"_s, rate}});
        QCOMPARE(record.rate(), expected);
        QCOMPARE(record.rateText(), text);
    }

    void vatRateAsTextFails()
    {
        // A rate sent as text is refused, even though its digits are valid.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)VatResponse::fromJson(parseObject(R"({"rate":"21"})")));
    }

    void requestQueries_data()
    {
        QTest::addColumn<Query>("query");
        QTest::addColumn<Query>("expected");
        // toQuery emits only the fields that are set, always in the field order swift, bank, city,
        // country. With none set it emits an empty query.
        QTest::newRow("SWIFT city only") << SwiftRequest({.city = u"Berlin"_s}).toQuery()
                                         << Query{{u"city"_s, u"Berlin"_s}};
        QTest::newRow("SWIFT code and country keep their order")
            << SwiftRequest({.swift = u"DEUTDEFF"_s, .country = u"DE"_s}).toQuery()
            << Query{{u"swift"_s, u"DEUTDEFF"_s}, {u"country"_s, u"DE"_s}};
        QTest::newRow("SWIFT all four")
            << SwiftRequest({.swift = u"S"_s, .bank = u"B"_s, .city = u"C"_s, .country = u"DE"_s}).toQuery()
            << Query{{u"swift"_s, u"S"_s}, {u"bank"_s, u"B"_s}, {u"city"_s, u"C"_s}, {u"country"_s, u"DE"_s}};
        QTest::newRow("SWIFT none") << SwiftRequest().toQuery() << Query{};
        QTest::newRow("VAT country only") << VatRequest({.country = u"AT"_s}).toQuery()
                                          << Query{{u"country"_s, u"AT"_s}};
        // VAT keys use snake_case, and the type goes out as its wire name. The dates pass through
        // as given, even when minDate is later than maxDate.
        QTest::newRow("VAT all four")
            << VatRequest({.country = u"DE"_s, .type = VatTypes::wireName(VatType::ReducedRate),
                           .minDate = u"2024-03-01"_s, .maxDate = u"2024-01-01"_s})
                   .toQuery()
            << Query{{u"country"_s, u"DE"_s}, {u"type"_s, u"reduced_rate"_s}, {u"min_date"_s, u"2024-03-01"_s},
                     {u"max_date"_s, u"2024-01-01"_s}};
        QTest::newRow("time series")
            << TimeSeriesRequest({.symbol = u"AED/USD"_s, .interval = u"1h"_s, .range = u"25"_s}).toQuery()
            << Query{{u"symbol"_s, u"AED/USD"_s}, {u"interval"_s, u"1h"_s}, {u"range"_s, u"25"_s}};
    }

    void requestQueries()
    {
        QFETCH(Query, query);
        QFETCH(Query, expected);
        QCOMPARE(query, expected);
    }

    // toJson, unlike toQuery, writes all three keys and gives unset ones a null value.
    void timeSeriesRequestWritesMissingValuesAsNull()
    {
        const JsonValue json = TimeSeriesRequest({.symbol = u"EUR/USD"_s}).toJson();
        QCOMPARE(json.toObject().keys(), (QStringList{u"symbol"_s, u"interval"_s, u"range"_s}));
        QVERIFY(json.toObject().value(u"range").isNull());
    }
};

// The GUI-less main creates a core application and runs every slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
