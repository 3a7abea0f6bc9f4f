#include "l10n/language_texts.h"

#include "l10n/languages.h"
#include "l10n/own_localizations.h"

#include <QTranslator>

LanguageTexts::LanguageTexts(const QString &languageCode)
    : _languageCode(Languages::find(languageCode) ? languageCode : Languages::fallback().code)
    , _main(std::make_unique<QTranslator>())
    , _own(OwnLocalizations::translatorFor(_languageCode))
{
    // Compiled in like the tables the translator installs: a file that will not open is a broken
    // build, and the texts then read empty rather than in another language.
    if (!_main->load(QStringLiteral(":/i18n/kelvo_%1.qm").arg(_languageCode)))
        _main.reset();
}

LanguageTexts::~LanguageTexts() = default;
LanguageTexts::LanguageTexts(LanguageTexts &&) noexcept = default;
LanguageTexts &LanguageTexts::operator=(LanguageTexts &&) noexcept = default;

QString LanguageTexts::text(const char *key) const
{
    if (_own) {
        const QString own = _own->translate(nullptr, key);
        if (!own.isEmpty())
            return own;
    }
    return _main ? _main->translate(nullptr, key) : QString();
}
