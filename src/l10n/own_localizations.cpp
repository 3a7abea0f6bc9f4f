#include "l10n/own_localizations.h"

#include "l10n/languages.h"

#include <QCoreApplication>
#include <QTranslator>

QStringList OwnLocalizations::keys()
{
#define KELVO_OWN_TEXT_KEY(key) QStringLiteral(#key),
    return {KELVO_OWN_TEXT_KEYS(KELVO_OWN_TEXT_KEY)};
#undef KELVO_OWN_TEXT_KEY
}

std::unique_ptr<QTranslator> OwnLocalizations::translatorFor(const QString &languageCode)
{
    if (!Languages::find(languageCode))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // Compiled in like the main table: a file that will not open means a broken build.
    if (!translator->load(QStringLiteral(":/i18n/kelvo_own_%1.qm").arg(languageCode)))
        return nullptr;
    return translator;
}

QString OwnLocalizations::text(const char *key)
{
    // qtTrId answers an unknown id with the id itself.
    const QString translated = qtTrId(key);
    return translated == QLatin1String(key) ? QString() : translated;
}
