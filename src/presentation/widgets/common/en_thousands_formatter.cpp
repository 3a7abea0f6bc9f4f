#include "presentation/widgets/common/en_thousands_formatter.h"

#include "utils/extension/string_ex.h"

#include <algorithm>

QString EnThousandsFormatter::_toEnglishDigits(const QString &text)
{
    return toEnglishDigits(text);
}

QString EnThousandsFormatter::normalize(const QString &text)
{
    // Digits of every script become Latin, the Arabic decimal separator becomes "."; after that
    // only digits and the first point survive, which also drops grouping marks, spaces of every
    // width, signs and letters.
    const QString latin = _toEnglishDigits(text);
    QString result;
    result.reserve(latin.size());
    bool pointSeen = false;
    for (const QChar c : latin) {
        if (c >= u'0' && c <= u'9') {
            result.append(c);
        } else if ((c == u'.' || c == u'\u066B') && !pointSeen) {
            result.append(u'.');
            pointSeen = true;
        }
    }
    return result;
}

QString EnThousandsFormatter::_formatWithCommas(const QString &text)
{
    if (text.isEmpty())
        return {};
    const qsizetype point = text.indexOf(u'.');
    const QStringView integerPart = point < 0 ? QStringView(text) : QStringView(text).left(point);

    QString result;
    result.reserve(text.size() + text.size() / 3);
    const qsizetype n = integerPart.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            result.append(u',');
        result.append(integerPart[i]);
    }
    if (point >= 0)
        result.append(QStringView(text).mid(point)); // "." and the fraction, possibly empty
    return result;
}

TextEditValue EnThousandsFormatter::formatEdit(const QString &oldText, const QString &newText, int caret) const
{
    // A caret move alone: the text stays, and so does the caret, as far as the text reaches.
    if (newText == oldText)
        return {newText, int(std::clamp<qsizetype>(caret, 0, newText.size()))};

    const QString normalized = normalize(newText);
    if (normalized.isEmpty() && !newText.isEmpty())
        return {QString(), 0};

    // The caret belongs after the k-th digit or point of the new text, wherever the commas
    // have moved it.
    const qsizetype p = std::clamp<qsizetype>(caret, 0, newText.size());
    const qsizetype k = normalize(newText.left(p)).size();

    const QString formatted = _formatWithCommas(normalized);
    qsizetype position = 0;
    if (k > 0) {
        position = formatted.size();
        qsizetype count = 0;
        for (qsizetype i = 0; i < formatted.size(); ++i) {
            const QChar c = formatted[i];
            if ((c >= u'0' && c <= u'9') || c == u'.') {
                if (++count == k) {
                    position = i + 1;
                    break;
                }
            }
        }
    }
    return {formatted, int(position)};
}
