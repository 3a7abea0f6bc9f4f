#pragma once

#include <QStringView>

#include <optional>

// Reads a number written the plain way: an optional sign, digits with at most one point, and an
// optional exponent ("-12", "3.", ".5", "1.5e-3"). Nothing else is accepted: no blanks around
// it, no grouping, no "inf", "nan" or hex. QString::toDouble alone is too lenient for this (it
// takes "inf" and "nan"), and a number the user never wrote must not reach a calculation.
// A value too large for a double is refused; one too small to be told from zero reads as zero.
[[nodiscard]] std::optional<double> parseStandardDecimal(QStringView text);
