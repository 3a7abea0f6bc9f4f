/*
 * Normalises digits to ASCII and turns blank or white-space-only text into an empty optional.
 */
#include "utils/extension/string_ex.h"

QString toEnglishDigits(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        // Shifts by the block start, so U+0663 becomes '0' + 3, which is '3'.
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
    }
    return result;
}

std::optional<QString> nullIfEmpty(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> nullIfEmpty(const std::optional<QString> &text)
{
    // An empty optional passes through; otherwise the text is trimmed as above.
    return text ? nullIfEmpty(*text) : std::nullopt;
}
