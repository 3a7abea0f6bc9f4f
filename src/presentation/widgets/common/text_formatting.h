#pragma once

#include "presentation/widgets/common/text_input_formatter.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Runs a field's input formatters over one edit, as the QML singleton `TextFormatting`. Each
// formatter sees the previous one's output; the caret follows the text.
class TextFormatting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextFormatting(QObject *parent = nullptr);

    [[nodiscard]] static TextEditValue applyAll(const QList<const TextInputFormatter *> &formatters,
                                                const QString &oldText, const QString &newText, int caret);

    // `formatters` holds TextInputFormatter objects; anything else in it is skipped. Answers
    // {text, caret}.
    Q_INVOKABLE QVariantMap apply(const QVariantList &formatters, const QString &oldText,
                                  const QString &newText, int caret) const;
};
