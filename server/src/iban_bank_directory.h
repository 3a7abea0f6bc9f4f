#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Bank names by the bank code found inside an IBAN (iban_banks.tsv).
class IbanBankDirectory
{
public:
    struct Bank
    {
        std::string from;
        std::string to;
        std::string name;
        std::string bic; // empty when unknown
    };

    void load(const std::string &path);

    // The bank whose code range holds bankCode's leading characters, or nullptr.
    [[nodiscard]] const Bank *find(const std::string &country, const std::string &bankCode) const;

private:
    std::unordered_map<std::string, std::vector<Bank>> _byCountry;
};
