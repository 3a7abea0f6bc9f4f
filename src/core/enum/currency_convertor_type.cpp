/*
 * Maps each display currency to its stored name and symbol code through one table. Each lookup
 * scans that table, and the menu list is built once from the table's order.
 */
#include "core/enum/currency_convertor_type.h"

namespace CurrencyConvertorTypes {

namespace {

struct Entry
{
    CurrencyConvertorType type;
    const char16_t *name;
    const char16_t *symbolCode;
};

// The rows follow enum order, which values() keeps as menu order; entry() also indexes this table
// by the default type's enum value.
constexpr Entry entries[] = {
    {CurrencyConvertorType::Kelvo, u"kelvo", u"KELVO"},
    {CurrencyConvertorType::Euro, u"euro", u"EUR_IST"},
    {CurrencyConvertorType::Aed, u"aed", u"AED"},
    {CurrencyConvertorType::Tether, u"tether", u"USDT"},
    {CurrencyConvertorType::Dollar, u"dollar", u"USD_IST"},
};

const Entry &entry(CurrencyConvertorType type)
{
    for (const Entry &e : entries) {
        if (e.type == type)
            return e;
    }
    // This is the fallback for a value with no row: Dollar is 4 in the enum, and entries[4] is
    // Dollar's row.
    return entries[int(defaultType)];
}

} // namespace

const QList<CurrencyConvertorType> &values()
{
    // The list is built on the first call only, and every later call returns that same list.
    static const QList<CurrencyConvertorType> all = [] {
        QList<CurrencyConvertorType> list;
        for (const Entry &e : entries)
            list.append(e.type);
        return list;
    }();
    return all;
}

QString symbolCode(CurrencyConvertorType type)
{
    return QString::fromUtf16(entry(type).symbolCode);
}

QString name(CurrencyConvertorType type)
{
    return QString::fromUtf16(entry(type).name);
}

QString debugName(CurrencyConvertorType type)
{
    return QStringLiteral("CurrencyConvertorType.") + name(type);
}

std::optional<CurrencyConvertorType> fromName(QStringView name)
{
    for (const Entry &e : entries) {
        if (name == QStringView(e.name))
            return e.type;
    }
    return std::nullopt;
}

std::optional<CurrencyConvertorType> fromSymbol(const QString &code, QString *error)
{
    // The code is upper-cased before it is compared with the table, so "usdt" finds Tether; the
    // error message keeps the caller's spelling.
    const QString upper = code.toUpper();
    for (const Entry &e : entries) {
        if (upper == QStringView(e.symbolCode))
            return e.type;
    }
    if (error)
        *error = invalidSymbolMessage(code);
    return std::nullopt;
}

QString invalidSymbolMessage(const QString &code)
{
    return QStringLiteral("Invalid currency symbol: ") + code;
}

} // namespace CurrencyConvertorTypes
