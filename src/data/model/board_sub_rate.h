#pragma once

#include "core/json/json_read.h"
#include "data/model/json_write.h"

#include <QString>

#include <optional>

// The shape shared by a board row's cash rates and remittance rates. They are kept as two
// distinct types (Cashs, Remittances) so that one cannot be passed where the other is meant.
template<typename Kind>
class BoardSubRate
{
public:
    struct Fields
    {
        std::optional<QString> title;
        std::optional<QString> symbol;
        std::optional<double> price;
        std::optional<double> buyPrice;
        std::optional<double> sellPrice;
        std::optional<double> exFee;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // The replaceable figures; a field left empty keeps its current value.
    struct Changes
    {
        std::optional<double> price;
        std::optional<double> buyPrice;
        std::optional<double> sellPrice;
    };

    BoardSubRate() = default;
    explicit BoardSubRate(Fields fields) : _fields(std::move(fields)) { }

    [[nodiscard]] static BoardSubRate fromJson(const JsonObject &json)
    {
        using namespace JsonRead;
        return BoardSubRate(Fields{
            .title = optionalString(json, u"title"),
            .symbol = optionalString(json, u"symbol"),
            .price = optionalReal(json, u"price"),
            .buyPrice = optionalReal(json, u"buyPrice"),
            .sellPrice = optionalReal(json, u"sellPrice"),
            .exFee = optionalReal(json, u"exFee"),
        });
    }

    [[nodiscard]] JsonValue toJson() const
    {
        using JsonWrite::orNull;
        return JsonObject{
            {QStringLiteral("title"), orNull(_fields.title)},
            {QStringLiteral("symbol"), orNull(_fields.symbol)},
            {QStringLiteral("price"), orNull(_fields.price)},
            {QStringLiteral("buyPrice"), orNull(_fields.buyPrice)},
            {QStringLiteral("sellPrice"), orNull(_fields.sellPrice)},
            {QStringLiteral("exFee"), orNull(_fields.exFee)},
        };
    }

    // Title, symbol and fee are always kept; a figure can be replaced but never cleared.
    [[nodiscard]] BoardSubRate copyWith(const Changes &changes = {}) const
    {
        Fields fields = _fields;
        if (changes.price)
            fields.price = changes.price;
        if (changes.buyPrice)
            fields.buyPrice = changes.buyPrice;
        if (changes.sellPrice)
            fields.sellPrice = changes.sellPrice;
        return BoardSubRate(std::move(fields));
    }

    [[nodiscard]] const std::optional<QString> &title() const { return _fields.title; }
    [[nodiscard]] const std::optional<QString> &symbol() const { return _fields.symbol; }
    [[nodiscard]] std::optional<double> price() const { return _fields.price; }
    [[nodiscard]] std::optional<double> buyPrice() const { return _fields.buyPrice; }
    [[nodiscard]] std::optional<double> sellPrice() const { return _fields.sellPrice; }
    [[nodiscard]] std::optional<double> exFee() const { return _fields.exFee; }

    friend bool operator==(const BoardSubRate &, const BoardSubRate &) = default;

private:
    Fields _fields;
};
