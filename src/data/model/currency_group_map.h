#pragma once

#include "data/model/currency_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The grouped-currencies answer: symbol code -> its rates, in the order the service listed the
// codes. Keys with an empty list are kept. Lookups match the key exactly.
class CurrencyGroupMap
{
public:
    using Entry = std::pair<QString, QList<CurrencyModel>>;

    CurrencyGroupMap() = default;

    // Each member must hold a list of rate objects; throws JsonDecodeError otherwise.
    [[nodiscard]] static CurrencyGroupMap fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    // Adds a group, or replaces the rates of an existing key in its place.
    void insert(const QString &key, QList<CurrencyModel> rates);

    [[nodiscard]] bool contains(const QString &key) const { return find(key) != nullptr; }
    // The rates under `key`, or nullptr.
    [[nodiscard]] const QList<CurrencyModel> *find(const QString &key) const;
    // The rates under `key`, or an empty list.
    [[nodiscard]] QList<CurrencyModel> value(const QString &key) const;
    [[nodiscard]] QStringList keys() const;

    [[nodiscard]] qsizetype size() const { return _entries.size(); }
    [[nodiscard]] bool isEmpty() const { return _entries.isEmpty(); }
    [[nodiscard]] QList<Entry>::const_iterator begin() const { return _entries.cbegin(); }
    [[nodiscard]] QList<Entry>::const_iterator end() const { return _entries.cend(); }

    friend bool operator==(const CurrencyGroupMap &a, const CurrencyGroupMap &b) { return a._entries == b._entries; }

private:
    QList<Entry> _entries;
    QHash<QString, qsizetype> _index; // key -> position in _entries
};
