#pragma once

#include "utils/formatters/en_thousands_formatter.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// The amount and rate fields' input formatter, creatable in QML as `EnThousandsFormatter {}`
// (it lives in the utilities, below the views).
struct EnThousandsFormatterForeign
{
    Q_GADGET
    QML_FOREIGN(EnThousandsFormatter)
    QML_NAMED_ELEMENT(EnThousandsFormatter)
};
