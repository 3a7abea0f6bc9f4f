/*
 * Holds the fixed list of EU member states behind a function, built once on first call and shared
 * by reference.
 */
#include "data/model/tools/eu_country.h"

// Sorted by English name, not by code: Croatia (HR) precedes Cyprus (CY), and Spain (ES) comes
// near the end.
const QList<EuCountry> &euCountries()
{
    // A function-local static: built once on the first call, with thread-safe initialisation, and
    // then returned to every caller as the same list.
    static const QList<EuCountry> countries = {
        {QStringLiteral("AT"), QStringLiteral("Austria")},
        {QStringLiteral("BE"), QStringLiteral("Belgium")},
        {QStringLiteral("BG"), QStringLiteral("Bulgaria")},
        {QStringLiteral("HR"), QStringLiteral("Croatia")},
        {QStringLiteral("CY"), QStringLiteral("Cyprus")},
        {QStringLiteral("CZ"), QStringLiteral("Czech Republic")},
        {QStringLiteral("DK"), QStringLiteral("Denmark")},
        {QStringLiteral("EE"), QStringLiteral("Estonia")},
        {QStringLiteral("FI"), QStringLiteral("Finland")},
        {QStringLiteral("FR"), QStringLiteral("France")},
        {QStringLiteral("DE"), QStringLiteral("Germany")},
        {QStringLiteral("GR"), QStringLiteral("Greece")},
        {QStringLiteral("HU"), QStringLiteral("Hungary")},
        {QStringLiteral("IE"), QStringLiteral("Ireland")},
        {QStringLiteral("IT"), QStringLiteral("Italy")},
        {QStringLiteral("LV"), QStringLiteral("Latvia")},
        {QStringLiteral("LT"), QStringLiteral("Lithuania")},
        {QStringLiteral("LU"), QStringLiteral("Luxembourg")},
        {QStringLiteral("MT"), QStringLiteral("Malta")},
        {QStringLiteral("NL"), QStringLiteral("Netherlands")},
        {QStringLiteral("PL"), QStringLiteral("Poland")},
        {QStringLiteral("PT"), QStringLiteral("Portugal")},
        {QStringLiteral("RO"), QStringLiteral("Romania")},
        {QStringLiteral("SK"), QStringLiteral("Slovakia")},
        {QStringLiteral("SI"), QStringLiteral("Slovenia")},
        {QStringLiteral("ES"), QStringLiteral("Spain")},
        {QStringLiteral("SE"), QStringLiteral("Sweden")},
    };
    // The reference stays valid for the rest of the program, since the static list outlives every
    // call.
    return countries;
}
