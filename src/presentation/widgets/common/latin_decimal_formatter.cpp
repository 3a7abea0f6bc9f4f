/*
 * Passes typed text through toEnglishDigits, maps U+066B to a point and keeps the caret.
 */
#include "presentation/widgets/common/latin_decimal_formatter.h"

#include "utils/extension/string_ex.h"

TextEditValue LatinDecimalFormatter::formatEdit(const QString &, const QString &newText, int caret) const
{
    return {toEnglishDigits(newText).replace(u'\u066B', u'.'), caret};
}
