#include "text_formatting.h"

#include "utils/log_categories.h"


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

QVariantMap TextFormatting::apply(const QVariantList &formatters, const QString &oldText,
                                  const QString &newText, int caret) const
{
    QList<const TextInputFormatter *> chain;
    for (const QVariant &entry : formatters) {
        auto *formatter = qobject_cast<const TextInputFormatter *>(entry.value<QObject *>());
        if (formatter)
            chain.append(formatter);
        else
            qCWarning(lcUi) << "TextFormatting: skipping an input formatter that is not a TextInputFormatter";
    }
    const TextEditValue value = applyAll(chain, oldText, newText, caret);
    return {{QStringLiteral("text"), value.text}, {QStringLiteral("caret"), value.caret}};
}
