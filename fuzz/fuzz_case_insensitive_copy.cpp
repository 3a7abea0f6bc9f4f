// The JSON reader and writer and the case-insensitive key copy that every successful answer goes
// through, over arbitrary bytes.
//
// Properties:
// - what the writer writes, the reader reads back as the same value (kinds of numbers included);
// - in the copy, every member of every object is found again by its own key, and each key
//   appears once, with the spelling of its first appearance, in the order of first appearance;
// - each key holds the copy of the last value the source gave it;
// - lists of objects are copied element by element, every other value is left as it was;
// - copying a copy changes nothing.
#include "core/json/case_insensitive_copy.h"
#include "core/json/json_value.h"
#include "fuzz_check.h"

#include <QHash>

#include <cstddef>
#include <cstdint>

namespace {

QString show(const JsonValue &value)
{
    return QString::fromUtf8(value.toJson().left(400));
}

void checkCopy(const JsonValue &source, const JsonValue &copy);

void checkObjectCopy(const JsonObject &source, const JsonValue &copyValue)
{
    FUZZ_CHECK(copyValue.isObject(), show(copyValue));
    const JsonObject &copy = copyValue.toObject();

    // Expected keys: one per lower-case form, first spelling, first place; value from the last.
    QStringList keys;
    QHash<QString, qsizetype> lastIndex;
    QHash<QString, QString> firstSpelling;
    qsizetype index = 0;
    for (const auto &[key, value] : source) {
        const QString folded = key.toLower();
        if (!firstSpelling.contains(folded)) {
            firstSpelling.insert(folded, key);
            keys.append(key);
        }
        lastIndex.insert(folded, index++);
    }
    FUZZ_CHECK(copy.keys() == keys,
               QStringLiteral("source %1\ncopy %2").arg(show(JsonValue(source)), show(copyValue)));

    for (const auto &[key, value] : copy) {
        const JsonValue *found = copy.find(key);
        FUZZ_CHECK(found == &value, QStringLiteral("key %1 finds another member in %2").arg(codeUnits(key), show(copyValue)));
        const qsizetype last = lastIndex.value(key.toLower());
        checkCopy((source.begin() + last)->second, value);
    }
}

void checkCopy(const JsonValue &source, const JsonValue &copy)
{
    if (source.isObject()) {
        checkObjectCopy(source.toObject(), copy);
        return;
    }
    if (source.isArray() && !source.toArray().isEmpty() && source.toArray().first().isObject()) {
        FUZZ_CHECK(copy.isArray() && copy.toArray().size() == source.toArray().size(), show(copy));
        for (qsizetype i = 0; i < source.toArray().size(); ++i)
            checkCopy(source.toArray().at(i), copy.toArray().at(i));
        return;
    }
    FUZZ_CHECK(copy == source, QStringLiteral("source %1\ncopy %2").arg(show(source), show(copy)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<JsonValue> parsed = parseJson(bytes, &error);
    if (!parsed) {
        FUZZ_CHECK(!error.isEmpty(), QStringLiteral("a refused text must say why"));
        return 0;
    }
    const JsonValue &source = *parsed;

    const QByteArray written = source.toJson();
    const std::optional<JsonValue> reread = parseJson(written);
    FUZZ_CHECK(reread.has_value(), QString::fromUtf8(written.left(400)));
    FUZZ_CHECK(*reread == source, QString::fromUtf8(written.left(400)));
    (void)source.textForm();

    const JsonValue copy = caseInsensitiveCopy(source);
    checkCopy(source, copy);
    FUZZ_CHECK(caseInsensitiveCopy(copy) == copy, show(copy));
    return 0;
}
