#pragma once

#include "presentation/widgets/common/text_input_formatter.h"

#include <QtQml/qqmlregistration.h>

// Turns Persian and Arabic-Indic digits into Latin ones as they are typed and changes nothing
// else; the caret keeps its offset because every replacement is one code unit for one.
// Creatable in QML as `DigitEnglishFormatter {}` (the BIN field).
class DigitEnglishFormatter : public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextInputFormatter::TextInputFormatter;

    [[nodiscard]] Q_INVOKABLE static QString convertToEnglishDigits(const QString &text);

    [[nodiscard]] TextEditValue formatEdit(const QString &oldText, const QString &newText, int caret) const override;
};
