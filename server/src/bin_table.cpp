/*
 * Reads card-number ranges from a tab-separated file, checks them against a country table, and
 * answers a BIN lookup with every range that covers it. load appends checked ranges to the list.
 * match walks that list. answer turns the matches into a JSON array, adding codes and names from
 * the country table.
 */
#include "bin_table.h"

#include "text_util.h"
#include "tsv_reader.h"

#include <algorithm>
#include <stdexcept>

namespace {
// A "-" in an optional column means no value and becomes the empty string, which answer treats as
// absent.
std::string optionalField(const std::string &value)
{
    return value == "-" ? std::string() : value;
}
} // namespace

void BinTable::load(const std::string &path, const CountryTable &countries)
{
    for (auto &row : TsvReader::read(path, {"from", "to", "brand", "type", "category", "issuer", "country"})) {
        const std::string where = path + ":" + std::to_string(row.lineNumber);
        Range range{row.fields[0], row.fields[1], row.fields[2], optionalField(row.fields[3]),
                    optionalField(row.fields[4]), optionalField(row.fields[5]), optionalField(row.fields[6])};
        // Both bounds must be digit strings of one length, at most 8 digits, so that comparing
        // them as strings orders them as numbers.
        if (!text::isDigits(range.from) || !text::isDigits(range.to) || range.from.size() != range.to.size()
            || range.from > range.to || range.from.size() > 8)
            throw std::runtime_error(where + ": malformed range");
        // A given country code must already be known, so the lookup in answer finds it.
        if (!range.country.empty() && !countries.find(range.country))
            throw std::runtime_error(where + ": unknown country " + range.country);
        _ranges.push_back(std::move(range));
    }
}

std::vector<const BinTable::Range *> BinTable::match(const std::string &bin) const
{
    std::vector<const Range *> found;
    for (const auto &range : _ranges) {
        if (bin.size() < range.from.size())
            continue;
        // Only the BIN's first digits, as many as the range's bounds have, are compared. For the
        // range 4000 to 4999, the BIN 451234 gives the prefix 4512, which lies between them. A BIN
        // shorter than the bounds never matches.
        const std::string prefix = bin.substr(0, range.from.size());
        if (prefix >= range.from && prefix <= range.to)
            found.push_back(&range);
    }
    // The sort is stable, so ranges of equal length keep their file order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Range *a, const Range *b) { return a->from.size() > b->from.size(); });
    return found;
}

nlohmann::ordered_json BinTable::answer(const std::string &bin, const CountryTable &countries) const
{
    auto list = nlohmann::ordered_json::array();
    for (const Range *range : match(bin)) {
        nlohmann::ordered_json entry;
        entry["bin"] = bin;
        entry["brand"] = range->brand;
        if (!range->type.empty())
            entry["type"] = range->type;
        if (!range->category.empty())
            entry["category"] = range->category;
        if (!range->issuer.empty())
            entry["issuer"] = range->issuer;
        if (const auto *country = range->country.empty() ? nullptr : countries.find(range->country)) {
            entry["iso_code2"] = country->alpha2;
            entry["iso_code3"] = country->alpha3;
            entry["country"] = country->name;
        }
        // A single-value range shows as its one bound, otherwise as "from-to", e.g. 4000-4999.
        entry["range"] = range->from == range->to ? range->from : range->from + "-" + range->to;
        list.push_back(std::move(entry));
    }
    return list;
}
