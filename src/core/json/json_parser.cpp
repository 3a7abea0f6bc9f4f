#include "core/json/json_value.h"

#include <QHash>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cmath>
#include <vector>

namespace {

// Answers nest deeper than this only when they are hostile; refusing them keeps every later
// recursive walk (copy, compare, print) within a small stack.
constexpr int maxDepth = 256;

// Builds JsonValue directly from RapidJSON's SAX events: no intermediate DOM, and object members
// stay in the order they were read. Values and keys wait on two stacks until their object or list
// ends; RapidJSON then says how many members it had, so each container is allocated once, at its
// final size. Keys repeat from row to row, so each distinct key text is converted once and shared.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder>
{
public:
    bool Null() { return add(JsonValue()); }
    bool Bool(bool b) { return add(JsonValue(b)); }
    bool Int(int i) { return add(JsonValue(qint64(i))); }
    bool Uint(unsigned u) { return add(JsonValue(qint64(u))); }
    bool Int64(int64_t i) { return add(JsonValue(qint64(i))); }
    // Beyond the signed range an integer can only be kept approximately.
    bool Uint64(uint64_t u)
    {
        return u > uint64_t(std::numeric_limits<qint64>::max()) ? add(JsonValue(double(u)))
                                                                 : add(JsonValue(qint64(u)));
    }
    // RapidJSON 1.1.0 with full precision lets some numbers beyond a double's range through as
    // an infinity ("3e308"); refuse them like any other number that cannot be read.
    bool Double(double d)
    {
        if (!std::isfinite(d)) {
            _outOfRange = true;
            return false;
        }
        return add(JsonValue(d));
    }
    bool String(const char *str, rapidjson::SizeType length, bool)
    {
        return add(JsonValue(QString::fromUtf8(str, qsizetype(length))));
    }
    bool StartObject() { return enter(); }
    bool Key(const char *str, rapidjson::SizeType length, bool)
    {
        _keys.push_back(key(str, length));
        return true;
    }
    bool EndObject(rapidjson::SizeType memberCount)
    {
        --_depth;
        const size_t firstValue = _values.size() - memberCount;
        const size_t firstKey = _keys.size() - memberCount;
        JsonObject object;
        object.reserve(qsizetype(memberCount));
        for (size_t i = 0; i < memberCount; ++i)
            object.append(std::move(_keys[firstKey + i]), std::move(_values[firstValue + i]));
        _keys.resize(firstKey);
        _values.resize(firstValue);
        return add(JsonValue(std::move(object)));
    }
    bool StartArray() { return enter(); }
    bool EndArray(rapidjson::SizeType elementCount)
    {
        --_depth;
        const size_t first = _values.size() - elementCount;
        JsonArray array;
        array.reserve(qsizetype(elementCount));
        for (size_t i = first; i < _values.size(); ++i)
            array.append(std::move(_values[i]));
        _values.resize(first);
        return add(JsonValue(std::move(array)));
    }

    [[nodiscard]] JsonValue result() { return _values.empty() ? JsonValue() : std::move(_values.back()); }
    bool tooDeep() const { return _depth >= maxDepth; }
    bool outOfRange() const { return _outOfRange; }

private:
    // Distinct keys remembered at most; a hostile answer with endless new keys only loses the
    // sharing, never memory.
    static constexpr qsizetype maxRememberedKeys = 1024;

    bool enter()
    {
        if (_depth >= maxDepth)
            return false;
        ++_depth;
        return true;
    }

    bool add(JsonValue value)
    {
        _values.push_back(std::move(value));
        return true;
    }

    QString key(const char *str, rapidjson::SizeType length)
    {
        const QByteArray bytes = QByteArray::fromRawData(str, qsizetype(length)); // no copy
        if (const auto found = _keyTexts.constFind(bytes); found != _keyTexts.cend())
            return *found;
        QString text = QString::fromUtf8(str, qsizetype(length));
        if (_keyTexts.size() < maxRememberedKeys)
            _keyTexts.insert(QByteArray(str, qsizetype(length)), text);
        return text;
    }

    std::vector<JsonValue> _values;
    std::vector<QString> _keys;
    QHash<QByteArray, QString> _keyTexts;
    int _depth = 0;
    bool _outOfRange = false;
};

} // namespace

std::optional<JsonValue> parseJson(QByteArrayView utf8, QString *error)
{
    Builder builder;
    rapidjson::Reader reader;
    // A byte-order mark is skipped here rather than by an encoded stream, which would sit between
    // the reader and every byte.
    const qsizetype bom = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    rapidjson::MemoryStream stream(utf8.data() + bom, size_t(utf8.size() - bom));
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag
        | rapidjson::kParseValidateEncodingFlag;
    const rapidjson::ParseResult ok = reader.Parse<flags>(stream, builder);
    if (!ok) {
        if (error) {
            QString reason = QString::fromUtf8(rapidjson::GetParseError_En(ok.Code()));
            if (ok.Code() == rapidjson::kParseErrorTermination && builder.outOfRange())
                reason = QStringLiteral("Number too big to be stored in double.");
            else if (ok.Code() == rapidjson::kParseErrorTermination && builder.tooDeep())
                reason = QStringLiteral("nesting deeper than %1 levels").arg(maxDepth);
            *error = QStringLiteral("%1 at byte %2").arg(reason).arg(ok.Offset() + size_t(bom));
        }
        return std::nullopt;
    }
    return builder.result();
}
