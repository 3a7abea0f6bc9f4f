#include "l10n/app_localizations_delegate.h"

bool AppLocalizationsDelegate::isSupported(const AppLocale &locale)
{
    return AppLocalizations::supportedLanguages().contains(locale.languageCode());
}

AppLocalizations AppLocalizationsDelegate::load(const AppLocale &locale)
{
    return lookupAppLocalizations(locale);
}

QString AppLocalizationsDelegate::resolve(const AppLocale &locale,
                                          const QStringList &preferredLanguages)
{
    const QString fallback = AppLocalizations::supportedLanguages().first();
    if (!locale.isEmpty())
        return isSupported(locale) ? locale.languageCode() : fallback;
    for (const QString &name : preferredLanguages) {
        const AppLocale preferred = AppLocale::fromName(name);
        if (isSupported(preferred))
            return preferred.languageCode();
    }
    return fallback;
}
