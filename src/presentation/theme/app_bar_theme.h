/*
 * A QML value type for an app bar's look; its defaulted equality makes two themes equal only when
 * all four fields match.
 */
#pragma once

#include "text_style.h"

// How app bars look under a theme.
class AppBarTheme
{
    Q_GADGET
    QML_VALUE_TYPE(appBarTheme)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(double elevation MEMBER elevation)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(TextStyle titleTextStyle MEMBER titleTextStyle)

public:
    QColor backgroundColor;
    // The colours start as invalid QColor values, and the elevation starts at zero.
    double elevation = 0;
    QColor iconColor;
    TextStyle titleTextStyle;

    friend bool operator==(const AppBarTheme &, const AppBarTheme &) = default;
};
