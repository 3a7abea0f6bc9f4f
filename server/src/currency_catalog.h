#pragma once

#include <string>
#include <vector>

// The currencies of the simulated market, read from currencies.json.
class CurrencyCatalog
{
public:
    struct Quote
    {
        std::string title;
        std::string symbol;
        double premiumPercent = 0.0;
        double exFeePercent = 0.0;
    };

    struct Currency
    {
        std::string symbol;
        std::string title;
        std::string group; // home, fiat, metal or crypto
        std::string badge; // text drawn on the generated picture
        std::string parent; // empty: quoted against the dollar (or the home unit itself)
        double perParent = 1.0;
        double dailyVolatilityPercent = 0.0;
        double spreadPercent = 0.0;
        bool onBoard = true;
        bool registered = false;
        std::vector<Quote> cashs;
        std::vector<Quote> remittances;
        int parentIndex = -1;
    };

    // Throws std::runtime_error with the reason when the file is unreadable or
    // inconsistent (unknown parent, cycle, duplicate symbol, ...).
    void load(const std::string &path);

    [[nodiscard]] const std::vector<Currency> &currencies() const { return _currencies; }
    [[nodiscard]] int indexOf(const std::string &symbol) const;
    [[nodiscard]] double kelvoPerDollar() const { return _kelvoPerDollar; }
    [[nodiscard]] const std::vector<std::string> &displayCurrencies() const { return _displayCurrencies; }
    [[nodiscard]] const std::vector<std::string> &emptyGroups() const { return _emptyGroups; }

    static constexpr const char *homeSymbol = "KELVO";

private:
    std::vector<Currency> _currencies;
    std::vector<std::string> _displayCurrencies;
    std::vector<std::string> _emptyGroups;
    double _kelvoPerDollar = 1.0;
};
