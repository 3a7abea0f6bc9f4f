#pragma once

#include <QObject>
#include <QString>

// The text and caret a field shows after an edit has been formatted.
struct TextEditValue
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int caret MEMBER caret)
public:
    QString text;
    int caret = 0;

    friend bool operator==(const TextEditValue &, const TextEditValue &) = default;
};

// Rewrites every edit of a text field before it is shown. A field calls `formatEdit` after each
// change with the text before and after the edit and the caret after it; the formatter answers
// with what the field must show. Formatters chain: each one sees the previous one's output.
class TextInputFormatter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    [[nodiscard]] Q_INVOKABLE virtual TextEditValue formatEdit(const QString &oldText,
                                                               const QString &newText,
                                                               int caret) const = 0;
};
