#pragma once

#include "text_style.h"

// The eight text styles a theme sets. The medium body style is larger than the large one.
class TextTheme
{
    Q_GADGET
    QML_VALUE_TYPE(textTheme)
    Q_PROPERTY(TextStyle displayLarge MEMBER displayLarge)
    Q_PROPERTY(TextStyle displayMedium MEMBER displayMedium)
    Q_PROPERTY(TextStyle displaySmall MEMBER displaySmall)
    Q_PROPERTY(TextStyle headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(TextStyle headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(TextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(TextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(TextStyle bodySmall MEMBER bodySmall)

public:
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;

    friend bool operator==(const TextTheme &, const TextTheme &) = default;
};
