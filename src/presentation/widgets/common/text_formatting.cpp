#include "text_formatting.h"

#include "utils/log_categories.h"

#include <algorithm>

namespace {

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\u0085'
           || c == u'\u2028' || c == u'\u2029';
}

// A pasted spreadsheet cell ends with a line break, a copied paragraph holds several.
QString withoutBreaks(const QString &inserted)
{
    if (std::none_of(inserted.cbegin(), inserted.cend(), isBreak))
        return inserted;
    QString result;
    result.reserve(inserted.size());
    bool pendingBlank = false;
    for (const QChar c : inserted) {
        if (isBreak(c)) {
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (pendingBlank)
            result.append(u' ');
        pendingBlank = false;
        result.append(c);
    }
    return result;
}

} // namespace

TextFormatting::TextFormatting(QObject *parent)
    : QObject(parent)
{
}

TextEditValue TextFormatting::applyAll(const QList<const TextInputFormatter *> &formatters,
                                       const QString &oldText, const QString &newText, int caret)
{
    TextEditValue value{newText, qBound(0, caret, int(newText.size()))};
    for (const TextInputFormatter *formatter : formatters) {
        if (!formatter)
            continue;
        value = formatter->formatEdit(oldText, value.text, value.caret);
        value.caret = qBound(0, value.caret, int(value.text.size()));
    }
    return value;
}

TextEditValue TextFormatting::applyEdit(const QList<const TextInputFormatter *> &formatters,
                                        const QString &oldText, const QString &newText, int caret,
                                        int maxLength)
{
    // What was inserted lies between what the two texts share at the start and at the end.
    const qsizetype shorter = std::min(oldText.size(), newText.size());
    qsizetype prefix = 0;
    while (prefix < shorter && oldText[prefix] == newText[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && oldText[oldText.size() - 1 - suffix] == newText[newText.size() - 1 - suffix])
        ++suffix;
    const QStringView head = QStringView(newText).left(prefix);
    const QStringView tail = QStringView(newText).right(suffix);
    const QString inserted = withoutBreaks(newText.mid(prefix, newText.size() - prefix - suffix));
    const qsizetype clampedCaret = std::clamp<qsizetype>(caret, 0, newText.size());
    // The caret keeps its distance from the end when it followed the inserted text (a keystroke
    // or a paste), and its place when it stood before it.
    const qsizetype fromEnd = clampedCaret >= newText.size() - suffix ? newText.size() - clampedCaret : -1;

    const auto attempt = [&](qsizetype keep) {
        QString candidate;
        candidate.reserve(head.size() + keep + tail.size());
        candidate.append(head).append(QStringView(inserted).left(keep)).append(tail);
        const qsizetype at = fromEnd >= 0 ? candidate.size() - fromEnd : std::min(clampedCaret, prefix + keep);
        return applyAll(formatters, oldText, candidate, int(at));
    };

    TextEditValue value = attempt(inserted.size());
    if (value.text.size() <= maxLength || inserted.isEmpty())
        return value;
    // The longest start of the inserted text whose formatted result fits: formatting a longer
    // text never gives a shorter one, so a binary search over a text the field has already cut
    // to its limit takes a handful of rounds, however long the paste was.
    qsizetype fits = 0;
    qsizetype tooLong = inserted.size();
    TextEditValue best = attempt(0);
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        TextEditValue tried = attempt(middle);
        if (tried.text.size() <= maxLength) {
            fits = middle;
            best = std::move(tried);
        } else {
            tooLong = middle;
        }
    }
    return best;
}

QVariantMap TextFormatting::apply(const QVariantList &formatters, const QString &oldText, const QString &newText,
                                  int caret, int maxLength) const
{
    QList<const TextInputFormatter *> chain;
    for (const QVariant &entry : formatters) {
        auto *formatter = qobject_cast<const TextInputFormatter *>(entry.value<QObject *>());
        if (formatter)
            chain.append(formatter);
        else
            qCWarning(lcUi) << "TextFormatting: skipping an input formatter that is not a TextInputFormatter";
    }
    const TextEditValue value = applyEdit(chain, oldText, newText, caret, maxLength);
    return {{QStringLiteral("text"), value.text}, {QStringLiteral("caret"), value.caret}};
}
