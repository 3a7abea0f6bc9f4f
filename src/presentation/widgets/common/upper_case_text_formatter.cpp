#include "presentation/widgets/common/upper_case_text_formatter.h"

#include <algorithm>

TextEditValue UpperCaseTextFormatter::formatEdit(const QString &, const QString &newText, int caret) const
{
    const QString upper = newText.toUpper();
    // Upper-casing can lengthen a text ("ß" becomes "SS"); the caret must stay inside it.
    return {upper, std::clamp(caret, 0, int(upper.size()))};
}
