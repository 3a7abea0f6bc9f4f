/*
 * _members answers contains() in constant time while _symbols keeps the order. reset and toggle
 * always change both together, so the two hold the same strings. Each call emits changed, even
 * when the result equals the previous members.
 */
#include "presentation/models/ordered_symbol_set.h"

OrderedSymbolSet::OrderedSymbolSet(QObject *parent)
    : QObject(parent)
{
}

void OrderedSymbolSet::reset(const QStringList &symbols)
{
    _symbols.clear();
    _members.clear();
    _members.reserve(symbols.size());
    for (const QString &symbol : symbols) {
        if (!_members.contains(symbol)) {
            _members.insert(symbol);
            _symbols.append(symbol);
        }
    }
    emit changed();
}

void OrderedSymbolSet::toggle(const QString &symbol)
{
    if (_members.remove(symbol)) {
        _symbols.removeOne(symbol);
    } else {
        _members.insert(symbol);
        _symbols.append(symbol);
    }
    emit changed();
}
