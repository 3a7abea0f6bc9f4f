// Reading typed and shown numbers back: EnThousandsFormatter::normalize and formatNumber of a
// text, over arbitrary text (UTF-8, or UTF-16 after the bytes FF FE).
//
// Properties:
// - normalize keeps only ASCII digits and at most one point: the text's digits of every script
//   in order, as Latin digits, and its first decimal point ("." or the Arabic one);
// - normalizing twice changes nothing;
// - formatNumber of any text is a well-formed shown number with the asked-for decimals, and
//   equals formatNumber of the value the text holds (0 when it holds none).
#include "fuzz_check.h"
#include "number_reference.h"
#include "presentation/widgets/common/en_thousands_formatter.h"
#include "utils/formatters/format_number.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isStrictDecimal(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\z"));
    return pattern.match(text).hasMatch();
}

QRegularExpression shownPattern(int decimals)
{
    QString pattern = QStringLiteral("\\A-?\\d{1,3}(,\\d{3})*");
    if (decimals > 0)
        pattern += QStringLiteral("\\.\\d{%1}").arg(decimals);
    return QRegularExpression(pattern + QStringLiteral("\\z"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzText(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    const QString normalized = EnThousandsFormatter::normalize(text);
    FUZZ_CHECK(normalized.count(u'.') <= 1, codeUnits(normalized));
    for (const QChar c : normalized)
        FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'.', codeUnits(text) + QStringLiteral(" -> ") + codeUnits(normalized));
    FUZZ_CHECK(normalized == NumberReference::plainNumber(text), codeUnits(text) + QStringLiteral(" -> ") + codeUnits(normalized));
    FUZZ_CHECK(EnThousandsFormatter::normalize(normalized) == normalized, codeUnits(normalized));

    // formatNumber of a text, with decimals from -1 to 9 picked by the text's length.
    const int decimals = int(text.size() % 11) - 1;
    const QString shown = formatNumber(text, decimals);
    FUZZ_CHECK(shownPattern(decimals).match(shown).hasMatch(),
               codeUnits(text) + QStringLiteral(" with %1 decimals -> ").arg(decimals) + codeUnits(shown));
    QString plain = text;
    plain.remove(u',');
    double value = 0.0;
    if (isStrictDecimal(plain)) {
        const std::string ascii = plain.toStdString();
        const double parsed = std::strtod(ascii.c_str(), nullptr);
        if (std::isfinite(parsed))
            value = parsed;
    }
    FUZZ_CHECK(shown == formatNumber(value, decimals),
               codeUnits(text) + QStringLiteral(" -> ") + shown + QStringLiteral(" expected ") + formatNumber(value, decimals));
    return 0;
}
