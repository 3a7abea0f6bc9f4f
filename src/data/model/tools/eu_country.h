#pragma once

#include <QList>
#include <QString>

// A member state of the European Union as the VAT look-up offers it: the two-letter code that
// is sent and the English name that is shown.
struct EuCountry
{
    QString code;
    QString name;

    friend bool operator==(const EuCountry &, const EuCountry &) = default;
};

// The 27 member states in the order the country selector lists them. Greece is "GR", its ISO
// 3166 code, not the VAT prefix EL.
[[nodiscard]] const QList<EuCountry> &euCountries();
