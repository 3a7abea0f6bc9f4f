#pragma once

#include "core/enum/currency_convertor_type.h"
#include "l10n/app_localizations.h"

namespace CurrencyConvertorTypes {

// The display currency's name in `table`, by default the table in force.
[[nodiscard]] QString localizedName(CurrencyConvertorType type,
                                    const AppLocalizations &table = AppLocalizations::of());

} // namespace CurrencyConvertorTypes
