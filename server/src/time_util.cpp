/*
 * Converts between UTC calendar text and counts of days, seconds or milliseconds since 1970-01-01
 * using integer arithmetic only. parseDate and parseInstant accept strict fixed-width text and map
 * it through daysFromCivil. formatDate, formatSeconds and formatTimestamp go the other way through
 * civilFromDays, and each one builds on the one before it. The functions keep no state between
 * calls; only nowMillis reads the system clock.
 */
#include "time_util.h"

#include "text_util.h"

#include <chrono>
#include <cstdio>

namespace timeutil {

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t daysFromCivil(int year, unsigned month, unsigned day)
{
    // The year is counted from March, so a leap day falls at the end of the shifted year; January
    // and February belong to the previous year, so 1970-01-01 becomes month 1 of 1969 here.
    year -= month <= 2;
    // Floor division into 400-year eras, also for negative years: year -1 gives (-1 - 399) / 400 =
    // -1 rather than 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    // Day of the March-based year: January gives (153 * 10 + 2) / 5 = 306, the number of days from
    // March 1 to January 1.
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked example for 1970-01-01: year 1969, era 4, yoe 369, doy 306, doe 135080; 4 * 146097 +
    // 135080 = 719468, so subtracting 719468 gives day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil: days become a March-based era, year and day of year, and then the
// month and year are shifted back so that January and February count in the following calendar
// year.
void civilFromDays(std::int64_t days, int &year, unsigned &month, unsigned &day)
{
    days += 719468;
    // Floor division for days before the era's start, as in daysFromCivil.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    // Removes the era's leap days before dividing by 365, which keeps yoe within 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    // A January or February date belongs to the calendar year after the March-based one.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

namespace {

// Reads exactly `width` digits at `pos`; it fails when the field runs past the end or holds any
// non-digit, so "2025-1-31" is rejected.
bool readNumber(std::string_view text, size_t pos, size_t width, int &value)
{
    if (pos + width > text.size() || !text::isDigits(text.substr(pos, width)))
        return false;
    value = 0;
    for (size_t i = 0; i < width; ++i)
        value = value * 10 + (text[pos + i] - '0');
    return true;
}

unsigned daysInMonth(int year, unsigned month)
{
    static const unsigned lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, because it indexes the table directly.
    return month == 2 && leap ? 29 : lengths[month - 1];
}

} // namespace

std::optional<std::int64_t> parseDate(std::string_view text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // Only the exact shape yyyy-MM-dd passes: ten characters, dashes at fixed places, no sign and
    // no five-digit years.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !readNumber(text, 0, 4, year)
        || !readNumber(text, 5, 2, month) || !readNumber(text, 8, 2, day))
        return std::nullopt;
    // The month is checked first, so daysInMonth never sees an index out of range; 2025-02-29 is
    // rejected and 2024-02-29 accepted.
    if (month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > daysInMonth(year, month))
        return std::nullopt;
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::string formatDate(std::int64_t days)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days, year, month, day);
    // Room for the widest values the types can hold, not just for real dates, so the compiler can
    // see that nothing is ever cut off: an 11-character year, 10-digit month and day, two dashes.
    char buffer[36];
    // The year is zero-padded to four digits, and a negative year keeps its sign.
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", year, month, day);
    return buffer;
}

std::optional<std::int64_t> parseInstant(std::string_view text)
{
    // All-digit text is read as epoch seconds. Capping it at 12 digits keeps stoll from throwing
    // and keeps the product with 1000 far inside int64.
    if (text::isDigits(text)) {
        if (text.size() > 12)
            return std::nullopt;
        return std::stoll(std::string(text)) * 1000;
    }
    // Text shorter than ten characters reaches parseDate whole and fails its exact-length check,
    // so the substr(10) below never runs past the end.
    const auto days = parseDate(text.substr(0, std::min<size_t>(10, text.size())));
    if (!days)
        return std::nullopt;
    std::int64_t seconds = *days * 86400;
    std::string_view rest = text.substr(10);
    if (rest.empty())
        return seconds * 1000;
    // A date and a time are joined by 'T' or by a space.
    if (rest[0] != 'T' && rest[0] != ' ')
        return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Hour and minute are both required; seconds are optional.
    if (!readNumber(rest, 1, 2, hour) || rest.size() < 6 || rest[3] != ':' || !readNumber(rest, 4, 2, minute))
        return std::nullopt;
    size_t pos = 6;
    // Fraction digits are skipped without being read, so "12:00:00.999Z" gives the same instant as
    // "12:00:00Z".
    if (pos < rest.size() && rest[pos] == ':') {
        if (!readNumber(rest, pos + 1, 2, second))
            return std::nullopt;
        pos += 3;
        if (pos < rest.size() && rest[pos] == '.') {
            ++pos;
            while (pos < rest.size() && rest[pos] >= '0' && rest[pos] <= '9')
                ++pos;
        }
    }
    // Allowing 60 seconds accepts a leap second written as :60, which simply rolls into the next
    // minute.
    if (hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    seconds += hour * 3600 + minute * 60 + second;
    rest = rest.substr(pos);
    if (rest.empty() || rest == "Z")
        return seconds * 1000;
    int offsetHours = 0;
    int offsetMinutes = 0;
    // The offset forms accepted are "+HH", "+HHMM" and "+HH:MM". minutePos points at the minutes,
    // and any other length is rejected, as "+05:" is.
    if ((rest[0] == '+' || rest[0] == '-') && readNumber(rest, 1, 2, offsetHours)) {
        size_t minutePos = rest.size() > 3 && rest[3] == ':' ? 4 : 3;
        if (rest.size() == minutePos + 2 && !readNumber(rest, minutePos, 2, offsetMinutes))
            return std::nullopt;
        if (rest.size() != 3 && rest.size() != minutePos + 2)
            return std::nullopt;
        // RFC 3339's bounds: hours 00 to 23, minutes 00 to 59.
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        const int offset = offsetHours * 3600 + offsetMinutes * 60;
        // A '+' offset means local time runs ahead of UTC, so it is subtracted: 12:00:00+05:30
        // becomes 06:30:00Z.
        seconds += rest[0] == '+' ? -offset : offset;
        return seconds * 1000;
    }
    // Any other text after the time, such as "12:00:00UTC", is rejected.
    return std::nullopt;
}

std::string formatSeconds(std::int64_t epochSeconds)
{
    // Floor split into day and second of day, so that -1 gives day -1 and second 86399, which is
    // 1969-12-31T23:59:59Z.
    std::int64_t days = epochSeconds / 86400;
    std::int64_t secondsOfDay = epochSeconds % 86400;
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%sT%02d:%02d:%02dZ", formatDate(days).c_str(),
                  static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay / 60 % 60),
                  static_cast<int>(secondsOfDay % 60));
    return buffer;
}

std::string formatTimestamp(std::int64_t epochMillis)
{
    std::int64_t seconds = epochMillis / 1000;
    // Same floor split for milliseconds: -1 becomes 1969-12-31T23:59:59.999Z.
    std::int64_t millis = epochMillis % 1000;
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::string text = formatSeconds(seconds);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis));
    // The ".mmm" part goes in just before the trailing 'Z' that formatSeconds always writes.
    text.insert(text.size() - 1, fraction);
    return text;
}

std::int64_t nowMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace timeutil
