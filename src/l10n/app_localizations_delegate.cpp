/*
 * Maps a locale to a spoken language code by its language subtag alone. An explicitly set locale
 * is preferred over the system's preferred list.
 */
#include "l10n/app_localizations_delegate.h"

#include "l10n/languages.h"

bool AppLocalizationsDelegate::isSupported(const AppLocale &locale)
{
    return Languages::find(locale.languageCode()) != nullptr;
}

AppLocalizations AppLocalizationsDelegate::load(const AppLocale &locale)
{
    return lookupAppLocalizations(locale);
}

QString AppLocalizationsDelegate::resolve(const AppLocale &locale,
                                          const QStringList &preferredLanguages)
{
    const QString fallback = Languages::fallback().code;
    // A set but unsupported locale goes straight to the fallback. For example, "xx" gives English
    // even when "fa" is preferred, because the list is consulted only while no locale is set.
    if (!locale.isEmpty())
        return isSupported(locale) ? locale.languageCode() : fallback;
    for (const QString &name : preferredLanguages) {
        const AppLocale preferred = AppLocale::fromName(name);
        if (isSupported(preferred))
            return preferred.languageCode();
    }
    return fallback;
}
