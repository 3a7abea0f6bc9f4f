/*
 * Scales the layout-token table to a window width: the width picks a device class, and the class
 * picks a factor. Every token is then scaled from its default through the member pointer in the
 * token list.
 */
#include "app_dimens.h"

#include <cmath>

const std::array<AppDimens::Token, AppDimens::tokenCount> &AppDimens::tokens()
{
#define KELVO_TOKEN_ENTRY(name, value) Token{#name, &AppDimens::name},
    // Built on the first call; the macro expands to one entry per token, in declaration order,
    // matching tokenCount.
    static const std::array<Token, tokenCount> all{KELVO_LAYOUT_TOKENS(KELVO_TOKEN_ENTRY)};
#undef KELVO_TOKEN_ENTRY
    return all;
}

DeviceType AppDimens::deviceTypeFor(double width)
{
    // The classes leave gaps (390..391, 480..481, 768..769); widths that fall into one of them
    // are classed as large tablets.
    if (width < 360)
        return DeviceType::SmallPhone;
    if (width <= 390)
        return DeviceType::MediumPhone;
    if (width > 391 && width <= 480)
        return DeviceType::LargePhone;
    if (width >= 481 && width <= 768)
        return DeviceType::Tablet;
    if (width >= 769)
        return DeviceType::Tablet;
    return DeviceType::LargeTablet;
}

double AppDimens::calculateSize(double size, double width)
{
    // Multiply before dividing, then round down, so that e.g. 16 x 1.2 gives 19.
    switch (deviceTypeFor(width)) {
    // E.g. a 340-wide window and a token of 16 give floor(12.8) = 12; at 375 wide, floor(15.2) =
    // 15.
    case DeviceType::SmallPhone: return std::floor(size * 320 / 400);
    case DeviceType::MediumPhone: return std::floor(size * 380 / 400);
    case DeviceType::LargePhone: return size;
    case DeviceType::Tablet: return std::floor(size * 1.2);
    case DeviceType::LargeTablet: return std::floor(size * 600 / 400);
    }
    return size;
}

AppDimens AppDimens::scaledFor(double width)
{
    // Each token is scaled from a fresh default table, so scaling again for another width does not
    // compound.
    const AppDimens defaults;
    AppDimens scaled;
    for (const Token &token : tokens())
        scaled.*token.field = calculateSize(defaults.*token.field, width);
    return scaled;
}
