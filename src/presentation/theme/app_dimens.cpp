#include "app_dimens.h"

#include <cmath>

#define KELVO_TOKEN(name) AppDimens::Token{#name, &AppDimens::name}

const std::array<AppDimens::Token, AppDimens::tokenCount> &AppDimens::tokens()
{
    static const std::array<Token, tokenCount> all{
        KELVO_TOKEN(space3xs), KELVO_TOKEN(space2xs), KELVO_TOKEN(spaceXs), KELVO_TOKEN(spaceS),
        KELVO_TOKEN(spaceM), KELVO_TOKEN(spaceL), KELVO_TOKEN(spaceXl), KELVO_TOKEN(space2xl),
        KELVO_TOKEN(space3xl), KELVO_TOKEN(space4xl), KELVO_TOKEN(space5xl), KELVO_TOKEN(space6xl),
        KELVO_TOKEN(fontXs), KELVO_TOKEN(fontS), KELVO_TOKEN(fontM), KELVO_TOKEN(fontL),
        KELVO_TOKEN(fontXl), KELVO_TOKEN(font2xl), KELVO_TOKEN(font3xl), KELVO_TOKEN(font4xl),
        KELVO_TOKEN(font5xl), KELVO_TOKEN(font6xl), KELVO_TOKEN(font7xl),
        KELVO_TOKEN(iconS), KELVO_TOKEN(iconM), KELVO_TOKEN(iconL),
        KELVO_TOKEN(controlHeight), KELVO_TOKEN(progressStroke), KELVO_TOKEN(borderThin),
        KELVO_TOKEN(shadowOffset), KELVO_TOKEN(placeholderBarWidth),
        KELVO_TOKEN(binPlaceholderHeight), KELVO_TOKEN(ibanPlaceholderHeight),
        KELVO_TOKEN(vatPlaceholderHeight), KELVO_TOKEN(swiftPlaceholderHeight),
        KELVO_TOKEN(letterBannerHeight),
    };
    return all;
}

#undef KELVO_TOKEN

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
    const AppDimens defaults;
    AppDimens scaled;
    for (const Token &token : tokens())
        scaled.*token.field = calculateSize(defaults.*token.field, width);
    return scaled;
}
