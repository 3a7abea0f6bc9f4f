#pragma once

#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"

#include <QStringList>

// Decides which string table a locale gets. Only the language subtag counts: "fa_IR" and "fa"
// both give Persian.
class AppLocalizationsDelegate
{
public:
    [[nodiscard]] static bool isSupported(const AppLocale &locale);
    // The table for a supported locale, complete when returned; throws like lookupAppLocalizations.
    [[nodiscard]] static AppLocalizations load(const AppLocale &locale);

    // The language whose table a view shows. A set locale gets its own table when supported and
    // English otherwise; while no locale is set, the first of the preferred languages (best first,
    // as QLocale::uiLanguages() lists them) that has a table wins, and English when none has.
    [[nodiscard]] static QString resolve(const AppLocale &locale,
                                         const QStringList &preferredLanguages);
};
