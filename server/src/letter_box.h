#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The notices shown in the board's banner (letters.json).
class LetterBox
{
public:
    struct Letter
    {
        std::int64_t id = 0;
        std::string name;
        std::string description;
        std::string link;
        bool hasImage = false;
        std::string createdAt;
    };

    void load(const std::string &path);

    // A letter picked by seed and minute, so a fixed seed and time give the same one.
    [[nodiscard]] nlohmann::ordered_json pick(std::uint64_t seed, std::int64_t minute, const std::string &imageBase) const;

    [[nodiscard]] const std::vector<Letter> &letters() const { return _letters; }

private:
    std::vector<Letter> _letters;
};
