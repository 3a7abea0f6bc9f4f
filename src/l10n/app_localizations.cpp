/*
 * Builds string tables of two kinds. A bound table owns a translator loaded from one language's
 * compiled-in resource. An unbound table reads through whatever translators the application has
 * installed. text() routes each key to the right source, and lookupAppLocalizations refuses any
 * language missing from the language list.
 */
#include "l10n/app_localizations.h"

#include "l10n/languages.h"

#include <QTranslator>

#include <stdexcept>

AppLocalizations::AppLocalizations(QString languageCode, std::shared_ptr<QTranslator> translator)
    : _languageCode(std::move(languageCode))
    , _translator(std::move(translator))
{
}

AppLocalizations AppLocalizations::of()
{
    return AppLocalizations({}, nullptr);
}

QStringList AppLocalizations::keys()
{
// Expands the key-list macro into one string literal per key, spelled exactly as the key is
// written.
#define KELVO_L10N_KEY_TEXT(key) QStringLiteral(#key),
    return {KELVO_L10N_KEYS(KELVO_L10N_KEY_TEXT)};
#undef KELVO_L10N_KEY_TEXT
}

QString AppLocalizations::text(const char *key) const
{
    // A bound table answers only from its own translator and never falls back to the application's
    // translators.
    if (_translator)
        return _translator->translate(nullptr, key);
    // qtTrId answers an unknown id with the id itself; no entry's text equals its key.
    const QString translated = qtTrId(key);
    return translated == QLatin1String(key) ? QString() : translated;
}

AppLocalizations lookupAppLocalizations(const AppLocale &locale)
{
    // Only the language subtag picks the file. The country is ignored, so "fa_IR" loads the "fa"
    // table.
    const QString language = locale.languageCode();
    if (Languages::find(language)) {
        auto translator = std::make_shared<QTranslator>();
        // The files are compiled in; failing to open one means the build is broken.
        if (!translator->load(QStringLiteral(":/i18n/kelvo_%1.qm").arg(language)))
            throw std::runtime_error("The string table for \"" + language.toStdString()
                                     + "\" is missing from the binary.");
        return AppLocalizations(language, std::move(translator));
    }
    throw std::invalid_argument(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                       "Please report this fault together with the configuration of the tool "
                       "that generated the string tables.")
            .arg(locale.toString())
            .toStdString());
}
