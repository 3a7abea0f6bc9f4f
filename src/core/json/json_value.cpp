/*
 * Numbers are classified from their text when parsed, converted to integers and doubles on demand,
 * and written back either from stored text or in a canonical form. JsonValue keeps one variant
 * whose alternative order mirrors the Type enum, with arrays, objects and unusual numbers held
 * behind shared pointers to const data. write walks that variant recursively to produce compact
 * JSON, and textForm and operator== build on the same classification. JsonObject is a vector of
 * key/value pairs searched linearly through sameKey.
 */
#include "core/json/json_value.h"

#include <algorithm>

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const JsonArray &emptyArray()
{
    // Static empties let toArray and toObject return a reference on a kind mismatch without it
    // dangling.
    static const JsonArray empty;
    return empty;
}

const JsonObject &emptyObject()
{
    static const JsonObject empty;
    return empty;
}

// The shortest round-trip form of a finite real, written into `buffer` (64 bytes); answers its
// length. A real keeps a visible fraction so that 5.0 is not mistaken for the integer 5.
qsizetype writeShortestReal(double value, char *buffer)
{
    // Only 62 of the 64 bytes go to to_chars, leaving room for the two bytes of ".0". For example,
    // 5.0 becomes "5" and then "5.0", while 0.5 or 1e+22 already hold a '.' or 'e' and are left
    // alone.
    char *end = std::to_chars(buffer, buffer + 62, value).ptr;
    if (std::none_of(buffer, end, [](char c) { return c == '.' || c == 'e'; })) {
        *end++ = '.';
        *end++ = '0';
    }
    return end - buffer;
}

QString shortestReal(double value)
{
    // textForm shows a non-finite real with these words; write emits null for it instead and never
    // calls this.
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN")
                                 : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    char buffer[64];
    return QString::fromLatin1(buffer, writeShortestReal(value, buffer));
}

// Whether a JSON number that a double cannot hold is too large (rather than too small): the
// power of ten of its first significant digit is not negative.
bool beyondDoubleRange(const char *begin, const char *end)
{
    const char *p = begin + (*begin == '-' ? 1 : 0);
    long long position = 0; // power of ten of the first significant digit, before the exponent
    bool significant = false;
    long long digitsBeforePoint = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (significant || *p != '0') {
            significant = true;
            ++digitsBeforePoint;
        }
    }
    // For "123.4e-330" the first significant digit sits at position 2 and the exponent brings it
    // to -328, so the value is too small. For "1e400" it is 0 + 400, which is too large.
    if (significant) {
        position = digitsBeforePoint - 1;
    } else if (p != end && *p == '.') {
        long long zeros = 0;
        for (++p; p != end && *p == '0'; ++p)
            ++zeros;
        if (p == end || *p < '0' || *p > '9')
            return false; // all zeros
        // For "0.0001e-400" three zeros follow the point, so the first significant digit sits at
        // -4, and with the exponent at -404.
        position = -zeros - 1;
    }
    while (p != end && *p != 'e' && *p != 'E')
        ++p;
    long long exponent = 0;
    if (p != end) {
        ++p;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        for (; p != end; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000000LL); // saturates
        if (negative)
            exponent = -exponent;
    }
    return position + exponent >= 0;
}

// The nearest double of a valid JSON number. from_chars is exact where RapidJSON 1.1.0's own
// conversion is not (it reads "0e308" as 1.9e289 and fails an assertion on
// "218446746073348623157e308"); out of range it leaves the value to the caller.
double nearestDouble(const char *begin, const char *end)
{
    double value = 0.0;
    // On result_out_of_range from_chars leaves value unmodified and reports overflow and underflow
    // alike, so beyondDoubleRange decides between an infinity and a signed zero.
    if (std::from_chars(begin, end, value).ec == std::errc::result_out_of_range) {
        const bool negative = *begin == '-';
        if (beyondDoubleRange(begin, end))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0; // too small to tell from zero
    }
    return value;
}

// Truncated towards zero; casting an out-of-range double is undefined, so it is clamped first.
qint64 truncatedInteger(double value)
{
    // The first literal rounds to 2^63, so 1e19 clamps to the maximum; -2^63 is exact and maps to
    // the minimum; -2.7 truncates to -2.
    const double d = std::trunc(value);
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
}

