/*
 * Checks a text character by character and hands a plausible one back unchanged, or else the empty
 * text.
 */
#include "core/config/language_tag.h"

bool LanguageTag::isPlausible(QStringView text)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        // Any character besides an ASCII letter, digit, "-" or "_" fails the whole text, so
        // "fa_IR" passes and "fa IR" stops at the space.
        if (!letter && !(u >= u'0' && u <= u'9') && u != u'-' && u != u'_')
            return false;
    }
    return true;
}

QString LanguageTag::plausibleOrEmpty(const QString &text)
{
    return isPlausible(text) ? text : QString();
}
