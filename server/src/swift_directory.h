#pragma once

#include "country_table.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Bank and branch codes (swift_directory.tsv), searched by any combination of
// code, bank name, city and country.
class SwiftDirectory
{
public:
    struct Entry
    {
        std::string swift; // 11 characters
        std::string bank;
        std::string city;
        std::string branch;
        std::string country; // ISO alpha-2
        std::string bankKey; // search keys: lower case, accents folded
        std::string cityKey;
    };

    struct Query
    {
        std::optional<std::string> swift;
        std::optional<std::string> bank;
        std::optional<std::string> city;
        std::optional<std::string> country;
    };

    void load(const std::string &path, const CountryTable &countries);

    // Empty when the code has the form of a BIC: 4 letters (bank), 2 letters (a
    // country), 2 letters or digits (location), optionally 3 letters or digits
    // (branch). Otherwise the reason it does not.
    [[nodiscard]] static std::string bicProblem(const std::string &code, const CountryTable &countries);

    [[nodiscard]] std::vector<const Entry *> search(const Query &query, const CountryTable &countries) const;
    [[nodiscard]] nlohmann::ordered_json toJson(const std::vector<const Entry *> &entries, const CountryTable &countries) const;

    [[nodiscard]] const std::vector<Entry> &entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};
