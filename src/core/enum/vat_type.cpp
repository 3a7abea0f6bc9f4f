/*
 * Maps each VAT category to its service text and display name through one table scanned row by
 * row; values() lists the rows once, in table order.
 */
#include "core/enum/vat_type.h"

namespace VatTypes {

namespace {

struct Entry
{
    VatType type;
    const char16_t *wireName;
    const char16_t *displayName;
};

constexpr Entry entries[] = {
    {VatType::Standard, u"standard", u"Standard"},
    {VatType::Reduced, u"reduced", u"Reduced"},
    {VatType::SuperReduced, u"super_reduced", u"Super Reduced"},
    {VatType::Exempted, u"exempted", u"Exempted"},
    {VatType::Parking, u"parking", u"Parking"},
    {VatType::ReducedRate, u"reduced_rate", u"Reduced Rate"},
    {VatType::SuperReducedRate, u"super_reduced_rate", u"Super Reduced Rate"},
    {VatType::NotApplicable, u"not_applicable", u"Not Applicable"},
};

const Entry &entry(VatType type)
{
    for (const Entry &e : entries) {
        if (e.type == type)
            return e;
    }
    // A value without a row falls back to the first row, Standard.
    return entries[0];
}

} // namespace

const QList<VatType> &values()
{
    // The list is built on the first call only, and later calls return the same list.
    static const QList<VatType> all = [] {
        QList<VatType> list;
        for (const Entry &e : entries)
            list.append(e.type);
        return list;
    }();
    return all;
}

QString wireName(VatType type)
{
    return QString::fromUtf16(entry(type).wireName);
}

QString displayName(VatType type)
{
    return QString::fromUtf16(entry(type).displayName);
}

std::optional<VatType> fromWireName(QStringView wireName)
{
    // The match is exact and case-sensitive: "reduced" is found, but "Reduced" or "REDUCED"
    // answers nothing.
    for (const Entry &e : entries) {
        if (wireName == QStringView(e.wireName))
            return e.type;
    }
    return std::nullopt;
}

} // namespace VatTypes
