/*
 * Decodes and encodes one candle: the datetime text is parsed by a regular expression into a
 * QDateTime, and the four prices go through StringToDoubleConverter.
 */
#include "data/model/time_series_values.h"

#include "core/json/json_read.h"
#include "data/model/string_to_double_converter.h"

#include <QRegularExpression>
#include <QTimeZone>

std::optional<QDateTime> TimeSeriesValues::parseDateTime(const QString &text)
{
    // Date, then optionally a time after "T" or a blank (hours, then optional minutes,
    // seconds and fraction), then optionally "Z" or an offset.
    static const QRegularExpression pattern(QStringLiteral(
        "^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"
        "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
        "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    // A group that did not match captures an empty text, which toInt turns into 0, so a bare date
    // gives midnight.
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    if (!date.isValid())
        return std::nullopt;
    int milliseconds = 0;
    if (const QString fraction = match.captured(7); !fraction.isEmpty())
        milliseconds = (fraction + QStringLiteral("00")).left(3).toInt();
    const QTime time(number(4), number(5), number(6), milliseconds);
    if (!time.isValid())
        return std::nullopt;

    if (match.captured(8).isEmpty())
        return QDateTime(date, time, Qt::LocalTime);

    QDateTime utc(date, time, Qt::UTC);
    if (!match.captured(9).isEmpty()) {
        const int hours = number(10);
        const int minutes = number(11);
        // QTime does not see the offset, so its range is checked here.
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        const int offset = (hours * 3600 + minutes * 60) * (match.captured(9) == u"-" ? -1 : 1);
        // Subtracting the offset moves the wall time to UTC: 10:00+03:30 becomes 06:30Z; a plain
        // "Z" skips this step.
        utc = utc.addSecs(-offset);
    }
    return utc;
}

TimeSeriesValues TimeSeriesValues::fromJson(const JsonObject &json)
{
    const QString text = JsonRead::requiredString(json, u"datetime");
    const std::optional<QDateTime> datetime = parseDateTime(text);
    // Only the datetime is read with a required reader; a text that parseDateTime rejects fails
    // the whole candle.
    if (!datetime)
        throw JsonDecodeError(QStringLiteral("\"datetime\": not an ISO-8601 date and time: %1").arg(text));
    return TimeSeriesValues(Fields{
        .datetime = *datetime,
        .open = StringToDoubleConverter::fromJson(json.value(u"open")),
        .high = StringToDoubleConverter::fromJson(json.value(u"high")),
        .low = StringToDoubleConverter::fromJson(json.value(u"low")),
        .close = StringToDoubleConverter::fromJson(json.value(u"close")),
    });
}

JsonValue TimeSeriesValues::toJson() const
{
    return JsonObject{
        {QStringLiteral("datetime"), _fields.datetime.toString(Qt::ISODateWithMs)},
        {QStringLiteral("open"), StringToDoubleConverter::toJson(_fields.open)},
        {QStringLiteral("high"), StringToDoubleConverter::toJson(_fields.high)},
        {QStringLiteral("low"), StringToDoubleConverter::toJson(_fields.low)},
        {QStringLiteral("close"), StringToDoubleConverter::toJson(_fields.close)},
    };
}
