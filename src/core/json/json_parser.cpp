#include "core/json/json_value.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <memory>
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

// Whether `text` is one JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(QByteArrayView text)
{
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < text.size() && text[i] == '.' && (++i, !digits()))
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

// Where each number of a document starts and how long it is, in document order. Outside the
// strings of a valid document every run of the characters that can spell a number is one
// number; a run that is not one is left to RapidJSON, which refuses it (see parseJson).
std::vector<std::pair<qsizetype, qsizetype>> numberSpans(QByteArrayView json)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    const auto inNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '"') {
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const qsizetype start = i;
            while (i < json.size() && inNumber(json[i]))
                ++i;
            spans.emplace_back(start, i - start);
        } else {
            ++i;
        }
    }
    return spans;
}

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
    // Reading a masked copy of `original` (see parseJson): each number's text is taken from
    // there, by its place in the document.
    void readNumbersFrom(QByteArrayView original, std::vector<std::pair<qsizetype, qsizetype>> spans)
    {
        _original = original;
        _numberSpans = std::move(spans);
    }

    // Numbers arrive as their text (kParseNumbersAsStringsFlag), which the value keeps where its
    // integer or double would not give it back.
    bool RawNumber(const char *str, rapidjson::SizeType length, bool)
    {
        QByteArrayView text(str, qsizetype(length));
        // A span of another length is a run that was not one number: the document is not JSON,
        // and RapidJSON says where once it reaches the rest of the run.
        if (_numbersRead < _numberSpans.size()) {
            const auto [start, size] = _numberSpans[_numbersRead++];
            if (size == text.size())
                text = _original.sliced(start, size);
        }
        return add(JsonValue::fromNumberText(text));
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
    QByteArrayView _original;
    std::vector<std::pair<qsizetype, qsizetype>> _numberSpans;
    size_t _numbersRead = 0;
};

} // namespace

std::optional<JsonValue> parseJson(QByteArrayView utf8, QString *error)
{
    // A byte-order mark is skipped here rather than by an encoded stream, which would sit between
    // the reader and every byte.
    const qsizetype bom = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArrayView json = utf8.sliced(bom);
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag
        | rapidjson::kParseValidateEncodingFlag;
    auto builder = std::make_unique<Builder>();
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(json.data(), size_t(json.size()));
    rapidjson::ParseResult ok = reader.Parse<flags>(stream, *builder);
    if (!ok && ok.Code() == rapidjson::kParseErrorNumberTooBig) {
        // RapidJSON 1.1.0 refuses a number beyond a double's range (1e400, or a few hundred
        // digits) even when it hands numbers over as text, yet such a number is JSON and is
        // kept as written. The document is read again with every number of three or more
        // characters masked by "0.0…" of its length, so that offsets in messages stay true; the
        // builder takes each number's text from the original. Only a run that is one number is
        // masked: anything else stays for RapidJSON to refuse, so the masked document is valid
        // exactly when the original is.
        std::vector<std::pair<qsizetype, qsizetype>> spans = numberSpans(json);
        QByteArray masked = json.toByteArray();
        for (const auto &[start, size] : spans) {
            if (size >= 3 && isJsonNumber(json.sliced(start, size)))
                masked.replace(start, size, "0." + QByteArray(size - 2, '0'));
        }
        builder = std::make_unique<Builder>();
        builder->readNumbersFrom(json, std::move(spans));
        rapidjson::MemoryStream maskedStream(masked.constData(), size_t(masked.size()));
        ok = reader.Parse<flags>(maskedStream, *builder);
    }
    if (!ok) {
        if (error) {
            QString reason = QString::fromUtf8(rapidjson::GetParseError_En(ok.Code()));
            if (ok.Code() == rapidjson::kParseErrorTermination && builder->tooDeep())
                reason = QStringLiteral("nesting deeper than %1 levels").arg(maxDepth);
            *error = QStringLiteral("%1 at byte %2").arg(reason).arg(ok.Offset() + size_t(bom));
        }
        return std::nullopt;
    }
    return builder->result();
}
