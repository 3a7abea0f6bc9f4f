// EnThousandsFormatter's edit update over arbitrary old text, new text and caret.
//
// The input is readable, so seeds can be written by hand:
//   CARET<newline>OLD TEXT<newline>NEW TEXT
// CARET is any integer (out-of-range ones included); NEW TEXT runs to the end and may hold
// line breaks.
//
// Properties:
// - the caret always lies inside the text shown;
// - a caret move (same text) changes nothing but keeps the caret inside the text;
// - any other edit shows the typed digits and first point as Latin digits grouped in threes, or
//   an empty field when nothing usable was typed;
// - the caret stays after the same digit or point it followed in the typed text.
#include "fuzz_check.h"
#include "number_reference.h"
#include "presentation/widgets/common/en_thousands_formatter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype firstBreak = bytes.indexOf('\n');
    if (firstBreak < 0)
        return 0;
    const qsizetype secondBreak = bytes.indexOf('\n', firstBreak + 1);
    if (secondBreak < 0)
        return 0;
    const qint64 caretValue = bytes.left(firstBreak).trimmed().toLongLong();
    const int caret = int(std::clamp<qint64>(caretValue, INT_MIN, INT_MAX));
    const QString oldText = QString::fromUtf8(bytes.mid(firstBreak + 1, secondBreak - firstBreak - 1));
    const QString newText = QString::fromUtf8(bytes.mid(secondBreak + 1));

    static EnThousandsFormatter formatter;
    const TextEditValue shown = formatter.formatEdit(oldText, newText, caret);
    const QString report = QStringLiteral("caret %1, old %2, new %3 -> %4 caret %5")
                               .arg(caret)
                               .arg(codeUnits(oldText), codeUnits(newText), codeUnits(shown.text))
                               .arg(shown.caret);

    FUZZ_CHECK(shown.caret >= 0 && shown.caret <= shown.text.size(), report);
    if (newText == oldText) {
        FUZZ_CHECK(shown.text == newText, report);
        FUZZ_CHECK(shown.caret == std::clamp<int>(caret, 0, int(newText.size())), report);
        return 0;
    }

    const QString plain = NumberReference::plainNumber(newText);
    FUZZ_CHECK(shown.text == NumberReference::grouped(plain), report);

    // Digits and point before the caret: as many as the typed text had before its caret.
    const qsizetype typedBefore = NumberReference::plainNumber(QStringView(newText).left(std::clamp<qsizetype>(caret, 0, newText.size()))).size();
    const auto isMark = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
    const qsizetype shownBefore = std::count_if(shown.text.begin(), shown.text.begin() + shown.caret, isMark);
    FUZZ_CHECK(shownBefore == std::min(typedBefore, plain.size()), report);
    // ... and it sits right after the last of them, not after a comma that follows it.
    if (shown.caret > 0)
        FUZZ_CHECK(isMark(shown.text[shown.caret - 1]), report);
    return 0;
}
