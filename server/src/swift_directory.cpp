/*
 * Loads a table of SWIFT/BIC codes, checks the form of a BIC, and answers filtered searches as
 * JSON. load fills the entries and precomputes folded bank and city keys. search filters the
 * entries by each given criterion and returns pointers into them, which toJson renders with
 * country names from the CountryTable.
 */
#include "swift_directory.h"

#include "text_util.h"
#include "tsv_reader.h"

#include <stdexcept>

void SwiftDirectory::load(const std::string &path, const CountryTable &countries)
{
    for (auto &row : TsvReader::read(path, {"swift", "bank", "city", "branch", "country"})) {
        const std::string where = path + ":" + std::to_string(row.lineNumber);
        Entry entry{row.fields[0], row.fields[1], row.fields[2], row.fields[3], row.fields[4], {}, {}};
        // Stored codes must be the full 11-character form and pass every bicProblem check; one bad
        // row aborts the whole load with the file and line.
        if (entry.swift.size() != 11 || !bicProblem(entry.swift, countries).empty())
            throw std::runtime_error(where + ": malformed code " + entry.swift);
        // Characters five and six of the code must equal the country column.
        if (entry.swift.substr(4, 2) != entry.country)
            throw std::runtime_error(where + ": code and country disagree");
        entry.bankKey = text::searchKey(entry.bank);
        entry.cityKey = text::searchKey(entry.city);
        _entries.push_back(std::move(entry));
    }
}

std::string SwiftDirectory::bicProblem(const std::string &code, const CountryTable &countries)
{
    // Checks run in order and only the first failure is returned, so a 9-character code reports
    // just its length.
    if (code.size() != 8 && code.size() != 11)
        return "A SWIFT/BIC code has 8 or 11 characters; this one has " + std::to_string(code.size()) + ".";
    if (!text::isUpperAlpha(code.substr(0, 4)))
        return "The first four characters (the bank code) must be letters.";
    // The two bytes go through sanitizeUtf8 because the code may hold any bytes, and a two-byte
    // slice can cut a multi-byte character in half.
    if (!text::isUpperAlpha(code.substr(4, 2)) || !countries.find(code.substr(4, 2)))
        return "Characters five and six must be a country code; " + text::sanitizeUtf8(code.substr(4, 2)) + " is not one.";
    if (!text::isUpperAlnum(code.substr(6, 2)))
        return "Characters seven and eight (the location code) must be letters or digits.";
    if (code.size() == 11 && !text::isUpperAlnum(code.substr(8, 3)))
        return "The last three characters (the branch code) must be letters or digits.";
    return {};
}

std::vector<const SwiftDirectory::Entry *> SwiftDirectory::search(const Query &query, const CountryTable &countries) const
{
    const std::string swift = query.swift ? text::toUpperAscii(*query.swift) : std::string();
    const std::string bank = query.bank ? text::searchKey(*query.bank) : std::string();
    const std::string city = query.city ? text::searchKey(*query.city) : std::string();
    const std::string country = query.country ? text::toUpperAscii(*query.country) : std::string();
    const std::string countryName = query.country ? text::searchKey(*query.country) : std::string();

    // Criteria combine with AND, and an absent or empty criterion matches everything, so an empty
    // query returns every entry. The pointers stay valid only while _entries is not grown by
    // another load.
    std::vector<const Entry *> found;
    for (const auto &entry : _entries) {
        if (!swift.empty()) {
            // An 8-character code is the whole institution; XXX is its primary office.
            const bool matches = swift.size() == 8 ? entry.swift.compare(0, 8, swift) == 0 : entry.swift == swift;
            if (!matches)
                continue;
        }
        if (!bank.empty() && entry.bankKey.find(bank) == std::string::npos)
            continue;
        if (!city.empty() && entry.cityKey.find(city) == std::string::npos)
            continue;
        if (!country.empty()) {
            // Two characters are taken as an exact code; any other length is matched as a folded
            // substring of the country's name, so "ger" finds any country whose name contains it.
            if (country.size() == 2) {
                if (entry.country != country)
                    continue;
            } else {
                const auto *known = countries.find(entry.country);
                if (!known || text::searchKey(known->name).find(countryName) == std::string::npos)
                    continue;
            }
        }
        found.push_back(&entry);
    }
    return found;
}

nlohmann::ordered_json SwiftDirectory::toJson(const std::vector<const Entry *> &entries, const CountryTable &countries) const
{
    auto list = nlohmann::ordered_json::array();
    for (const Entry *entry : entries) {
        nlohmann::ordered_json item;
        const auto *country = countries.find(entry->country);
        // Falls back to the bare code when the country table has no entry for it.
        item["country"] = country ? country->name : entry->country;
        item["country_code"] = entry->country;
        item["swift_code"] = entry->swift;
        item["bank_name"] = entry->bank;
        item["city"] = entry->city;
        item["branch"] = entry->branch;
        list.push_back(std::move(item));
    }
    return list;
}
