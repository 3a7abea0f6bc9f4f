/*
 * Builds the language list once from the language macro. It answers look-ups by exact code, and
 * the first entry stands in for any code that is not spoken.
 */
#include "l10n/languages.h"

namespace Languages {

const QList<Language> &all()
{
// Each X line becomes one Language. The code is stringified, so en becomes "en", and the direction
// names a Qt enumerator.
#define KELVO_LANGUAGE_ENTRY(code, label, nativeName, direction, formattingLocale)                  \
    Language{QStringLiteral(#code), QStringLiteral(label), QStringLiteral(nativeName),         \
             Qt::direction, QStringLiteral(formattingLocale)},
    static const QList<Language> languages = {KELVO_LANGUAGES(KELVO_LANGUAGE_ENTRY)};
#undef KELVO_LANGUAGE_ENTRY
    return languages;
}

QStringList codes()
{
    QStringList result;
    for (const Language &language : all())
        result.append(language.code);
    return result;
}

const Language *find(QStringView code)
{
    for (const Language &language : all()) {
        // A linear scan over a handful of entries. The returned pointer stays valid because the
        // list is a function-local static.
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

const Language &fallback()
{
    return all().first();
}

Qt::LayoutDirection directionOf(QStringView code)
{
    const Language *language = find(code);
    // An unknown code takes the first entry's direction, so "xx" reads left to right.
    return (language ? *language : fallback()).direction;
}

QString formattingLocaleOf(QStringView code)
{
    const Language *language = find(code);
    return (language ? *language : fallback()).formattingLocale;
}

} // namespace Languages
