#pragma once

#include <QSet>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// An insertion-ordered set of symbols for a view that asks, row by row, whether a symbol is in
// it: each question answers in constant time, however many symbols there are. The script
// engine's own Set and Array.includes walk every member, which over a board of thousands of
// records held the window for seconds.
class OrderedSymbolSet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The members in their order: the first ones given, then the added ones as they came.
    Q_PROPERTY(QStringList symbols READ symbols NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit OrderedSymbolSet(QObject *parent = nullptr);

    [[nodiscard]] QStringList symbols() const { return _symbols; }
    [[nodiscard]] int count() const { return int(_symbols.size()); }

    // Replaces the members with `symbols`, duplicates dropped, order kept.
    Q_INVOKABLE void reset(const QStringList &symbols);
    // Removes a member, or adds a symbol that is not one at the end.
    Q_INVOKABLE void toggle(const QString &symbol);
    // A binding that calls this also reads `count`, so that it follows the changes.
    [[nodiscard]] Q_INVOKABLE bool contains(const QString &symbol) const { return _members.contains(symbol); }

signals:
    void changed();

private:
    QStringList _symbols;
    QSet<QString> _members;
};
