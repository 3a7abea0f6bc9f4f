#pragma once

#include "utils/formatters/text_input_formatter.h"

// Upper-cases what is typed (IBAN and country-code fields).
class UpperCaseTextFormatter : public TextInputFormatter
{
    Q_OBJECT
public:
    using TextInputFormatter::TextInputFormatter;

    [[nodiscard]] TextEditValue formatEdit(const QString &oldText, const QString &newText, int caret) const override;
};
