/*
 * Maps each display currency to its entry in the given string table.
 */
#include "l10n/currency_convertor_type_localization.h"

namespace CurrencyConvertorTypes {

QString localizedName(CurrencyConvertorType type, const AppLocalizations &table)
{
    switch (type) {
    case CurrencyConvertorType::Kelvo:
        return table.currencyKelvo();
    case CurrencyConvertorType::Euro:
        return table.currencyEuro();
    case CurrencyConvertorType::Aed:
        return table.currencyAed();
    case CurrencyConvertorType::Tether:
        return table.currencyTether();
    case CurrencyConvertorType::Dollar:
        return table.currencyDollar();
    }
    // Reached only for a value outside the enumeration, which reads as an empty name.
    return {};
}

} // namespace CurrencyConvertorTypes
