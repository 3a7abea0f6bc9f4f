#pragma once

#include "data/model/cashs.h"
#include "data/model/remittances.h"

#include <QList>
#include <QString>

#include <optional>

// One row of the currency board. Every key is optional; a present value of the wrong kind
// fails decoding (a "price" sent as text, a "cashGroupId" sent as a number).
class CurrenciesBoardResponse
{
public:
    struct Fields
    {
        std::optional<QString> title;
        std::optional<QString> symbol;
        std::optional<QString> image;
        std::optional<qint64> order;
        std::optional<double> price;
        std::optional<double> buyPrice;
        std::optional<double> sellPrice;
        std::optional<bool> isRegister;
        std::optional<QString> cashGroupId; // text here, unlike CurrencyModel
        std::optional<QList<Cashs>> cashs;
        std::optional<QList<Remittances>> remittances;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // The replaceable fields; a field left empty keeps its current value.
    struct Changes
    {
        // Each defaults to empty, so a change names only the fields it replaces.
        std::optional<double> price = std::nullopt;
        std::optional<double> buyPrice = std::nullopt;
        std::optional<double> sellPrice = std::nullopt;
        std::optional<QList<Cashs>> cashs = std::nullopt;
        std::optional<QList<Remittances>> remittances = std::nullopt;
    };

    CurrenciesBoardResponse() = default;
    explicit CurrenciesBoardResponse(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static CurrenciesBoardResponse fromJson(const JsonObject &json);
    [[nodiscard]] JsonValue toJson() const;
    // A re-quoted row: the given fields replaced, title, symbol, image, order, isRegister and
    // cashGroupId always kept. A field can be replaced but never cleared.
    [[nodiscard]] CurrenciesBoardResponse copyWith(const Changes &changes) const;
    // An overload rather than a default argument: Changes' member defaults cannot be used inside
    // the definition of the class that holds it.
    [[nodiscard]] CurrenciesBoardResponse copyWith() const { return *this; }

    [[nodiscard]] const std::optional<QString> &title() const { return _fields.title; }
    [[nodiscard]] const std::optional<QString> &symbol() const { return _fields.symbol; }
    [[nodiscard]] const std::optional<QString> &image() const { return _fields.image; }
    [[nodiscard]] std::optional<qint64> order() const { return _fields.order; }
    [[nodiscard]] std::optional<double> price() const { return _fields.price; }
    [[nodiscard]] std::optional<double> buyPrice() const { return _fields.buyPrice; }
    [[nodiscard]] std::optional<double> sellPrice() const { return _fields.sellPrice; }
    [[nodiscard]] std::optional<bool> isRegister() const { return _fields.isRegister; }
    [[nodiscard]] const std::optional<QString> &cashGroupId() const { return _fields.cashGroupId; }
    [[nodiscard]] const std::optional<QList<Cashs>> &cashs() const { return _fields.cashs; }
    [[nodiscard]] const std::optional<QList<Remittances>> &remittances() const { return _fields.remittances; }

    friend bool operator==(const CurrenciesBoardResponse &, const CurrenciesBoardResponse &) = default;

private:
    Fields _fields;
};
