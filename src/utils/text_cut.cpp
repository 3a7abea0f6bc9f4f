#include "utils/text_cut.h"

#include <QTextBoundaryFinder>

#include <algorithm>

QString cutText(const QString &text, qsizetype maxUnits)
{
    maxUnits = std::max<qsizetype>(maxUnits, 0);
    if (text.size() <= maxUnits)
        return text;
    // Whether a place is a boundary depends on what precedes it and on the one character after
    // it (two units for a surrogate pair); the finder is given no more, so a server's megabyte
    // of text costs what a short one does.
    const QString head = text.first(std::min(text.size(), maxUnits + 2));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, head);
    finder.setPosition(maxUnits);
    const qsizetype cut = finder.isAtBoundary() ? maxUnits : std::max<qsizetype>(finder.toPreviousBoundary(), 0);
    QStringView kept = QStringView(head).first(cut);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept.toString() + QChar(0x2026);
}
