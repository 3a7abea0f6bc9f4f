#pragma once

#include "core/json/json_value.h"

#include <QString>

// One rate inside a rate group of the grouped-currencies answer. Every key is required. The
// figures keep the integer-or-real form they arrived in; callers that compute take toDouble().
class CurrencyModel
{
public:
    struct Fields
    {
        QString title;
        QString symbol;
        JsonValue price = qint64(0);
        JsonValue current = qint64(0);
        JsonValue buyPrice = qint64(0);
        JsonValue sellPrice = qint64(0);
        bool isRegister = false;
        qint64 cashGroupId = 0;
        bool subCash = false;
        JsonValue exFee = qint64(0);

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    CurrencyModel() = default;
    explicit CurrencyModel(Fields fields) : _fields(std::move(fields)) { }

    // Throws JsonDecodeError when a key is missing or null or holds the wrong kind.
    [[nodiscard]] static CurrencyModel fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;

    [[nodiscard]] const QString &title() const { return _fields.title; }
    [[nodiscard]] const QString &symbol() const { return _fields.symbol; }
    [[nodiscard]] const JsonValue &price() const { return _fields.price; }
    [[nodiscard]] const JsonValue &current() const { return _fields.current; }
    [[nodiscard]] const JsonValue &buyPrice() const { return _fields.buyPrice; }
    [[nodiscard]] const JsonValue &sellPrice() const { return _fields.sellPrice; }
    [[nodiscard]] bool isRegister() const { return _fields.isRegister; }
    [[nodiscard]] qint64 cashGroupId() const { return _fields.cashGroupId; }
    [[nodiscard]] bool subCash() const { return _fields.subCash; }
    [[nodiscard]] const JsonValue &exFee() const { return _fields.exFee; }

    friend bool operator==(const CurrencyModel &, const CurrencyModel &) = default;

private:
    Fields _fields;
};
