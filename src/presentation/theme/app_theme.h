#pragma once

#include "app_bar_theme.h"
#include "app_palette.h"
#include "color_scheme.h"
#include "text_theme.h"

// A theme as a value: built once from the layout metrics of that moment, it does not follow
// later changes of the metrics. Views choose their light or dark variants by `dark` only.
class AppTheme
{
    Q_GADGET
    QML_VALUE_TYPE(appTheme)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QString languageCode MEMBER languageCode)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor)
    Q_PROPERTY(QColor scaffoldBackgroundColor MEMBER scaffoldBackgroundColor)
    Q_PROPERTY(QColor dialogBackgroundColor MEMBER dialogBackgroundColor)
    Q_PROPERTY(QColor bottomSheetBackgroundColor MEMBER bottomSheetBackgroundColor)
    Q_PROPERTY(QColor drawerBackgroundColor MEMBER drawerBackgroundColor)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(AppBarTheme appBarTheme MEMBER appBarTheme)
    Q_PROPERTY(ColorScheme colorScheme MEMBER colorScheme)
    Q_PROPERTY(TextTheme textTheme MEMBER textTheme)
    Q_PROPERTY(AppPalette palette MEMBER palette)

public:
    bool dark = false;
    // The language the theme was built for; it decides the font family.
    QString languageCode;
    QString fontFamily;
    QColor primaryColor;
    QColor scaffoldBackgroundColor;
    QColor dialogBackgroundColor;
    QColor bottomSheetBackgroundColor;
    QColor drawerBackgroundColor;
    // The colour of every text-theme style.
    QColor textColor;
    AppBarTheme appBarTheme;
    ColorScheme colorScheme;
    TextTheme textTheme;
    AppPalette palette;

    friend bool operator==(const AppTheme &, const AppTheme &) = default;
};
