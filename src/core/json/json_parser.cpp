#include "core/json/json_value.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// A string's text exactly as sent. QString::fromUtf8 drops a byte-order mark at the start of its
// input, which here is the start of one string value, not of the document: a value beginning with
// U+FEFF (once or several times) would lose the first. Only such values take the slower decoder
// told to keep it.
QString textOf(const char *str, rapidjson::SizeType length)
{
    const QByteArrayView bytes(str, qsizetype(length));
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// Answers nest deeper than this only when they are hostile; refusing them keeps every later
// recursive walk (copy, compare, print) within a small stack.
constexpr int maxDepth = 256;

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
    if (significant) {
        position = digitsBeforePoint - 1;
    } else if (p != end && *p == '.') {
        long long zeros = 0;
        for (++p; p != end && *p == '0'; ++p)
            ++zeros;
        if (p == end || *p < '0' || *p > '9')
            return false; // all zeros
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

// Builds JsonValue directly from RapidJSON's SAX events: no intermediate DOM, and object members
// stay in the order they were read. Values and keys wait on two stacks until their object or list
// ends; RapidJSON then says how many members it had, so each container is allocated once, at its
// final size. Keys repeat from row to row, so each distinct key text is converted once and shared.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder>
{
public:
    bool Null() { return add(JsonValue()); }
    bool Bool(bool b) { return add(JsonValue(b)); }
    // Numbers arrive as their text (kParseNumbersAsStringsFlag) and are converted here.
    // RapidJSON 1.1.0's own conversion reads "0e308" as 1.9e289, lets "3e308" through as an
    // infinity and fails an assertion on "218446746073348623157e308"; from_chars is exact.
    bool RawNumber(const char *str, rapidjson::SizeType length, bool)
    {
        const char *end = str + length;
        const bool integer = std::none_of(str, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
        if (integer) {
            qint64 value = 0;
            if (const auto [next, error] = std::from_chars(str, end, value); error == std::errc() && next == end)
                return add(JsonValue(value));
            // Beyond the signed range an integer can only be kept approximately, as a real.
        }
        double value = 0.0;
        const auto [next, error] = std::from_chars(str, end, value);
        if (error == std::errc::result_out_of_range && !beyondDoubleRange(str, end)) {
            value = *str == '-' ? -0.0 : 0.0; // too small to tell from zero
        } else if (error != std::errc() || next != end) {
            _outOfRange = true;
            return false;
        }
        return add(JsonValue(value));
    }
    bool String(const char *str, rapidjson::SizeType length, bool)
    {
        return add(JsonValue(textOf(str, length)));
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
        QString text = textOf(str, length);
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
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag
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
