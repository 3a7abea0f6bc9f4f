#pragma once

#include "country_table.h"
#include "iban_bank_directory.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>

// IBAN validation against the ISO 13616 registry (iban_registry.tsv): country,
// length, BBAN structure and the mod-97 check, with the bank code, branch code
// and account number cut out by the country's structure.
class IbanRegistry
{
public:
    struct Span
    {
        int start = 0;
        int length = 0;
    };

    struct CountryFormat
    {
        std::string country;
        int length = 0;
        std::string bban; // registry notation, e.g. "8!n10!n"
        Span bank;
        Span branch;
        Span account;
    };

    void load(const std::string &path);

    [[nodiscard]] const CountryFormat *format(const std::string &country) const;

    // Whether bban matches a registry structure such as "4!a6!n8!n".
    static bool matchesStructure(const std::string &bban, const std::string &structure);
    // ISO 7064 mod 97-10 of the rearranged IBAN; 1 for a correct number.
    static int mod97(const std::string &iban);

    struct Result
    {
        nlohmann::ordered_json body;
        bool valid = false;
    };
    // Checks the text as typed: blanks are formatting and ignored, letters may be
    // in lower case. The answer always carries "valid"; an invalid number also
    // carries "reason".
    [[nodiscard]] Result check(const std::string &input, const CountryTable &countries,
                               const IbanBankDirectory &banks) const;

private:
    std::unordered_map<std::string, CountryFormat> _formats;
};
