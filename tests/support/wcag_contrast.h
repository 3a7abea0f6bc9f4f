#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Contrast between two opaque colours as WCAG 2 measures it: 1:1 (the same) to 21:1 (black on
// white), from their relative luminances in linear sRGB.
namespace WcagContrast {

inline double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` painted at its own alpha times `opacity` on the opaque `under`: the colour that shows.
inline QColor blend(const QColor &over, const QColor &under, double opacity = 1.0)
{
    const double a = std::clamp(over.alphaF() * opacity, 0.0, 1.0);
    const auto mix = [a](double top, double bottom) { return top * a + bottom * (1.0 - a); };
    return QColor::fromRgbF(float(mix(over.redF(), under.redF())), float(mix(over.greenF(), under.greenF())),
                            float(mix(over.blueF(), under.blueF())));
}

// AA: 4.5:1 for body text, 3:1 for large text (24 px and up, or 18.66 px and up in bold).
inline bool isLarge(double pixelSize, bool bold)
{
    return pixelSize >= 24.0 || (bold && pixelSize >= 18.66);
}
inline double required(double pixelSize, bool bold)
{
    return isLarge(pixelSize, bold) ? 3.0 : 4.5;
}

} // namespace WcagContrast
