/*
 * Maps each calculator tab mode to a fixed diagnostic name and to its label in a localization
 * table.
 */
#include "calculator_currency_tab_type.h"

namespace CalculatorCurrencyTabTypes {

QString debugName(CalculatorCurrencyTabType type)
{
    switch (type) {
    case CalculatorCurrencyTabType::Buy:
        return QStringLiteral("CalculatorCurrencyTabType.buy");
    case CalculatorCurrencyTabType::Exchange:
        return QStringLiteral("CalculatorCurrencyTabType.exchange");
    case CalculatorCurrencyTabType::Sell:
        return QStringLiteral("CalculatorCurrencyTabType.sell");
    }
    // Every enumerator returns inside the switch, so only a value outside the enum gets here.
    Q_UNREACHABLE();
    return {};
}

QString localizedName(CalculatorCurrencyTabType type, const AppLocalizations &table)
{
    switch (type) {
    case CalculatorCurrencyTabType::Buy:
        return table.buy();
    case CalculatorCurrencyTabType::Exchange:
        return table.exchange();
    case CalculatorCurrencyTabType::Sell:
        return table.sell();
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace CalculatorCurrencyTabTypes
