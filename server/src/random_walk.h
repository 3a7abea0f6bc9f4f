#pragma once

#include <cstdint>
#include <string_view>

// A seeded random walk of a log-price that can be read at any minute in O(log n)
// without replaying the path from an origin.
//
// Time is cut into blocks of 2^15 minutes (about 23 days). The values at block
// boundaries are independent draws around zero, which keeps prices near their base
// over the years; inside a block the path is a Brownian bridge between the two
// boundary values, built by midpoint displacement. Every midpoint's draw comes from
// a hash of (seed, key, block, position), so any seed and minute always give the
// same value and neighbouring minutes are correlated like a real walk.
class RandomWalk
{
public:
    // dailyVolatility: standard deviation of the daily log change (0.01 = 1 %).
    // anchorSpread: standard deviation of the block-boundary values.
    RandomWalk(std::uint64_t seed, std::string_view key, double dailyVolatility, double anchorSpread);

    [[nodiscard]] double at(std::int64_t minute) const;

    static constexpr int blockBits = 15;

private:
    [[nodiscard]] double anchor(std::int64_t block) const;

    std::uint64_t _key;
    double _minuteVolatility;
    double _anchorSpread;
};

namespace walkhash {
std::uint64_t mix(std::uint64_t x);
std::uint64_t hashText(std::string_view text);
// A standard normal draw determined by the hash h.
double gaussian(std::uint64_t h);
// A uniform draw in [0, 1) determined by the hash h.
double uniform(std::uint64_t h);
} // namespace walkhash
