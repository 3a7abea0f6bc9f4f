#include "utils/formatters/standard_decimal.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> parseStandardDecimal(QStringView text)
{
    // Check the grammar first; from_chars alone would accept "inf", "nan" and stop early on junk.
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const qsizetype mantissaStart = i;

    qsizetype integerDigits = 0;
    qsizetype significantIntegerDigits = 0; // integer digits after the leading zeros
    while (i < n && isDigit(text[i])) {
        if (significantIntegerDigits > 0 || text[i] != u'0')
            ++significantIntegerDigits;
        ++integerDigits;
        ++i;
    }
    qsizetype fractionDigits = 0;
    qsizetype fractionLeadingZeros = 0;
    bool fractionNonZeroSeen = false;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            if (!fractionNonZeroSeen && text[i] == u'0')
                ++fractionLeadingZeros;
            else
                fractionNonZeroSeen = true;
            ++fractionDigits;
            ++i;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exponentNegative = text[i++] == u'-';
        if (i == n || !isDigit(text[i]))
            return std::nullopt;
        while (i < n && isDigit(text[i])) {
            // Saturate: an exponent this long only decides between overflow and underflow.
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;

    // Only ASCII is left, so a byte copy is exact.
    std::string ascii;
    ascii.reserve(size_t(n - mantissaStart));
    for (qsizetype j = mantissaStart; j < n; ++j)
        ascii.push_back(char(text[j].unicode()));

    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Decide between "too large" and "too small" by the position of the first significant digit.
        if (significantIntegerDigits == 0 && !fractionNonZeroSeen)
            value = 0.0; // all zeros with a huge exponent
        else {
            const long long magnitude = significantIntegerDigits > 0
                ? significantIntegerDigits - 1 + exponent
                : exponent - fractionLeadingZeros - 1;
            if (magnitude >= 0)
                return std::nullopt;
            value = 0.0;
        }
    } else if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
