#pragma once

#include <string>
#include <unordered_map>

// ISO 3166-1 codes and short English names, loaded from countries.tsv.
class CountryTable
{
public:
    struct Country
    {
        std::string alpha2;
        std::string alpha3;
        std::string name;
    };

    void load(const std::string &path);

    // nullptr for an unknown code; the code is compared in upper case.
    [[nodiscard]] const Country *find(const std::string &alpha2) const;

private:
    std::unordered_map<std::string, Country> _byAlpha2;
};
