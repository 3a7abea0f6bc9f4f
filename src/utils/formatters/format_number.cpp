#include "utils/formatters/format_number.h"

#include "utils/formatters/standard_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The shortest round-trip digits of |value| (no leading zeros, at least one digit) and the
// power of ten of the first digit: 1234.5 -> "12345", 3.
struct DecimalDigits
{
    QByteArray digits;
    int pointPosition = 0; // digits before the decimal point; may be <= 0 or > digits.size()
};

DecimalDigits shortestDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const char *p = buffer;
    DecimalDigits out;
    // "d.ddde±xx" or "de±xx"
    while (p != result.ptr && *p != 'e') {
        if (*p != '.')
            out.digits.append(*p);
        ++p;
    }
    int exponent = 0;
    if (p != result.ptr) {
        ++p; // 'e'
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        for (; p != result.ptr; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    out.pointPosition = exponent + 1;
    return out;
}

QString groupThousands(const QByteArray &integerDigits)
{
    QString grouped;
    const qsizetype n = integerDigits.size();
    grouped.reserve(n + n / 3);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(QChar::fromLatin1(integerDigits[i]));
    }
    return grouped;
}

} // namespace

QString formatNumber(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    decimals = std::max(decimals, 0);

    QByteArray integerPart;
    QByteArray fraction;
    if (value != 0.0) {
        const DecimalDigits d = shortestDigits(std::fabs(value));
        // Lay the digits out as integer part and fraction, padding with zeros on either side.
        if (d.pointPosition > 0) {
            integerPart = d.digits.left(d.pointPosition);
            if (integerPart.size() < d.pointPosition)
                integerPart.append(QByteArray(d.pointPosition - integerPart.size(), '0'));
            fraction = d.digits.mid(d.pointPosition);
        } else {
            fraction = QByteArray(-d.pointPosition, '0') + d.digits;
        }
        // Round at `decimals`, half away from zero: the magnitude goes up when the first
        // dropped digit is 5 or more.
        const bool roundUp = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.truncate(decimals);
        if (roundUp) {
            QByteArray all = integerPart + fraction;
            qsizetype i = all.size() - 1;
            while (i >= 0 && all[i] == '9')
                all[i--] = '0';
            if (i >= 0)
                all[i] = char(all[i] + 1);
            else
                all.prepend('1');
            integerPart = all.left(all.size() - fraction.size());
            fraction = all.right(fraction.size());
        }
    }
    if (fraction.size() < decimals)
        fraction.append(QByteArray(decimals - fraction.size(), '0'));
    if (integerPart.isEmpty())
        integerPart = "0";

    // A value that rounds to zero is shown without a sign: "-0" reads as a different number.
    const auto isZero = [](char c) { return c == '0'; };
    const bool allZero = std::all_of(integerPart.cbegin(), integerPart.cend(), isZero)
        && std::all_of(fraction.cbegin(), fraction.cend(), isZero);

    QString text;
    if (value < 0 && !allZero)
        text.append(u'-');
    text.append(groupThousands(integerPart));
    if (decimals > 0) {
        text.append(u'.');
        text.append(QString::fromLatin1(fraction));
    }
    return text;
}

QString formatNumber(const QString &text, int decimals)
{
    QString plain = text;
    plain.remove(u',');
    return formatNumber(parseStandardDecimal(plain).value_or(0.0), decimals);
}

QString formatNumber(const QVariant &value, int decimals)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return formatNumber(value.toString(), decimals);
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return formatNumber(value.toDouble(), decimals);
    default:
        return {};
    }
}
