#pragma once

#include "utils/formatters/text_input_formatter.h"

// Turns Persian and Arabic-Indic digits into Latin ones as they are typed and changes nothing
// else; the caret keeps its offset because every replacement is one code unit for one.
class DigitEnglishFormatter : public TextInputFormatter
{
    Q_OBJECT
public:
    using TextInputFormatter::TextInputFormatter;

    [[nodiscard]] Q_INVOKABLE static QString convertToEnglishDigits(const QString &text);

    [[nodiscard]] TextEditValue formatEdit(const QString &oldText, const QString &newText, int caret) const override;
};
