#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class JsonObject;
class JsonValue;
using JsonArray = QList<JsonValue>;

// An immutable JSON value as the Finance API sends it. Unlike QJsonValue it keeps an object's
// keys in the order they arrived (the grouped rates are listed in that order), keeps duplicate
// keys until a case-insensitive copy merges them, and keeps a number's integer-or-real form.
// Arrays and objects are shared, so copies are cheap.
class JsonValue
{
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) { }
    JsonValue(bool value) : _data(value) { }
    JsonValue(int value) : _data(qint64(value)) { }
    JsonValue(qint64 value) : _data(value) { }
    JsonValue(double value) : _data(value) { }
    JsonValue(const QString &value) : _data(value) { }
    JsonValue(const char *) = delete; // say QStringLiteral: no silent Latin-1 guess
    JsonValue(JsonArray value);
    JsonValue(JsonObject value);

    [[nodiscard]] Type type() const { return Type(_data.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    [[nodiscard]] bool isInteger() const { return type() == Type::Integer; }
    [[nodiscard]] bool isReal() const { return type() == Type::Real; }
    [[nodiscard]] bool isNumber() const { return isInteger() || isReal(); }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // Accessors answer a neutral value (false, 0, empty) when the kind differs; decoders check
    // the kind first and report a mismatch themselves.
    [[nodiscard]] bool toBool() const;
    [[nodiscard]] qint64 toInteger() const; // a real is truncated towards zero, saturating
    [[nodiscard]] double toDouble() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const JsonArray &toArray() const;
    [[nodiscard]] const JsonObject &toObject() const;

    // The value's text form for messages and reports: a string as it stands, true/false, null,
    // an integer in decimal, a real in its shortest round-trip form ("5.0" for five), and
    // arrays and objects as compact JSON.
    [[nodiscard]] QString textForm() const;
    // Compact JSON text.
    [[nodiscard]] QByteArray toJson() const;

    [[nodiscard]] static const char *typeName(Type type);

    friend bool operator==(const JsonValue &a, const JsonValue &b);

private:
    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<const JsonArray>,
                 std::shared_ptr<const JsonObject>>
        _data;
};

// A JSON object: members in arrival order, looked up by key without regard to case.
class JsonObject
{
public:
    using Member = std::pair<QString, JsonValue>;
    using const_iterator = std::vector<Member>::const_iterator;

    JsonObject() = default;
    JsonObject(std::initializer_list<Member> members);

    // The first member whose key equals `key` ignoring case, or nullptr.
    [[nodiscard]] const JsonValue *find(QStringView key) const;
    // The member's value, or null when absent.
    [[nodiscard]] JsonValue value(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key) != nullptr; }

    // Appends a member; duplicates are kept (see caseInsensitiveCopy).
    void append(QString key, JsonValue value);
    // Replaces the value of the member whose key matches ignoring case, keeping its place and key
    // text, or appends a new member.
    void insert(QString key, JsonValue value);

    [[nodiscard]] qsizetype size() const { return qsizetype(_members.size()); }
    [[nodiscard]] bool isEmpty() const { return _members.empty(); }
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] const_iterator begin() const { return _members.begin(); }
    [[nodiscard]] const_iterator end() const { return _members.end(); }
    void reserve(qsizetype n) { _members.reserve(size_t(n)); }

    friend bool operator==(const JsonObject &a, const JsonObject &b) { return a._members == b._members; }

private:
    std::vector<Member> _members;
};

// Parses UTF-8 JSON text. On failure answers nothing and, when `error` is given, a short
// description with the byte offset.
[[nodiscard]] std::optional<JsonValue> parseJson(QByteArrayView utf8, QString *error = nullptr);
