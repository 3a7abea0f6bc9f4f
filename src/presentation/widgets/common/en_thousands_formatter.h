#pragma once

#include "presentation/widgets/common/text_input_formatter.h"

#include <QtQml/qqmlregistration.h>

// The amount and rate fields: whatever is typed (Latin, Persian or Arabic digits and
// separators) is shown as Latin digits grouped with commas, and the caret stays after the same
// digit it followed before the commas moved.
// Creatable in QML as `EnThousandsFormatter {}`.
class EnThousandsFormatter : public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextInputFormatter::TextInputFormatter;

    // Reduces any typed or shown number to plain digits with at most one point. The result may
    // be empty, may be just ".", may start with "." or with zeros, and never holds a sign or an
    // exponent. This is also how a number is read back from a shown text.
    [[nodiscard]] Q_INVOKABLE static QString normalize(const QString &text);

    [[nodiscard]] TextEditValue formatEdit(const QString &oldText, const QString &newText, int caret) const override;

private:
    friend class TestNumberEntry;

    [[nodiscard]] static QString _toEnglishDigits(const QString &text);
    // Groups the integer part of a normalized text in threes; a trailing point stays visible.
    [[nodiscard]] static QString _formatWithCommas(const QString &text);
};
