#pragma once

#include "utils/formatters/digit_english_formatter.h"
#include "utils/formatters/upper_case_text_formatter.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// The banking checkers' input formatters, creatable in QML (they live in the utilities, below
// the views): the IBAN field's upper-casing and the BIN field's digit normalising.
struct UpperCaseTextFormatterForeign
{
    Q_GADGET
    QML_FOREIGN(UpperCaseTextFormatter)
    QML_NAMED_ELEMENT(UpperCaseTextFormatter)
};

struct DigitEnglishFormatterForeign
{
    Q_GADGET
    QML_FOREIGN(DigitEnglishFormatter)
    QML_NAMED_ELEMENT(DigitEnglishFormatter)
};
