#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace VatTypes {
Q_NAMESPACE

// The VAT rate categories, in the order the category selector lists them.
enum class VatType { Standard, Reduced, SuperReduced, Exempted, Parking, ReducedRate, SuperReducedRate, NotApplicable };
Q_ENUM_NS(VatType)

[[nodiscard]] const QList<VatType> &values();
// The form the service expects in the "type" query parameter ("super_reduced", ...).
[[nodiscard]] QString wireName(VatType type);
// The fixed English name shown in every UI language ("Super Reduced", ...).
[[nodiscard]] QString displayName(VatType type);
[[nodiscard]] std::optional<VatType> fromWireName(QStringView wireName);

} // namespace VatTypes

using VatTypes::VatType;
