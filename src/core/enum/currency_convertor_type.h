#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace CurrencyConvertorTypes {
Q_NAMESPACE

// The display currency in which the board and the calculator quote prices. The order is the
// order of the menus that list them.
enum class CurrencyConvertorType { Kelvo, Euro, Aed, Tether, Dollar };
Q_ENUM_NS(CurrencyConvertorType)

// Every value, in menu order.
[[nodiscard]] const QList<CurrencyConvertorType> &values();

// The key of the currency's rates in the grouped answer, and the form stored under
// "saved_currency_type": "KELVO", "EUR_IST", "AED", "USDT", "USD_IST".
[[nodiscard]] QString symbolCode(CurrencyConvertorType type);

// The value's name ("kelvo", "euro", ...), the form stored under "saved_currency_drop_down_type".
[[nodiscard]] QString name(CurrencyConvertorType type);
// "CurrencyConvertorType." followed by the name, for diagnostics.
[[nodiscard]] QString debugName(CurrencyConvertorType type);
// The value with exactly this name, or nothing (a stored text from an older or foreign build).
[[nodiscard]] std::optional<CurrencyConvertorType> fromName(QStringView name);

// The value whose symbol code equals `code` ignoring case. For an unknown code answers nothing
// and, when `error` is given, sets it to invalidSymbolMessage(code).
[[nodiscard]] std::optional<CurrencyConvertorType> fromSymbol(const QString &code, QString *error = nullptr);
// "Invalid currency symbol: " followed by the code as the caller passed it.
[[nodiscard]] QString invalidSymbolMessage(const QString &code);

// Before anything is restored or chosen, prices are quoted in dollars.
inline constexpr CurrencyConvertorType defaultType = CurrencyConvertorType::Dollar;

} // namespace CurrencyConvertorTypes

using CurrencyConvertorTypes::CurrencyConvertorType;
