#pragma once

#include "presentation/widgets/common/text_input_formatter.h"

#include <QtQml/qqmlregistration.h>

// Upper-cases what is typed (IBAN and country-code fields).
// Creatable in QML as `UpperCaseTextFormatter {}`.
class UpperCaseTextFormatter : public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextInputFormatter::TextInputFormatter;

    [[nodiscard]] TextEditValue formatEdit(const QString &oldText, const QString &newText, int caret) const override;
};
