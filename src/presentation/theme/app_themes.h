#pragma once

#include "app_dimens.h"
#include "app_theme.h"

#include <QLocale>
#include <QString>

// Builds the application's two themes from a table of layout metrics.
class AppThemes
{
public:
    AppThemes() = delete;

    // The themes of the Part's names, from the given metrics (the unscaled defaults unless told).
    [[nodiscard]] static AppTheme lightTheme(const QLocale &locale, const AppDimens &dimens = AppDimens());
    [[nodiscard]] static AppTheme darkTheme(const QLocale &locale, const AppDimens &dimens = AppDimens());

    // One theme for a brightness, a language code
    // ("fa", "fa_IR", "en", ...) and an explicit table of metrics.
    [[nodiscard]] static AppTheme build(bool dark, const QString &languageCode, const AppDimens &dimens);

    // "yekan" for Persian, "yekanEn" for every other language.
    [[nodiscard]] static QString fontFamily(const QString &languageCode);

    static inline const QString persianFamily = QStringLiteral("yekan");
    static inline const QString latinFamily = QStringLiteral("yekanEn");
    static inline const QString iconFamily = QStringLiteral("KELVO-Icons");
};
