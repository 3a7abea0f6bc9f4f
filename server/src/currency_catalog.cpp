/*
 * Reads the simulated market's currency list from a JSON file and checks it before use. load
 * parses every currency and its quotes. Once parsing is done, it rejects duplicate symbols,
 * resolves each parent name to an index, rejects parent cycles and checks the display list.
 * indexOf is the symbol lookup those checks share.
 */
#include "currency_catalog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <stdexcept>

namespace {

// Each quote needs a title and a symbol; missing percentages default to 0. JSON errors raised here
// are rewrapped by load, which calls this inside its try.
std::vector<CurrencyCatalog::Quote> readQuotes(const nlohmann::json &list)
{
    std::vector<CurrencyCatalog::Quote> quotes;
    for (const auto &item : list) {
        CurrencyCatalog::Quote quote;
        quote.title = item.at("title").get<std::string>();
        quote.symbol = item.at("symbol").get<std::string>();
        quote.premiumPercent = item.value("premiumPercent", 0.0);
        quote.exFeePercent = item.value("exFeePercent", 0.0);
        quotes.push_back(std::move(quote));
    }
    return quotes;
}

} // namespace

void CurrencyCatalog::load(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
        // Required keys are read with at, which throws for a missing key or a wrong type; the
        // catch below prefixes that message with the file path.
        _kelvoPerDollar = doc.at("kelvoPerDollar").get<double>();
        _displayCurrencies = doc.at("displayCurrencies").get<std::vector<std::string>>();
        _emptyGroups = doc.value("emptyGroups", std::vector<std::string>{});
        for (const auto &item : doc.at("currencies")) {
            Currency currency;
            currency.symbol = item.at("symbol").get<std::string>();
            currency.title = item.at("title").get<std::string>();
            currency.group = item.at("group").get<std::string>();
            // Without a badge, the first three characters of the symbol are used, or the whole
            // symbol when it is shorter.
            currency.badge = item.value("badge", currency.symbol.substr(0, 3));
            currency.parent = item.value("parent", std::string());
            currency.perParent = item.at("perParent").get<double>();
            currency.dailyVolatilityPercent = item.at("dailyVolatilityPercent").get<double>();
            currency.spreadPercent = item.at("spreadPercent").get<double>();
            currency.onBoard = item.value("board", true);
            currency.registered = item.value("register", false);
            if (item.contains("cashs"))
                currency.cashs = readQuotes(item.at("cashs"));
            if (item.contains("remittances"))
                currency.remittances = readQuotes(item.at("remittances"));
            // This runtime_error is not a JSON exception, so it passes through the catch below
            // with its own message.
            if (currency.perParent <= 0.0)
                throw std::runtime_error(currency.symbol + ": perParent must be positive");
            // Currencies are appended to any already held.
            _currencies.push_back(std::move(currency));
        }
    } catch (const nlohmann::json::exception &e) {
        throw std::runtime_error(path + ": " + e.what());
    }

    std::set<std::string> seen;
    for (const auto &currency : _currencies) {
        if (!seen.insert(currency.symbol).second)
            throw std::runtime_error(path + ": duplicate symbol " + currency.symbol);
    }
    for (auto &currency : _currencies) {
        if (currency.parent.empty())
            continue;
        // This step comes after the duplicate check, so each parent name resolves to exactly one
        // currency.
        currency.parentIndex = indexOf(currency.parent);
        if (currency.parentIndex < 0)
            throw std::runtime_error(path + ": " + currency.symbol + " has unknown parent " + currency.parent);
    }
    // A parent chain longer than the list means a cycle.
    for (const auto &currency : _currencies) {
        int index = currency.parentIndex;
        // Each step moves to the parent. An acyclic chain reaches -1 within size-1 steps, so more
        // steps than there are currencies mean a loop. With A's parent B and B's parent A, the
        // walk from A never reaches -1 and throws once steps passes 2.
        for (size_t steps = 0; index >= 0; ++steps) {
            if (steps > _currencies.size())
                throw std::runtime_error(path + ": parent cycle at " + currency.symbol);
            index = _currencies[static_cast<size_t>(index)].parentIndex;
        }
    }
    for (const auto &symbol : _displayCurrencies) {
        // The home symbol may be displayed without being listed among the currencies.
        if (symbol != homeSymbol && indexOf(symbol) < 0)
            throw std::runtime_error(path + ": display currency " + symbol + " is not listed");
    }
}

// Linear search returning the first index with the symbol, or -1; load runs it for each parent and
// each display symbol.
int CurrencyCatalog::indexOf(const std::string &symbol) const
{
    for (size_t i = 0; i < _currencies.size(); ++i) {
        if (_currencies[i].symbol == symbol)
            return static_cast<int>(i);
    }
    return -1;
}
