#pragma once

#include "presentation/widgets/common/text_input_formatter.h"

#include <QtQml/qqmlregistration.h>

// The percentage field: Persian and Arabic-Indic digits and the Arabic decimal separator "٫"
// show as Latin digits and "." as they are typed, as in the amount field; everything else stays
// as typed, so a text that is no number remains visible for what it is. Every replacement is one
// code unit for one, so the caret keeps its offset.
// Creatable in QML as `LatinDecimalFormatter {}`.
class LatinDecimalFormatter : public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextInputFormatter::TextInputFormatter;

    [[nodiscard]] TextEditValue formatEdit(const QString &oldText, const QString &newText, int caret) const override;
};
