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
// keys until a case-insensitive copy merges them, and keeps a number as it was written: an
// integer that fits 64 bits exactly, any other number with its text beside the double that
// arithmetic uses, so that 12345678901234567890 or 1e400 is shown and written back digit for
// digit. Arrays and objects are shared, so copies are cheap.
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

    // The number that `text` spells; `text` must be a valid JSON number.
    [[nodiscard]] static JsonValue fromNumberText(QByteArrayView text);

    [[nodiscard]] Type type() const;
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
    // A real, or an integer beyond 64 bits, is truncated towards zero, saturating.
    [[nodiscard]] qint64 toInteger() const;
    // The nearest double; a number beyond a double's range gives an infinity (see fitsDouble).
    [[nodiscard]] double toDouble() const;
    // Whether arithmetic can take the number: false for one beyond a double's range, such as
    // 1e400, and for any value that is not a number.
    [[nodiscard]] bool fitsDouble() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const JsonArray &toArray() const;
    [[nodiscard]] const JsonObject &toObject() const;

    // The value's text form for messages and reports: a string as it stands, true/false, null,
    // a number as it was written (made in code: an integer in decimal, a real in its shortest
    // round-trip form, "5.0" for five), and arrays and objects as compact JSON.
    [[nodiscard]] QString textForm() const;
    // Compact JSON text.
    [[nodiscard]] QByteArray toJson() const;

    [[nodiscard]] static const char *typeName(Type type);

    friend bool operator==(const JsonValue &a, const JsonValue &b);

private:
    // A number whose text neither its integer nor its double gives back: "-0", "1.50", "1e3",
    // 18446744073709551616, 1e400. Rare in real answers, so it is kept apart and the usual
    // number costs no text.
    struct WrittenNumber
    {
        QByteArray text;
        double value = 0.0;
        bool integer = false; // written without a fraction or an exponent
    };

    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<const JsonArray>,
                 std::shared_ptr<const JsonObject>, std::shared_ptr<const WrittenNumber>>
        _data;

    [[nodiscard]] const WrittenNumber *writtenNumber() const;
    static void write(QByteArray &out, const JsonValue &value);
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
