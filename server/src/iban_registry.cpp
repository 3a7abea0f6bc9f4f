/*
 * Loads each country's IBAN format from a tab-separated registry and checks typed IBANs against
 * it. load rejects any row whose BBAN structure and length disagree or whose part positions fall
 * outside the BBAN. check normalises the input, then runs its checks in a fixed order inside a
 * lambda that fills the extracted parts as it goes, so an IBAN that fails a later check still
 * reports what was found before it. Finally it writes the collected parts into an ordered JSON
 * answer. Before load runs, every country counts as issuing no IBANs.
 */
#include "iban_registry.h"

#include "text_util.h"
#include "tsv_reader.h"

#include <stdexcept>

namespace {

// Turns "start:length" into a Span, e.g. "0:8" gives start 0 and length 8; "-" gives the
// zero-length span that marks the part as absent. Only digits are accepted, so a negative position
// is rejected.
IbanRegistry::Span parseSpan(const std::string &text, const std::string &where)
{
    if (text == "-")
        return {};
    const auto parts = text::split(text, ':');
    if (parts.size() != 2 || !text::isDigits(parts[0]) || !text::isDigits(parts[1]))
        throw std::runtime_error(where + ": malformed position " + text);
    return {std::stoi(parts[0]), std::stoi(parts[1])};
}

// Returns empty for an absent span or one that runs past the BBAN, so check treats both as no such
// part; e.g. span {4,6} of a 20-character BBAN gives characters 4 to 9.
std::string cut(const std::string &bban, const IbanRegistry::Span &span)
{
    if (span.length == 0 || static_cast<size_t>(span.start + span.length) > bban.size())
        return {};
    return bban.substr(static_cast<size_t>(span.start), static_cast<size_t>(span.length));
}

// Adds up the count before each class letter n, a or c and skips '!', so "8!n10!n" gives 18; a
// count with no class letter after it is not added.
int structureLength(const std::string &structure)
{
    int total = 0;
    int number = 0;
    for (char c : structure) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
        } else if (c == 'n' || c == 'a' || c == 'c') {
            total += number;
            number = 0;
        }
    }
    return total;
}

} // namespace

void IbanRegistry::load(const std::string &path)
{
    for (auto &row : TsvReader::read(path, {"country", "length", "bban", "bank", "branch", "account"})) {
        const std::string where = path + ":" + std::to_string(row.lineNumber);
        CountryFormat format;
        format.country = row.fields[0];
        if (!text::isDigits(row.fields[1]))
            throw std::runtime_error(where + ": malformed length");
        format.length = std::stoi(row.fields[1]);
        format.bban = row.fields[2];
        format.bank = parseSpan(row.fields[3], where);
        format.branch = parseSpan(row.fields[4], where);
        format.account = parseSpan(row.fields[5], where);
        const int bbanLength = structureLength(format.bban);
        // The four characters beyond the BBAN are the country code and the check digits, e.g. a
        // length of 22 needs a BBAN structure that adds up to 18.
        if (bbanLength + 4 != format.length)
            throw std::runtime_error(where + ": BBAN structure does not add up to the length");
        // Positions count from the first BBAN character, not from the start of the IBAN; an absent
        // zero-length span always passes.
        for (const Span &span : {format.bank, format.branch, format.account}) {
            if (span.start + span.length > bbanLength)
                throw std::runtime_error(where + ": position outside the BBAN");
        }
        // A later row for the same country replaces the earlier one.
        _formats[format.country] = std::move(format);
    }
}

const IbanRegistry::CountryFormat *IbanRegistry::format(const std::string &country) const
{
    const auto it = _formats.find(country);
    return it == _formats.end() ? nullptr : &it->second;
}

// Walks the structure once and consumes its count of BBAN characters for each class letter: digits
// for n, upper-case letters for a, either for c. Every count is treated as exact. The BBAN fails
// if it runs out early or has characters left over, e.g. "4!a6!n" accepts "ABCD123456" but not
// "ABCD12345".
bool IbanRegistry::matchesStructure(const std::string &bban, const std::string &structure)
{
    size_t pos = 0;
    int number = 0;
    for (char c : structure) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            continue;
        }
        if (c == '!')
            continue;
        for (int i = 0; i < number; ++i, ++pos) {
            if (pos >= bban.size())
                return false;
            const char ch = bban[pos];
            const bool digit = ch >= '0' && ch <= '9';
            const bool upper = ch >= 'A' && ch <= 'Z';
            if ((c == 'n' && !digit) || (c == 'a' && !upper) || (c == 'c' && !digit && !upper))
                return false;
        }
        number = 0;
    }
    return pos == bban.size();
}

