/*
 * Turns locale names into a language and an optional country subtag. Construction swaps withdrawn
 * codes for their successors. fromName first strips any encoding and modifier, then splits on '-'
 * or '_', and finally takes the first later subtag that looks like a country.
 */
#include "l10n/app_locale.h"

#include <QHash>
#include <QStringList>

namespace {

QString replaceWithdrawnLanguage(const QString &code)
{
    static const QHash<QString, QString> replacements = {
        {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")},
        {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // A code missing from the table comes back unchanged. The match is case-sensitive, so "IW" is
    // not replaced.
    return replacements.value(code, code);
}

QString replaceWithdrawnCountry(const QString &code)
{
    static const QHash<QString, QString> replacements = {
        {QStringLiteral("BU"), QStringLiteral("MM")},
        {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")},
        {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")},
        {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return replacements.value(code, code);
}

bool isCountrySubtag(QStringView subtag)
{
    // A country is two letters or three digits. A four-letter script subtag such as "Hant" fails
    // both tests, so it is skipped.
    if (subtag.size() == 2)
        return subtag.at(0).isLetter() && subtag.at(1).isLetter();
    if (subtag.size() == 3)
        return subtag.at(0).isDigit() && subtag.at(1).isDigit() && subtag.at(2).isDigit();
    return false;
}

} // namespace

AppLocale::AppLocale(const QString &languageCode, const QString &countryCode)
    : _languageCode(replaceWithdrawnLanguage(languageCode))
    , _countryCode(replaceWithdrawnCountry(countryCode))
{
}

AppLocale AppLocale::fromName(QStringView name)
{
    // POSIX names may carry an encoding or a modifier ("de_AT.UTF-8@euro"); neither names a table.
    QString tag = name.toString();
    // Both cuts are applied in turn. For example, "de_AT.UTF-8@euro" is cut at '.' to "de_AT", and
    // '@' is then no longer found.
    for (const QChar end : {u'.', u'@'}) {
        const qsizetype at = tag.indexOf(end);
        if (at >= 0)
            tag.truncate(at);
    }
    tag.replace(u'-', u'_');
    const QStringList subtags = tag.split(u'_');
    // split always returns at least one element, so first() is valid. An empty name, or one
    // starting with a separator, gives an empty locale.
    if (subtags.first().isEmpty())
        return {};
    QString country;
    // Starting at 1 skips the language. In "zh_Hant_TW" the loop passes over "Hant" and keeps
    // "TW".
    for (qsizetype i = 1; i < subtags.size(); ++i) {
        if (isCountrySubtag(subtags.at(i))) {
            country = subtags.at(i);
            break;
        }
    }
    return AppLocale(subtags.first(), country);
}

QString AppLocale::toString() const
{
    return _countryCode.isEmpty() ? _languageCode : _languageCode + u'_' + _countryCode;
}
