#pragma once

#include "country_table.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Card number ranges (bin_ranges.tsv): the schemes' own ranges and issuer ranges.
class BinTable
{
public:
    struct Range
    {
        std::string from;
        std::string to;
        std::string brand;
        std::string type;
        std::string category;
        std::string issuer;
        std::string country; // ISO alpha-2, empty when the range is not tied to one
    };

    void load(const std::string &path, const CountryTable &countries);

    // Every range that holds the BIN, the most specific (longest) first.
    [[nodiscard]] std::vector<const Range *> match(const std::string &bin) const;

    [[nodiscard]] nlohmann::ordered_json answer(const std::string &bin, const CountryTable &countries) const;

    [[nodiscard]] const std::vector<Range> &ranges() const { return _ranges; }

private:
    std::vector<Range> _ranges;
};