// Moves the first four characters to the end and folds the text into a running remainder, so no
// big integer is needed. A letter stands for a two-digit number from A=10 to Z=35 and so shifts by
// 100; e.g. remainder 5 followed by 'B' gives (500 + 11) % 97 = 26. Any other character gives -1.
// The caller must pass at least four characters, since substr(4) throws on shorter text.
int IbanRegistry::mod97(const std::string &iban)
{
    const std::string rearranged = iban.substr(4) + iban.substr(0, 4);
    int remainder = 0;
    for (char c : rearranged) {
        if (c >= '0' && c <= '9') {
            remainder = (remainder * 10 + (c - '0')) % 97;
        } else if (c >= 'A' && c <= 'Z') {
            remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
        } else {
            return -1;
        }
    }
    return remainder;
}

IbanRegistry::Result IbanRegistry::check(const std::string &input, const CountryTable &countries,
                                         const IbanBankDirectory &banks) const
{
    // Spaces and tabs only separate groups, so "de89 3704" is read as "DE893704" once it is
    // upper-cased below.
    std::string iban;
    for (char c : input) {
        if (c != ' ' && c != '\t')
            iban.push_back(c);
    }
    iban = text::toUpperAscii(iban);

    // Collected first, written in the answer's usual key order at the end.
    std::string countryName;
    std::string checksum;
    std::string bban;
    std::string bankCode;
    std::string branchCode;
    std::string account;
    const IbanBankDirectory::Bank *bank = nullptr;
    std::string reason;

    // Returns the reason of the first failed check, or empty when all pass.
    const auto verdict = [&]() -> std::string {
        if (iban.empty())
            return "The IBAN is empty.";
        if (!text::isUpperAlnum(iban))
            return "An IBAN holds only letters and digits.";
        if (iban.size() < 4 || !text::isUpperAlpha(iban.substr(0, 2)) || !text::isDigits(iban.substr(2, 2)))
            return "An IBAN starts with a two-letter country code and two check digits.";
        const std::string countryCode = iban.substr(0, 2);
        const CountryFormat *countryFormat = format(countryCode);
        // The name comes from the separate country table and is set before the registry lookup
        // fails, so the answer can name a country that issues no IBANs.
        if (const CountryTable::Country *country = countries.find(countryCode))
            countryName = country->name;
        checksum = iban.substr(2, 2);
        if (!countryFormat)
            return "Country code " + countryCode + " does not issue IBANs.";
        if (static_cast<int>(iban.size()) != countryFormat->length) {
            return "An IBAN of " + (countryName.empty() ? countryCode : countryName) + " has "
                   + std::to_string(countryFormat->length) + " characters; this one has " + std::to_string(iban.size())
                   + ".";
        }
        bban = iban.substr(4);
        if (!matchesStructure(bban, countryFormat->bban))
            return "The account part does not match the structure " + countryFormat->bban + " of " + countryCode + ".";
        bankCode = cut(bban, countryFormat->bank);
        branchCode = cut(bban, countryFormat->branch);
        account = cut(bban, countryFormat->account);
        // Only a country with a bank span gets a bank lookup; without one the answer has no
        // bank_name or bic.
        if (!bankCode.empty())
            bank = banks.find(countryCode, bankCode);
        // The prefix check above guarantees two digits here, so stoi cannot throw. Because this
        // runs after the parts are cut, wrong check digits still leave bank and account in the
        // answer.
        const int checkDigits = std::stoi(checksum);
        if (checkDigits < 2 || checkDigits > 98)
            return "Check digits " + checksum + " are never issued.";
        if (mod97(iban) != 1)
            return "The check digits do not match the number (mod-97 check failed).";
        return {};
    };
    reason = verdict();

    // Each optional key is written only when its part was found; "valid" is always written and
    // "reason" only for an invalid number.
    Result result;
    result.valid = reason.empty();
    auto &body = result.body;
    body["iban"] = text::sanitizeUtf8(iban);
    if (bank)
        body["bank_name"] = bank->name;
    if (!account.empty())
        body["account_number"] = account;
    if (!bankCode.empty())
        body["bank_code"] = bankCode;
    if (!countryName.empty())
        body["country"] = countryName;
    if (!checksum.empty())
        body["checksum"] = checksum;
    body["valid"] = result.valid;
    if (!bban.empty())
        body["bban"] = bban;
    if (!branchCode.empty())
        body["branch_code"] = branchCode;
    if (bank && !bank->bic.empty())
        body["bic"] = bank->bic;
    if (!result.valid)
        body["reason"] = reason;
    return result;
}
