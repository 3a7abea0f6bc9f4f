#include "data/model/tools/vat_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

#include <algorithm>

namespace {

// A JSON number's text written out without an exponent, without zeros that say nothing, and
// without a sign on zero, its digits moved, never recomputed: "2.550e1" gives "25.5", "1e3"
// "1000", "-0.0" "0". A number whose exponent would spell more digits than any rate has (and a
// hostile 1e-999999999 would take a gigabyte) stays as it was written.
QString plainDecimal(const QString &text)
{
    constexpr qsizetype mostDigits = 400;
    const bool negative = text.startsWith(u'-');
    const qsizetype exponentAt = std::max(text.indexOf(u'e'), text.indexOf(u'E'));
    const QStringView mantissa = QStringView(text).sliced(negative ? 1 : 0).first(
        (exponentAt < 0 ? text.size() : exponentAt) - (negative ? 1 : 0));
    long long exponent = 0;
    if (exponentAt >= 0) {
        const QStringView written = QStringView(text).sliced(exponentAt + 1);
        const bool down = written.startsWith(u'-');
        for (const QChar c : written) {
            if (c.isDigit())
                exponent = std::min(exponent * 10 + c.digitValue(), 1000000000LL); // saturates
        }
        if (down)
            exponent = -exponent;
    }

    const qsizetype pointAt = mantissa.indexOf(u'.');
    QString digits = mantissa.toString().remove(u'.');
    // Where the point goes: after this many of `digits`.
    long long point = (pointAt < 0 ? mantissa.size() : pointAt) + exponent;
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    digits.remove(0, first);
    point -= first;
    while (!digits.isEmpty() && digits.back() == u'0')
        digits.chop(1);
    if (digits.isEmpty())
        return QStringLiteral("0");
    if (point > mostDigits || point < -mostDigits)
        return text;

    QString plain;
    if (point <= 0)
        plain = QStringLiteral("0.") + QString(qsizetype(-point), u'0') + digits;
    else if (point >= digits.size())
        plain = digits + QString(qsizetype(point) - digits.size(), u'0');
    else
        plain = digits.first(qsizetype(point)) + u'.' + digits.sliced(qsizetype(point));
    return negative ? u'-' + plain : plain;
}

} // namespace

VatResponse VatResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    return VatResponse(Fields{
        .country = optionalString(json, u"country"),
        .type = optionalString(json, u"type"),
        .rate = optionalNumber(json, u"rate"),
        .date = optionalString(json, u"date"),
        .category = optionalString(json, u"category"),
    });
}

JsonValue VatResponse::toJson() const
{
    using JsonWrite::orNull;
    return JsonObject{
        {QStringLiteral("country"), orNull(_fields.country)},
        {QStringLiteral("type"), orNull(_fields.type)},
        {QStringLiteral("rate"), _fields.rate.value_or(JsonValue())},
        {QStringLiteral("date"), orNull(_fields.date)},
        {QStringLiteral("category"), orNull(_fields.category)},
    };
}

std::optional<double> VatResponse::rate() const
{
    return _fields.rate ? std::optional<double>(_fields.rate->toDouble()) : std::nullopt;
}

std::optional<QString> VatResponse::rateText() const
{
    if (!_fields.rate)
        return std::nullopt;
    return plainDecimal(_fields.rate->textForm());
}
