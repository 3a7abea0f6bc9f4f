/*
 * Loads EU VAT rate periods from a tab-separated table and answers filtered queries with a JSON
 * array. load validates every field of every row, appends the rates to _rates and tracks the
 * earliest start day. answer normalises the country, type and date arguments, returns status 400
 * with a message on the first bad one, and otherwise keeps each rate whose period overlaps the
 * requested days. answer only sees rates that have been loaded.
 */
#include "vat_table.h"

#include "text_util.h"
#include "time_util.h"
#include "tsv_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const std::vector<std::string> &knownTypes()
{
    static const std::vector<std::string> types = {"standard", "reduced", "super_reduced", "parking"};
    return types;
}

// The rate categories a client may ask for, with the table's type they select.
// Exempted and not-applicable supplies are not rates and have no rows here.
std::optional<std::string> tableType(const std::string &requested, bool &knownButEmpty)
{
    // Reset on every call, so callers can read it without clearing it first.
    knownButEmpty = false;
    if (requested == "reduced_rate")
        return std::string("reduced");
    if (requested == "super_reduced_rate")
        return std::string("super_reduced");
    // These are known categories that never match a row, so the answer is an empty list rather
    // than an error.
    if (requested == "exempted" || requested == "not_applicable") {
        knownButEmpty = true;
        return std::nullopt;
    }
    for (const auto &type : knownTypes()) {
        if (requested == type)
            return type;
    }
    return std::nullopt;
}

// Whole rates are written as JSON integers, so 20.0 appears as 20 while 5.5 stays 5.5.
nlohmann::ordered_json rateNumber(double rate)
{
    if (rate == std::floor(rate))
        return static_cast<std::int64_t>(rate);
    return rate;
}

} // namespace

// Holds 27 two-letter codes. Greece appears as GR, and answer maps EL to it.
const std::vector<std::string> &VatTable::memberStates()
{
    static const std::vector<std::string> states = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                                    "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU",
                                                    "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
    return states;
}

void VatTable::load(const std::string &path)
{
    // Starts at the largest value so that std::min picks the first row's start; a table with no
    // rows leaves it at that maximum.
    _firstCoveredDay = std::numeric_limits<std::int64_t>::max();
    for (auto &row : TsvReader::read(path, {"country", "type", "rate", "from", "until", "category"})) {
        const std::string where = path + ":" + std::to_string(row.lineNumber);
        Rate rate;
        rate.country = row.fields[0];
        rate.type = row.fields[1];
        const auto &states = memberStates();
        if (std::find(states.begin(), states.end(), rate.country) == states.end())
            throw std::runtime_error(where + ": not an EU member state: " + rate.country);
        const auto &types = knownTypes();
        if (std::find(types.begin(), types.end(), rate.type) == types.end())
            throw std::runtime_error(where + ": unknown rate type " + rate.type);
        try {
            size_t used = 0;
            // The `used` check rejects text after the number, such as "20%", and any conversion
            // failure becomes one "malformed rate" error naming the line.
            rate.rate = std::stod(row.fields[2], &used);
            if (used != row.fields[2].size())
                throw std::invalid_argument("trailing text");
        } catch (const std::exception &) {
            throw std::runtime_error(where + ": malformed rate");
        }
        const auto from = timeutil::parseDate(row.fields[3]);
        if (!from)
            throw std::runtime_error(where + ": malformed date " + row.fields[3]);
        rate.from = *from;
        // "-" marks a period with no end. An end date equal to the start is allowed, which gives a
        // one-day period.
        if (row.fields[4] != "-") {
            rate.until = timeutil::parseDate(row.fields[4]);
            if (!rate.until || *rate.until < rate.from)
                throw std::runtime_error(where + ": malformed end date " + row.fields[4]);
        }
        rate.category = row.fields[5];
        _firstCoveredDay = std::min(_firstCoveredDay, rate.from);
        _rates.push_back(std::move(rate));
    }
}

VatTable::Answer VatTable::answer(const Query &query, std::int64_t today) const
{
    Answer answer;
    // Sets the error fields and returns a copy of the answer, leaving its body unset.
    const auto fail = [&](const std::string &message) {
        answer.status = 400;
        answer.error = message;
        return answer;
    };

    std::string country;
    if (query.country) {
        // Blanks are trimmed and the code is upper-cased, so " at " finds AT.
        country = text::toUpperAscii(text::trim(*query.country));
        if (country == "EL")
            country = "GR";
        const auto &states = memberStates();
        if (std::find(states.begin(), states.end(), country) == states.end())
            return fail("\"" + text::sanitizeUtf8(*query.country) + "\" is not the code of an EU member state.");
    }

    std::optional<std::string> type;
    bool emptyType = false;
    if (query.type) {
        type = tableType(text::toLowerAscii(text::trim(*query.type)), emptyType);
        if (!type && !emptyType) {
            return fail("Unknown rate type \"" + text::sanitizeUtf8(*query.type)
                        + "\"; use standard, reduced, super_reduced, parking, reduced_rate, super_reduced_rate, "
                          "exempted or not_applicable.");
        }
    }

    std::int64_t rangeStart = today;
    std::int64_t rangeEnd = today;
    // With no dates the range is today alone. With only one date given, the other end stays open
    // at the extreme int64 value.
    if (query.minDate || query.maxDate) {
        rangeStart = std::numeric_limits<std::int64_t>::min();
        rangeEnd = std::numeric_limits<std::int64_t>::max();
        if (query.minDate) {
            const auto day = timeutil::parseDate(text::trim(*query.minDate));
            if (!day)
                return fail("min_date must be a date written yyyy-MM-dd.");
            rangeStart = *day;
        }
        if (query.maxDate) {
            const auto day = timeutil::parseDate(text::trim(*query.maxDate));
            if (!day)
                return fail("max_date must be a date written yyyy-MM-dd.");
            rangeEnd = *day;
        }
        // A range given backwards is still a range.
        if (rangeStart > rangeEnd)
            std::swap(rangeStart, rangeEnd);
    }

    answer.body = nlohmann::ordered_json::array();
    // Exempted and not_applicable return an empty list, but only after the country and dates have
    // been validated.
    if (emptyType)
        return answer;
    for (const auto &rate : _rates) {
        if (!country.empty() && rate.country != country)
            continue;
        if (type && rate.type != *type)
            continue;
        // An open-ended rate lasts forever for the overlap test.
        const std::int64_t last = rate.until.value_or(std::numeric_limits<std::int64_t>::max());
        // Keeps a rate when its period [from, last] shares at least one day with [rangeStart,
        // rangeEnd].
        if (rate.from > rangeEnd || last < rangeStart)
            continue;
        nlohmann::ordered_json item;
        item["country"] = rate.country;
        item["type"] = rate.type;
        item["rate"] = rateNumber(rate.rate);
        // The first day of the range on which the rate applies: a rate from 2020-07-01 asked for
        // from 2021-01-01 is dated 2021-01-01. Without dates this is always today's date.
        item["date"] = timeutil::formatDate(std::max(rate.from, rangeStart));
        item["category"] = rate.category;
        answer.body.push_back(std::move(item));
    }
    return answer;
}
