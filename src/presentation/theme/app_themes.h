#pragma once

#include "app_dimens.h"
#include "app_theme.h"

#include <QLocale>
#include <QString>

// Builds the application's two themes. The metrics-free overloads read the current table of
// layout metrics, so a theme built before the table is scaled carries the defaults.
class AppThemes
{
public:
    AppThemes() = delete;

    [[nodiscard]] static AppTheme lightTheme(const QLocale &locale);
    [[nodiscard]] static AppTheme darkTheme(const QLocale &locale);

    // The seam for the application controller: one theme for a brightness, a language code
    // ("fa", "fa_IR", "en", ...) and an explicit table of metrics.
    [[nodiscard]] static AppTheme build(bool dark, const QString &languageCode, const AppDimens &dimens);
    [[nodiscard]] static AppTheme build(bool dark, const QString &languageCode);

    // "yekan" for Persian, "yekanEn" for every other language.
    [[nodiscard]] static QString fontFamily(const QString &languageCode);

    static inline const QString persianFamily = QStringLiteral("yekan");
    static inline const QString latinFamily = QStringLiteral("yekanEn");
    static inline const QString iconFamily = QStringLiteral("KELVO-Icons");
};
