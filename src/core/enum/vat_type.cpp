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
    {VatType::standard, u"standard", u"Standard"},
    {VatType::reduced, u"reduced", u"Reduced"},
    {VatType::superReduced, u"super_reduced", u"Super Reduced"},
    {VatType::exempted, u"exempted", u"Exempted"},
    {VatType::parking, u"parking", u"Parking"},
    {VatType::reducedRate, u"reduced_rate", u"Reduced Rate"},
    {VatType::superReducedRate, u"super_reduced_rate", u"Super Reduced Rate"},
    {VatType::notApplicable, u"not_applicable", u"Not Applicable"},
};

const Entry &entry(VatType type)
{
    for (const Entry &e : entries) {
        if (e.type == type)
            return e;
    }
    return entries[0];
}

} // namespace

const QList<VatType> &values()
{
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
    for (const Entry &e : entries) {
        if (wireName == QStringView(e.wireName))
            return e.type;
    }
    return std::nullopt;
}

} // namespace VatTypes
