#pragma once

#include "core/enum/currency_convertor_type.h"
#include "core/enum/vat_type.h"

#include <QtQml/qqmlregistration.h>

// The core enumerations as QML sees them: `CurrencyConvertorType.Dollar`, `VatType.Reduced`.
// They live below the presentation layer, so they are registered here as foreign namespaces.

namespace CurrencyConvertorTypesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CurrencyConvertorTypes)
QML_NAMED_ELEMENT(CurrencyConvertorType)
} // namespace CurrencyConvertorTypesForeign

namespace VatTypesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(VatTypes)
QML_NAMED_ELEMENT(VatType)
} // namespace VatTypesForeign
