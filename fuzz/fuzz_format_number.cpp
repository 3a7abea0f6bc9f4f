// formatNumber of a number, read back the way the calculator reads a shown number.
//
// The input is 9 bytes: a double (any bit pattern) and the number of decimals.
//
// Properties, for every finite x >= 0 and n from 0 to 8:
// - the text is Latin digits grouped in threes, with exactly n decimals;
// - normalize(text) parses back to x rounded to n decimals: within half a unit of the n-th
//   decimal of x, and on the side away from zero when x lies exactly half-way;
// - formatting the value read back gives the same text again.
// Negative numbers keep the same digits behind a "-", and never show "-0".
#include "fuzz_check.h"
#include "presentation/widgets/common/en_thousands_formatter.h"
#include "utils/formatters/format_number.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

QRegularExpression shownPattern(int decimals)
{
    QString pattern = QStringLiteral("\\A\\d{1,3}(,\\d{3})*");
    if (decimals > 0)
        pattern += QStringLiteral("\\.\\d{%1}").arg(decimals);
    return QRegularExpression(pattern + QStringLiteral("\\z"));
}

// The exact decimal expansion of x's fraction beyond the n-th decimal is 5 followed by zeros:
// x lies exactly half-way between two n-decimal numbers.
bool isExactHalfWay(double x, int n)
{
    static char buffer[1600];
    std::snprintf(buffer, sizeof buffer, "%.1100f", x); // glibc prints the exact binary value
    const char *point = std::strchr(buffer, '.');
    const char *rest = point + 1 + n;
    if (*rest != '5')
        return false;
    for (const char *p = rest + 1; *p; ++p) {
        if (*p != '0')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size != 9)
        return 0;
    double x = 0.0;
    std::memcpy(&x, data, sizeof x);
    const int n = data[8] % 9;
    if (!std::isfinite(x))
        return 0;

    const QString shown = formatNumber(x, n);
    const QString report = QStringLiteral("%1 with %2 decimals -> %3").arg(x, 0, 'g', 17).arg(n).arg(shown);
    if (x < 0) {
        const QString magnitude = formatNumber(-x, n);
        const bool zero = magnitude.count(u'0') + magnitude.count(u',') + magnitude.count(u'.') == magnitude.size();
        FUZZ_CHECK(shown == (zero ? magnitude : u'-' + magnitude), report);
        return 0;
    }
    FUZZ_CHECK(shownPattern(n).match(shown).hasMatch(), report);

    const std::string plain = EnThousandsFormatter::normalize(shown).toStdString();
    char *end = nullptr;
    const double y = std::strtod(plain.c_str(), &end);
    FUZZ_CHECK(end == plain.c_str() + plain.size() && std::isfinite(y), report);

    // Half a unit of the n-th decimal, plus the spacing of doubles near x and y (a decimal with
    // n places is rarely a double itself).
    const long double unit = std::pow(10.0L, -n);
    const long double slack = std::nextafter(std::fmax(x, y), INFINITY) - std::fmax(x, y);
    const long double distance = std::fabs(static_cast<long double>(y) - static_cast<long double>(x));
    FUZZ_CHECK(distance <= unit / 2 + 2 * slack, report + QStringLiteral(" reads back as %1").arg(y, 0, 'g', 17));
    // Half-way rounds away from zero; this shows only where the two candidates are different
    // doubles (with 15 integer digits, 3 decimals are beyond a double's precision anyway).
    if (unit > 4 * slack && isExactHalfWay(x, n))
        FUZZ_CHECK(y > x, report + QStringLiteral(": a half-way value rounds away from zero"));

    FUZZ_CHECK(formatNumber(y, n) == shown, report + QStringLiteral(" but %1 gives %2").arg(y, 0, 'g', 17).arg(formatNumber(y, n)));
    return 0;
}
