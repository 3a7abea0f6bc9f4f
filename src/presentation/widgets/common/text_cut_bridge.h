#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// cutText for the views, as the QML singleton `TextCut`: every view that shortens a server's
// text (a title, a symbol, a letter, a message) cuts it through here, never with substring,
// which can split a character in two.
class TextCutBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextCut)
    QML_SINGLETON

public:
    explicit TextCutBridge(QObject *parent = nullptr);

    // `text` whole when it has at most `maxUnits` UTF-16 units, otherwise cut between two
    // characters and ended with "…".
    Q_INVOKABLE QString cut(const QString &text, int maxUnits) const;
};
