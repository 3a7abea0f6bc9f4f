#pragma once

#include "device_type.h"

#include <array>
#include <string_view>

// One table of layout-metric tokens: every spacing, font size, icon size and fixed height the
// views use. A default-constructed table holds the unscaled defaults (the values for windows
// above 391 and up to 480 logical pixels wide).
struct AppDimens
{
    double space3xs = 2;
    double space2xs = 4;
    double spaceXs = 6;
    double spaceS = 8;
    double spaceM = 12;
    double spaceL = 16;
    double spaceXl = 20;
    double space2xl = 24;
    double space3xl = 32;
    double space4xl = 36;
    double space5xl = 44;
    double space6xl = 60;

    double fontXs = 12;
    double fontS = 14;
    double fontM = 16;
    double fontL = 18;
    double fontXl = 20;
    double font2xl = 24;
    double font3xl = 28;
    double font4xl = 32;
    double font5xl = 36;
    double font6xl = 44;
    double font7xl = 70;

    double iconS = 18;
    double iconM = 24;
    double iconL = 30;

    double controlHeight = 50;
    double progressStroke = 3;
    double borderThin = 1;
    double shadowOffset = 4;
    double placeholderBarWidth = 60;
    double binPlaceholderHeight = 250;
    double ibanPlaceholderHeight = 250;
    double vatPlaceholderHeight = 250;
    double swiftPlaceholderHeight = 230;
    double letterBannerHeight = 150;

    struct Token
    {
        std::string_view name;
        double AppDimens::*field;
    };
    static constexpr std::size_t tokenCount = 36;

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
