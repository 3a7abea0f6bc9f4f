/*
 * Loads per-country bank code ranges from a tab-separated file and finds the bank whose range
 * holds the leading characters of a bank code.
 */
#include "iban_bank_directory.h"

#include "tsv_reader.h"

#include <stdexcept>

void IbanBankDirectory::load(const std::string &path)
{
    for (auto &row : TsvReader::read(path, {"country", "from", "to", "bank", "bic"})) {
        // A BIC column of "-" is stored as the empty string.
        Bank bank{row.fields[1], row.fields[2], row.fields[3], row.fields[4] == "-" ? std::string() : row.fields[4]};
        // From and to must have the same length, so that in find one same-length prefix of the
        // code can be tested against both by plain string comparison, e.g. from "10000000" to
        // "10099999".
        if (bank.from.empty() || bank.from.size() != bank.to.size() || bank.from > bank.to)
            throw std::runtime_error(path + ":" + std::to_string(row.lineNumber) + ": malformed code range");
        _byCountry[row.fields[0]].push_back(std::move(bank));
    }
}

const IbanBankDirectory::Bank *IbanBankDirectory::find(const std::string &country, const std::string &bankCode) const
{
    const auto it = _byCountry.find(country);
    if (it == _byCountry.end())
        return nullptr;
    for (const auto &bank : it->second) {
        // A code shorter than the range's bounds has no prefix of that length and cannot match
        // this range.
        if (bankCode.size() < bank.from.size())
            continue;
        const std::string prefix = bankCode.substr(0, bank.from.size());
        // Ranges are tried in file order and the first that holds the prefix wins, so of two
        // overlapping rows the earlier one is found.
        if (prefix >= bank.from && prefix <= bank.to)
            return &bank;
    }
    return nullptr;
}
