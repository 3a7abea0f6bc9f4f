#include "core/json/json_value.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <vector>

namespace {

// Answers nest deeper than this only when they are hostile; refusing them keeps every later
// recursive walk (copy, compare, print) within a small stack.
constexpr int maxDepth = 256;

// Builds JsonValue directly from RapidJSON's SAX events: no intermediate DOM, and object members
// stay in the order they were read.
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
    bool Double(double d) { return add(JsonValue(d)); }
    bool String(const char *str, rapidjson::SizeType length, bool)
    {
        return add(JsonValue(QString::fromUtf8(str, qsizetype(length))));
    }
    bool StartObject()
    {
        if (int(_stack.size()) >= maxDepth)
            return false;
        _stack.push_back(Frame{true, {}, {}, {}});
        return true;
    }
    bool Key(const char *str, rapidjson::SizeType length, bool)
    {
        _stack.back().pendingKey = QString::fromUtf8(str, qsizetype(length));
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        JsonObject object = std::move(_stack.back().object);
        _stack.pop_back();
        return add(JsonValue(std::move(object)));
    }
    bool StartArray()
    {
        if (int(_stack.size()) >= maxDepth)
            return false;
        _stack.push_back(Frame{false, {}, {}, {}});
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        JsonArray array = std::move(_stack.back().array);
        _stack.pop_back();
        return add(JsonValue(std::move(array)));
    }

    JsonValue result;
    bool tooDeep() const { return int(_stack.size()) >= maxDepth; }

private:
    struct Frame
    {
        bool isObject;
        JsonObject object;
        JsonArray array;
        QString pendingKey;
    };

    bool add(JsonValue value)
    {
        if (_stack.empty()) {
            result = std::move(value);
            return true;
        }
        Frame &top = _stack.back();
        if (top.isObject)
            top.object.append(std::move(top.pendingKey), std::move(value));
        else
            top.array.append(std::move(value));
        return true;
    }

    std::vector<Frame> _stack;
};

} // namespace

std::optional<JsonValue> parseJson(QByteArrayView utf8, QString *error)
{
    Builder builder;
    rapidjson::Reader reader;
    rapidjson::MemoryStream raw(utf8.data(), size_t(utf8.size()));
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(raw);
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag
        | rapidjson::kParseValidateEncodingFlag;
    const rapidjson::ParseResult ok = reader.Parse<flags>(stream, builder);
    if (!ok) {
        if (error) {
            const QString reason = ok.Code() == rapidjson::kParseErrorTermination && builder.tooDeep()
                ? QStringLiteral("nesting deeper than %1 levels").arg(maxDepth)
                : QString::fromUtf8(rapidjson::GetParseError_En(ok.Code()));
            *error = QStringLiteral("%1 at byte %2").arg(reason).arg(ok.Offset());
        }
        return std::nullopt;
    }
    return std::move(builder.result);
}
