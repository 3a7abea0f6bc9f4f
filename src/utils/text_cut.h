#pragma once

#include <QString>

// A server's text shortened for showing: at most its first `maxUnits` UTF-16 code units, cut
// back to the last boundary between user-perceived characters, with white space before the cut
// dropped and "…" added. A text of at most `maxUnits` units is returned as it is. An emoji, a
// flag, a family joined by zero-width joiners or a letter with its marks is kept whole or left
// out whole, never drawn as half a glyph.
[[nodiscard]] QString cutText(const QString &text, qsizetype maxUnits);
