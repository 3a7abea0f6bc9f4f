#pragma once

#include "device_type.h"
#include "layout_tokens.h"

#include <array>
#include <string_view>

// One table of layout-metric tokens: every spacing, font size, icon size and fixed height the
// views use (listed in layout_tokens.h). A default-constructed table holds the unscaled defaults.
struct AppDimens
{
#define KELVO_TOKEN_FIELD(name, value) double name = value;
    KELVO_LAYOUT_TOKENS(KELVO_TOKEN_FIELD)
#undef KELVO_TOKEN_FIELD

    struct Token
    {
        std::string_view name;
        double AppDimens::*field;
    };
#define KELVO_TOKEN_ONE(name, value) +1
    static constexpr std::size_t tokenCount = 0 KELVO_LAYOUT_TOKENS(KELVO_TOKEN_ONE);
#undef KELVO_TOKEN_ONE

    // Every token in table order, for code that treats the table as a whole.
    [[nodiscard]] static const std::array<Token, tokenCount> &tokens();

    // The width class of a window `width` logical pixels wide.
    [[nodiscard]] static DeviceType deviceTypeFor(double width);

    // One token value scaled for a window `width` logical pixels wide, rounded down.
    [[nodiscard]] static double calculateSize(double size, double width);

    // A fresh table with every token scaled from its default for that width.
    [[nodiscard]] static AppDimens scaledFor(double width);

    friend bool operator==(const AppDimens &, const AppDimens &) = default;
};