void appendQuoted(QByteArray &out, const QString &text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

JsonValue::JsonValue(JsonArray value) : _data(std::make_shared<const JsonArray>(std::move(value))) { }

JsonValue::JsonValue(JsonObject value) : _data(std::make_shared<const JsonObject>(std::move(value))) { }

JsonValue JsonValue::fromNumberText(QByteArrayView text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    // A number counts as an integer by spelling alone: 10.0 and 1e1 are reals even though their
    // values are whole.
    const bool integer = std::none_of(begin, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    if (integer) {
        qint64 value = 0;
        // A 64-bit overflow such as 18446744073709551616 makes from_chars fail, so the text falls
        // through and is kept as a written integer beside its nearest double.
        const auto [next, error] = std::from_chars(begin, end, value);
        // "-0" is the one integer in range whose decimal form is not its text.
        if (error == std::errc() && next == end && !(value == 0 && *begin == '-'))
            return JsonValue(value);
    }
    const double value = nearestDouble(begin, end);
    // A real is stored as a bare double only when its shortest form reproduces the text exactly:
    // "1.5" qualifies, while "1.50" and "1e3" do not and keep their text.
    if (!integer && std::isfinite(value)) {
        char buffer[64];
        if (QByteArrayView(buffer, writeShortestReal(value, buffer)) == text)
            return JsonValue(value);
    }
    JsonValue number;
    // Integers that did not fit, reals whose text differs from the canonical form, and numbers
    // beyond a double's range all end here, with the nearest double (possibly infinite) kept for
    // arithmetic.
    number._data = std::make_shared<const WrittenNumber>(WrittenNumber{text.toByteArray(), value, integer});
    return number;
}

JsonValue::Type JsonValue::type() const
{
    if (const WrittenNumber *written = writtenNumber())
        return written->integer ? Type::Integer : Type::Real;
    // The cast relies on the variant listing monostate, bool, qint64, double, QString, array and
    // object in the same order as the Type enumerators; the written-number alternative comes last
    // and is mapped above.
    return Type(_data.index());
}

const JsonValue::WrittenNumber *JsonValue::writtenNumber() const
{
    const auto *written = std::get_if<std::shared_ptr<const WrittenNumber>>(&_data);
    return written ? written->get() : nullptr;
}

bool JsonValue::toBool() const
{
    return isBool() && std::get<bool>(_data);
}

qint64 JsonValue::toInteger() const
{
    if (const qint64 *integer = std::get_if<qint64>(&_data))
        return *integer;
    // Written integers beyond 64 bits and reals go through their double, so 18446744073709551616
    // saturates to the qint64 maximum.
    return isNumber() ? truncatedInteger(toDouble()) : 0;
}

double JsonValue::toDouble() const
{
    if (const double *real = std::get_if<double>(&_data))
        return *real;
    if (const qint64 *integer = std::get_if<qint64>(&_data))
        return double(*integer);
    if (const WrittenNumber *written = writtenNumber())
        return written->value;
    return 0.0;
}

bool JsonValue::fitsDouble() const
{
    return isNumber() && std::isfinite(toDouble());
}

QString JsonValue::toString() const
{
    return isString() ? std::get<QString>(_data) : QString();
}

const JsonArray &JsonValue::toArray() const
{
    return isArray() ? *std::get<std::shared_ptr<const JsonArray>>(_data) : emptyArray();
}

const JsonObject &JsonValue::toObject() const
{
    return isObject() ? *std::get<std::shared_ptr<const JsonObject>>(_data) : emptyObject();
}

QString JsonValue::textForm() const
{
    switch (type()) {
    case Type::Null: return QStringLiteral("null");
    case Type::Bool: return toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Integer:
    case Type::Real:
        if (const WrittenNumber *written = writtenNumber())
            return QString::fromLatin1(written->text);
        return isInteger() ? QString::number(toInteger()) : shortestReal(toDouble());
    // A string is given without quotes or escapes, unlike toJson.
    case Type::String: return toString();
    case Type::Array:
    case Type::Object: return QString::fromUtf8(toJson());
    }
    return {};
}

void JsonValue::write(QByteArray &out, const JsonValue &value)
{
    switch (value.type()) {
    case JsonValue::Type::Null: out += "null"; break;
    case JsonValue::Type::Bool: out += value.toBool() ? "true" : "false"; break;
    case JsonValue::Type::Integer:
    case JsonValue::Type::Real:
        if (const WrittenNumber *written = value.writtenNumber())
            out += written->text;
        else if (value.isInteger())
            out += QByteArray::number(value.toInteger());
        else if (std::isfinite(value.toDouble()))
            out += shortestReal(value.toDouble()).toLatin1();
        else
            out += "null"; // JSON has no spelling for these
        break;
    case JsonValue::Type::String: appendQuoted(out, value.toString()); break;
    case JsonValue::Type::Array: {
        out += '[';
        bool first = true;
        for (const JsonValue &element : value.toArray()) {
            if (!first)
                out += ',';
            first = false;
            write(out, element);
        }
        out += ']';
        break;
    }
    case JsonValue::Type::Object: {
        out += '{';
        bool first = true;
        for (const auto &[key, member] : value.toObject()) {
            if (!first)
                out += ',';
            first = false;
            appendQuoted(out, key);
            out += ':';
            write(out, member);
        }
        out += '}';
        break;
    }
    }
}

QByteArray JsonValue::toJson() const
{
    QByteArray out;
    write(out, *this);
    return out;
}

const char *JsonValue::typeName(Type type)
{
    switch (type) {
    case Type::Null: return "null";
    case Type::Bool: return "boolean";
    case Type::Integer: return "integer";
    case Type::Real: return "real number";
    case Type::String: return "text";
    case Type::Array: return "list";
    case Type::Object: return "object";
    }
    return "unknown";
}

bool operator==(const JsonValue &a, const JsonValue &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    // Arrays and objects are compared by content; comparing _data would only compare the shared
    // pointers.
    case JsonValue::Type::Array: return a.toArray() == b.toArray();
    case JsonValue::Type::Object: return a.toObject() == b.toObject();
    case JsonValue::Type::Integer:
    case JsonValue::Type::Real: {
        // A number equals another written the same way: -0 is not 0, nor 1e3 1000.0.
        const JsonValue::WrittenNumber *writtenA = a.writtenNumber();
        const JsonValue::WrittenNumber *writtenB = b.writtenNumber();
        if (writtenA || writtenB)
            return writtenA && writtenB && writtenA->text == writtenB->text;
        // Both are plain numbers of the same alternative here, since the types already matched; 5
        // and 5.0 differ by type and never reach this line.
        return a._data == b._data;
    }
    default: return a._data == b._data;
    }
}

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Two keys are the same when their lower-case forms are, the rule caseInsensitiveCopy merges
// keys by. Qt's case-insensitive comparison folds case instead, which differs for a few letters
// (final sigma, Cherokee, ...): a key the copy kept apart could then not be found again.
bool sameKey(QStringView a, QStringView b)
{
    // For ASCII both rules agree, so Qt's comparison avoids building two lower-cased copies.
    if (isAscii(a) && isAscii(b))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    return a.toString().toLower() == b.toString().toLower();
}

} // namespace

JsonObject::JsonObject(std::initializer_list<Member> members) : _members(members) { }

const JsonValue *JsonObject::find(QStringView key) const
{
    // The scan stops at the first match, so with duplicate keys only the earliest is found.
    for (const auto &member : _members) {
        if (sameKey(member.first, key))
            return &member.second;
    }
    return nullptr;
}

JsonValue JsonObject::value(QStringView key) const
{
    const JsonValue *found = find(key);
    return found ? *found : JsonValue();
}

void JsonObject::append(QString key, JsonValue value)
{
    _members.emplace_back(std::move(key), std::move(value));
}

void JsonObject::insert(QString key, JsonValue value)
{
    // Only the first matching member is replaced; any later duplicates stay as they are.
    for (auto &member : _members) {
        if (sameKey(member.first, key)) {
            member.second = std::move(value);
            return;
        }
    }
    append(std::move(key), std::move(value));
}

QStringList JsonObject::keys() const
{
    QStringList result;
    result.reserve(size());
    for (const auto &member : _members)
        result.append(member.first);
    return result;
}
