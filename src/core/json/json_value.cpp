#include "core/json/json_value.h"

#include <algorithm>

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const JsonArray &emptyArray()
{
    static const JsonArray empty;
    return empty;
}

const JsonObject &emptyObject()
{
    static const JsonObject empty;
    return empty;
}

QString shortestReal(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN")
                                 : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // A real keeps a visible fraction so that 5.0 is not mistaken for the integer 5.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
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

void writeJson(QByteArray &out, const JsonValue &value)
{
    switch (value.type()) {
    case JsonValue::Type::Null: out += "null"; break;
    case JsonValue::Type::Bool: out += value.toBool() ? "true" : "false"; break;
    case JsonValue::Type::Integer: out += QByteArray::number(value.toInteger()); break;
    case JsonValue::Type::Real:
        if (std::isfinite(value.toDouble()))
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
            writeJson(out, element);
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
            writeJson(out, member);
        }
        out += '}';
        break;
    }
    }
}

} // namespace

JsonValue::JsonValue(JsonArray value) : _data(std::make_shared<const JsonArray>(std::move(value))) { }

JsonValue::JsonValue(JsonObject value) : _data(std::make_shared<const JsonObject>(std::move(value))) { }

bool JsonValue::toBool() const
{
    return isBool() && std::get<bool>(_data);
}

qint64 JsonValue::toInteger() const
{
    if (isInteger())
        return std::get<qint64>(_data);
    if (isReal()) {
        const double d = std::trunc(std::get<double>(_data));
        if (std::isnan(d))
            return 0;
        // Casting an out-of-range double is undefined: clamp first.
        if (d >= 9223372036854775807.0)
            return std::numeric_limits<qint64>::max();
        if (d <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return qint64(d);
    }
    return 0;
}

double JsonValue::toDouble() const
{
    if (isReal())
        return std::get<double>(_data);
    if (isInteger())
        return double(std::get<qint64>(_data));
    return 0.0;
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
    case Type::Integer: return QString::number(toInteger());
    case Type::Real: return shortestReal(toDouble());
    case Type::String: return toString();
    case Type::Array:
    case Type::Object: return QString::fromUtf8(toJson());
    }
    return {};
}

QByteArray JsonValue::toJson() const
{
    QByteArray out;
    writeJson(out, *this);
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
    case JsonValue::Type::Array: return a.toArray() == b.toArray();
    case JsonValue::Type::Object: return a.toObject() == b.toObject();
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
    if (isAscii(a) && isAscii(b))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    return a.toString().toLower() == b.toString().toLower();
}

} // namespace

JsonObject::JsonObject(std::initializer_list<Member> members) : _members(members) { }

const JsonValue *JsonObject::find(QStringView key) const
{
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
