#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace CalculatorCurrencyTabTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(CalculatorCurrencyTabType)

// The calculator's modes, in the order of its tabs: the margin is taken off when buying and
// added when exchanging or selling.
enum class CalculatorCurrencyTabType { Buy, Exchange, Sell };
Q_ENUM_NS(CalculatorCurrencyTabType)

// "CalculatorCurrencyTabType." followed by the name, for diagnostics.
[[nodiscard]] QString debugName(CalculatorCurrencyTabType type);
// The tab's label in `table`, by default the table in force.
[[nodiscard]] QString localizedName(CalculatorCurrencyTabType type,
                                    const AppLocalizations &table = AppLocalizations::of());

} // namespace CalculatorCurrencyTabTypes

using CalculatorCurrencyTabTypes::CalculatorCurrencyTabType;
