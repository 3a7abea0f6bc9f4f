/*
 * Turns a brightness, a language code and a table of layout metrics into one complete AppTheme
 * value. lightTheme and darkTheme only pass the locale's name on to build. build picks the font
 * family through fontFamily, fills in fixed colours chosen by `dark`, and sizes the app bar title
 * and the text styles from the metrics. Each call makes a fresh value, so metrics that change
 * later reach views only through a new build.
 */
#include "app_themes.h"

#include "app_dimens_store.h"

namespace {

// QColor built from a QRgb drops the alpha byte, while fromRgba keeps the top byte of these
// literals as alpha.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

TextStyle style(const QString &family, double size, int weight, const QColor &color)
{
    TextStyle result;
    result.family = family;
    result.size = size;
    result.weight = weight;
    result.color = color;
    return result;
}

} // namespace

QString AppThemes::fontFamily(const QString &languageCode)
{
    // QLocale applies the usual canonical mapping of withdrawn codes and accepts "fa", "fa_IR"
    // and "fa-IR" alike. An unknown code is not Persian.
    const QLocale locale(languageCode);
    // For example, "fa_IR" and "fa-IR" give "yekan", while "en" and "de" give "yekanEn".
    return locale.language() == QLocale::Persian ? persianFamily : latinFamily;
}

AppTheme AppThemes::build(bool dark, const QString &languageCode, const AppDimens &dimens)
{
    AppTheme theme;
    theme.dark = dark;
    theme.languageCode = languageCode;
    theme.fontFamily = fontFamily(languageCode);

    // One ink serves the primary colour, the text colour, the app bar icon and every text style,
    // so they always match.
    const QColor ink = argb(dark ? 0xFFD0D0D0 : 0xFF1C1C1E);
    theme.primaryColor = ink;
    theme.textColor = ink;
    theme.scaffoldBackgroundColor = argb(dark ? 0xFF000000 : 0xFFF5F5F5);
    theme.dialogBackgroundColor = argb(dark ? 0xFF1C1C1E : 0xFFFFFFFF);
    theme.bottomSheetBackgroundColor = argb(dark ? 0xFF1C1C1E : 0xFFFFFFFF);
    theme.drawerBackgroundColor = argb(dark ? 0xFF000000 : 0xFFFFFFFF);

    theme.appBarTheme.backgroundColor = argb(dark ? 0xFF1C1C1E : 0xFFFFFFFF);
    theme.appBarTheme.elevation = 0;
    theme.appBarTheme.iconColor = ink;
    // The title takes fontXl from the metrics, so a rebuild after scaling also resizes it.
    theme.appBarTheme.titleTextStyle = style(theme.fontFamily, dimens.fontXl, QFont::Bold, ink);

    ColorScheme &scheme = theme.colorScheme;
    scheme.primary = argb(dark ? 0xFFFFFFFF : 0xFF000000);
    scheme.onPrimary = argb(dark ? 0xFF000000 : 0xFFFFFFFF);
    scheme.secondary = argb(dark ? 0xFFD0D0D0 : 0xFF1C1C1E);
    // The error colour and onSecondary stay the same in both brightnesses.
    scheme.onSecondary = argb(0xFF000000);
    scheme.error = argb(0xFFB53A34);
    scheme.onError = argb(dark ? 0xFF000000 : 0xFFFFFFFF);
    scheme.surface = argb(dark ? 0xFF121212 : 0xFFFFFFFF);
    scheme.onSurface = argb(dark ? 0xFFFFFFFF : 0xFF000000);
    scheme.background = argb(dark ? 0xFF121212 : 0xFFFFFFFF);
    scheme.onBackground = argb(dark ? 0xFFFFFFFF : 0xFF000000);

    // This reference reads theme.fontFamily, which must already be set above.
    const QString &family = theme.fontFamily;
    TextTheme &text = theme.textTheme;
    text.displayLarge = style(family, dimens.font2xl, QFont::Bold, ink);
    text.displayMedium = style(family, dimens.fontXl, QFont::DemiBold, ink);
    text.displaySmall = style(family, dimens.fontL, QFont::Medium, ink);
    text.headlineMedium = style(family, dimens.fontM, QFont::Bold, ink);
    text.headlineSmall = style(family, dimens.fontS, QFont::DemiBold, ink);
    text.bodyLarge = style(family, dimens.fontM, QFont::Normal, ink);
    // With the defaults, bodyMedium gets fontL (18) and bodyLarge gets fontM (16).
    text.bodyMedium = style(family, dimens.fontL, QFont::Normal, ink);
    text.bodySmall = style(family, dimens.fontS, QFont::Normal, ink);

    theme.palette = AppPalette::forBrightness(dark);
    return theme;
}

AppTheme AppThemes::lightTheme(const QLocale &locale, const AppDimens &dimens)
{
    // name() gives forms such as "fa_IR", which fontFamily accepts.
    return build(false, locale.name(), dimens);
}

AppTheme AppThemes::darkTheme(const QLocale &locale, const AppDimens &dimens)
{
    return build(true, locale.name(), dimens);
}
