#pragma once

#include "currency_catalog.h"
#include "random_walk.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The simulated market: every price in Kelvo at any minute, derived from the
// catalog and one seeded random walk per currency (and per cash or remittance
// quote), so a given seed and time always give the same figures.
class Market
{
public:
    using Json = nlohmann::ordered_json;

    Market(const CurrencyCatalog &catalog, std::uint64_t seed);

    [[nodiscard]] double priceInKelvo(int index, std::int64_t minute) const;

    // The board: one row per board currency, in order.
    [[nodiscard]] Json board(std::int64_t nowMillis, const std::string &imageBase) const;
    // The board's JSON text followed by syntheticRows generated rows, for load
    // tests of the client; written as text because a JSON tree of 100,000 rows
    // takes seconds to build.
    [[nodiscard]] std::string boardText(std::int64_t nowMillis, const std::string &imageBase, std::size_t syntheticRows) const;

    // Grouped reference rates: symbol → list of rate models, display currencies first.
    [[nodiscard]] Json groupedRates(std::int64_t nowMillis) const;

    struct SeriesResult
    {
        Json body;
        int status = 200;
        std::string error;
    };
    // Candles of "BASE/QUOTE" (or "BASE", quoted in dollars), newest first.
    [[nodiscard]] SeriesResult timeSeries(const std::string &symbol, const std::string &interval, int count,
                                          std::int64_t nowMillis) const;

    // Minutes per candle for an interval name such as "1h"; nothing if unknown.
    static std::optional<int> intervalMinutes(const std::string &interval);
    static const char *supportedIntervals();

    static int groupId(const std::string &group);

private:
    struct Walks
    {
        RandomWalk own;
        std::vector<RandomWalk> cashs;
        std::vector<RandomWalk> remittances;
    };

    [[nodiscard]] double quotePrice(int index, const CurrencyCatalog::Quote &quote, const RandomWalk &walk,
                                    std::int64_t minute) const;
    [[nodiscard]] double pairPrice(int base, int quote, std::int64_t minute) const;

    const CurrencyCatalog &_catalog;
    std::vector<Walks> _walks;
};
