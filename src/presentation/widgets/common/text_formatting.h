#pragma once

#include "presentation/widgets/common/text_input_formatter.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Runs a field's input formatters over one edit, as the QML singleton `TextFormatting`. Each
// formatter sees the previous one's output; the caret follows the text. A paste is an edit like
// a keystroke, only longer, so it goes through the same formatters.
class TextFormatting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextFormatting(QObject *parent = nullptr);

    [[nodiscard]] static TextEditValue applyAll(const QList<const TextInputFormatter *> &formatters,
                                                const QString &oldText, const QString &newText, int caret);

    // One edit of a single-line field of at most `maxLength` characters: the line breaks and
    // tabs of what was inserted are taken out (a keyboard cannot type them there; at either end
    // of the inserted text they go, inside it they become one blank), the formatters run, and
    // when the formatted text would not fit, only as much of the inserted text is kept as fits.
    // A keystroke into a full field therefore changes nothing, and a long paste is cut, never
    // the text that was there before it.
    [[nodiscard]] static TextEditValue applyEdit(const QList<const TextInputFormatter *> &formatters,
                                                 const QString &oldText, const QString &newText, int caret,
                                                 int maxLength);

    // `formatters` holds TextInputFormatter objects; anything else in it is skipped. Answers
    // {text, caret}.
    Q_INVOKABLE QVariantMap apply(const QVariantList &formatters, const QString &oldText,
                                  const QString &newText, int caret, int maxLength) const;
};
