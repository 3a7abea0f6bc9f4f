/*
 * Turns members of a JsonObject into C++ values, raising JsonDecodeError with the member's key in
 * the message when a value has the wrong kind, a number overflows a double, or a required member
 * is absent. Each optional read first asks present, which treats an explicit null like a missing
 * key, and then checks the kind. Each required read wraps the matching optional read through
 * required. The real and integer reads only convert what optionalNumber or requiredNumber has
 * already accepted.
 */
#include "core/json/json_read.h"

namespace JsonRead {

namespace {

// For a key "price" holding a string, the message reads "price": expected number, found text, with
// the last word coming from JsonValue::typeName.
[[noreturn]] void wrongKind(QStringView key, const char *expected, const JsonValue &found)
{
    throw JsonDecodeError(QStringLiteral("\"%1\": expected %2, found %3")
                              .arg(key, QLatin1String(expected), QLatin1String(JsonValue::typeName(found.type()))));
}

[[noreturn]] void beyondDoubleRange(QStringView key)
{
    throw JsonDecodeError(QStringLiteral("\"%1\": number beyond the range of a double").arg(key));
}

[[noreturn]] void missing(QStringView key)
{
    throw JsonDecodeError(QStringLiteral("\"%1\": required value is missing").arg(key));
}

// The member, or nullptr when it is absent or null.
const JsonValue *present(const JsonObject &object, QStringView key)
{
    // find matches case-insensitively and answers the first matching member, so of duplicate keys
    // only the first is ever read.
    const JsonValue *value = object.find(key);
    return value && !value->isNull() ? value : nullptr;
}

template<typename Read>
auto required(const JsonObject &object, QStringView key, Read read)
{
    // read is one of the optional reads, so it raises any kind or range error before a missing
    // value can be reported.
    auto value = read(object, key);
    if (!value)
        missing(key);
    return *value;
}

} // namespace

// what names the value in the error message, as a key does elsewhere; optionalObjectList passes
// the list's key for each element.
const JsonObject &object(const JsonValue &value, QStringView what)
{
    if (!value.isObject())
        wrongKind(what, "object", value);
    return value.toObject();
}

std::optional<QString> optionalString(const JsonObject &object, QStringView key)
{
    const JsonValue *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        wrongKind(key, "text", *value);
    return value->toString();
}

QString requiredString(const JsonObject &object, QStringView key)
{
    return required(object, key, optionalString);
}

std::optional<bool> optionalBool(const JsonObject &object, QStringView key)
{
    const JsonValue *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isBool())
        wrongKind(key, "boolean", *value);
    return value->toBool();
}

bool requiredBool(const JsonObject &object, QStringView key)
{
    return required(object, key, optionalBool);
}

std::optional<JsonValue> optionalNumber(const JsonObject &object, QStringView key)
{
    const JsonValue *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isNumber())
        wrongKind(key, "number", *value);
    // Every number a record reads is computed with: an infinity would be shown as a price.
    if (!value->fitsDouble())
        beyondDoubleRange(key);
    return *value;
}

JsonValue requiredNumber(const JsonObject &object, QStringView key)
{
    return required(object, key, optionalNumber);
}

std::optional<double> optionalReal(const JsonObject &object, QStringView key)
{
    const auto number = optionalNumber(object, key);
    return number ? std::optional<double>(number->toDouble()) : std::nullopt;
}

double requiredReal(const JsonObject &object, QStringView key)
{
    // A number that passed requiredNumber is finite, so the double here is never an infinity.
    return requiredNumber(object, key).toDouble();
}

std::optional<qint64> optionalInteger(const JsonObject &object, QStringView key)
{
    const auto number = optionalNumber(object, key);
    // 1e400 never reaches toInteger because optionalNumber refuses it; 2.9 gives 2 and -2.9 gives
    // -2.
    return number ? std::optional<qint64>(number->toInteger()) : std::nullopt;
}

qint64 requiredInteger(const JsonObject &object, QStringView key)
{
    return requiredNumber(object, key).toInteger();
}

std::optional<JsonObject> optionalObject(const JsonObject &object, QStringView key)
{
    const JsonValue *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isObject())
        wrongKind(key, "object", *value);
    return value->toObject();
}

std::optional<JsonArray> optionalArray(const JsonObject &object, QStringView key)
{
    const JsonValue *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isArray())
        wrongKind(key, "list", *value);
    return value->toArray();
}

} // namespace JsonRead
