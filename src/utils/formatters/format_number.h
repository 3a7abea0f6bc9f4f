#pragma once

#include <QString>
#include <QVariant>

// The one way a number is shown: comma grouping in threes, "." as the decimal point, exactly
// `decimals` decimals (none when below 1), Latin digits whatever the UI language, and a leading
// "-" for a negative result. The value is rounded half away from zero as a person reads it:
// on the shortest decimal text that converts back to the same double, so 1.005 gives "1.01"
// and 0.125 gives "0.13" even though neither is exactly representable.
[[nodiscard]] QString formatNumber(double value, int decimals = 0);

// A number held in a text: every "," is removed and the rest read by parseStandardDecimal; a
// text that does not read as a number is shown as 0.
[[nodiscard]] QString formatNumber(const QString &text, int decimals = 0);

// For values that come from QML or from optional fields: no value (an invalid or null
// variant) gives the empty text, a number or a text is formatted as above, and anything else
// gives the empty text.
[[nodiscard]] QString formatNumber(const QVariant &value, int decimals = 0);
