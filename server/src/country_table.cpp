/*
 * Loads ISO country codes from a tab-separated file into a map keyed by alpha-2 code, and looks
 * them up regardless of case.
 */
#include "country_table.h"

#include "text_util.h"
#include "tsv_reader.h"

#include <stdexcept>

void CountryTable::load(const std::string &path)
{
    for (auto &row : TsvReader::read(path, {"alpha2", "alpha3", "name"})) {
        Country country{row.fields[0], row.fields[1], row.fields[2]};
        if (country.alpha2.size() != 2 || !text::isUpperAlpha(country.alpha2) || country.alpha3.size() != 3)
            throw std::runtime_error(path + ":" + std::to_string(row.lineNumber) + ": malformed country codes");
        // A later row with the same alpha-2 code replaces the earlier one.
        _byAlpha2[country.alpha2] = std::move(country);
    }
}

const CountryTable::Country *CountryTable::find(const std::string &alpha2) const
{
    // The query is upper-cased, so "de" finds the row keyed "DE".
    const auto it = _byAlpha2.find(text::toUpperAscii(alpha2));
    return it == _byAlpha2.end() ? nullptr : &it->second;
}
