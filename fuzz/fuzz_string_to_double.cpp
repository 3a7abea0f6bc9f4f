// StringToDoubleConverter over arbitrary JSON values and texts. An input that is not JSON is
// taken as the text of a JSON string.
//
// Properties:
// - a JSON number gives that number when it fits a double (1e400 does not);
// - a text gives a number exactly when, with every "," read as ".", it is a plain decimal
//   number (sign, digits with at most one point, exponent) that fits a double, and then the
//   number that strtod reads; so a text holding both "," and "." never reads;
// - everything else fails with JsonDecodeError "Invalid double value: " and the value's text;
// - a result is always finite.
#include "core/json/json_decode_error.h"
#include "data/model/string_to_double_converter.h"
#include "fuzz_check.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<double> expected(const JsonValue &value)
{
    if (value.isNumber())
        return value.fitsDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    text.replace(u',', u'.');
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const std::string ascii = text.toStdString();
    const double number = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonValue value = parseJson(bytes).value_or(JsonValue(fuzzText(bytes)));
    const std::optional<double> want = expected(value);
    const QString report = codeUnits(value.textForm().left(200));
    try {
        const double got = StringToDoubleConverter::fromJson(value);
        FUZZ_CHECK(want.has_value(), report + QStringLiteral(" read as %1").arg(got, 0, 'g', 17));
        FUZZ_CHECK(std::isfinite(got), report);
        FUZZ_CHECK(got == *want, report + QStringLiteral(" read as %1, not %2").arg(got, 0, 'g', 17).arg(*want, 0, 'g', 17));
    } catch (const JsonDecodeError &error) {
        FUZZ_CHECK(!want.has_value(), report + QStringLiteral(" refused"));
        FUZZ_CHECK(error.message() == QStringLiteral("Invalid double value: ") + value.textForm(), error.message());
    }
    return 0;
}
