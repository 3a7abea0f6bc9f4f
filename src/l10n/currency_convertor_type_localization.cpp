#include "l10n/currency_convertor_type_localization.h"

namespace CurrencyConvertorTypes {

QString localizedName(CurrencyConvertorType type, const AppLocalizations &table)
{
    switch (type) {
    case CurrencyConvertorType::kelvo:
        return table.currencyKelvo();
    case CurrencyConvertorType::euro:
        return table.currencyEuro();
    case CurrencyConvertorType::aed:
        return table.currencyAed();
    case CurrencyConvertorType::tether:
        return table.currencyTether();
    case CurrencyConvertorType::dollar:
        return table.currencyDollar();
    }
    return {};
}

} // namespace CurrencyConvertorTypes
