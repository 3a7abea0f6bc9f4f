/*
 * Turns a seed and a text key into a log-price path that can be read at any minute without
 * replaying it. Hashes fix every block anchor and every midpoint draw, gaussian turns a hash into
 * a normal draw, and at halves a Brownian bridge between two anchors until it reaches the asked
 * minute.
 */
#include "random_walk.h"

#include <cmath>
#include <numbers>

namespace walkhash {

std::uint64_t mix(std::uint64_t x)
{
    // splitmix64 finaliser
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t hashText(std::string_view text)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return mix(h);
}

double uniform(std::uint64_t h)
{
    // Keeps the top 53 bits, the full precision of a double, so the result lies in [0, 1) and
    // never reaches 1.
    return static_cast<double>(h >> 11) * 0x1.0p-53;
}

double gaussian(std::uint64_t h)
{
    // Box–Muller on two 24-bit slices of one hash; the 0.5 shift keeps u1 above zero, so the log
    // stays finite.
    const double u1 = (static_cast<double>(h >> 40) + 0.5) * 0x1.0p-24;
    const double u2 = static_cast<double>(h & 0xFFFFFFull) * 0x1.0p-24;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

} // namespace walkhash

// Variance grows linearly with time, so the daily deviation is divided by the square root of 1440
// minutes per day.
RandomWalk::RandomWalk(std::uint64_t seed, std::string_view key, double dailyVolatility, double anchorSpread)
    : _key(walkhash::mix(seed ^ walkhash::hashText(key)))
    , _minuteVolatility(dailyVolatility / std::sqrt(1440.0))
    , _anchorSpread(anchorSpread)
{
}

double RandomWalk::anchor(std::int64_t block) const
{
    // Anchors hash odd inputs and block keys even ones, so the two streams never share an input
    // for any block.
    return _anchorSpread * walkhash::gaussian(walkhash::mix(_key ^ walkhash::mix(static_cast<std::uint64_t>(block) * 2 + 1)));
}

double RandomWalk::at(std::int64_t minute) const
{
    constexpr std::int64_t blockLength = std::int64_t{1} << blockBits;
    std::int64_t block = minute / blockLength;
    std::int64_t offset = minute % blockLength;
    // Floors toward minus infinity: minute -1 gives block -1, offset 32767; offset 0 skips the
    // loop and returns the block's own anchor.
    if (offset < 0) {
        offset += blockLength;
        --block;
    }
    std::int64_t low = 0;
    std::int64_t high = blockLength;
    double lowValue = anchor(block);
    double highValue = anchor(block + 1);
    const std::uint64_t blockKey = walkhash::mix(_key ^ walkhash::mix(static_cast<std::uint64_t>(block) * 2));
    while (offset != low && offset != high) {
        const std::int64_t middle = (low + high) / 2;
        // A bridge midpoint over span L deviates by σ·sqrt(L/4); the first step, L = 32768, uses
        // σ·sqrt(8192) ≈ 90.5σ. Each node's value depends only on its path from the anchors, so
        // every minute that passes through it sees the same value.
        const double spread = _minuteVolatility * std::sqrt(static_cast<double>(high - low) / 4.0);
        const double draw = walkhash::gaussian(walkhash::mix(blockKey ^ static_cast<std::uint64_t>(middle)));
        const double middleValue = (lowValue + highValue) / 2.0 + spread * draw;
        if (offset < middle) {
            high = middle;
            highValue = middleValue;
        } else {
            low = middle;
            lowValue = middleValue;
        }
    }
    return offset == low ? lowValue : highValue;
}
