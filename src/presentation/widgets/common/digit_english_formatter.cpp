/*
 * Rewrites the new text through toEnglishDigits, ignoring the old text and returning the caret
 * unchanged.
 */
#include "presentation/widgets/common/digit_english_formatter.h"

#include "utils/extension/string_ex.h"

QString DigitEnglishFormatter::convertToEnglishDigits(const QString &text)
{
    return toEnglishDigits(text);
}

TextEditValue DigitEnglishFormatter::formatEdit(const QString &, const QString &newText, int caret) const
{
    return {convertToEnglishDigits(newText), caret};
}
