/*
 * Converts a currency board row between its JSON object and its Fields record, and builds
 * re-quoted copies of it. fromJson reads every key with the JsonRead optional readers, decoding
 * cashs and remittances element by element through their own fromJson. toJson writes every field
 * back under the same key, so its output always carries all eleven keys. copyWith starts from a
 * copy of the current fields and overwrites only the ones a Changes value holds.
 */
#include "data/model/currencies_board_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

CurrenciesBoardResponse CurrenciesBoardResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    // The designated initializers must follow the order of Fields' members; reordering one side
    // without the other fails to compile.
    return CurrenciesBoardResponse(Fields{
        .title = optionalString(json, u"title"),
        .symbol = optionalString(json, u"symbol"),
        .image = optionalString(json, u"image"),
        .order = optionalInteger(json, u"order"),
        .price = optionalReal(json, u"price"),
        .buyPrice = optionalReal(json, u"buyPrice"),
        .sellPrice = optionalReal(json, u"sellPrice"),
        .isRegister = optionalBool(json, u"isRegister"),
        .cashGroupId = optionalString(json, u"cashGroupId"),
        .cashs = optionalObjectList<Cashs>(json, u"cashs", &Cashs::fromJson),
        .remittances = optionalObjectList<Remittances>(json, u"remittances", &Remittances::fromJson),
    });
}

JsonValue CurrenciesBoardResponse::toJson() const
{
    using JsonWrite::orNull;
    // A field with no value is written as null rather than left out of the object.
    return JsonObject{
        {QStringLiteral("title"), orNull(_fields.title)},
        {QStringLiteral("symbol"), orNull(_fields.symbol)},
        {QStringLiteral("image"), orNull(_fields.image)},
        {QStringLiteral("order"), orNull(_fields.order)},
        {QStringLiteral("price"), orNull(_fields.price)},
        {QStringLiteral("buyPrice"), orNull(_fields.buyPrice)},
        {QStringLiteral("sellPrice"), orNull(_fields.sellPrice)},
        {QStringLiteral("isRegister"), orNull(_fields.isRegister)},
        {QStringLiteral("cashGroupId"), orNull(_fields.cashGroupId)},
        {QStringLiteral("cashs"), orNull(_fields.cashs)},
        {QStringLiteral("remittances"), orNull(_fields.remittances)},
    };
}

CurrenciesBoardResponse CurrenciesBoardResponse::copyWith(const Changes &changes) const
{
    // An empty optional in Changes means keep, so a change can set a figure but never clear it;
    // e.g. Changes{.price = 1.5} on a row priced 1.2 yields price 1.5 with every other field
    // unchanged.
    Fields fields = _fields;
    if (changes.price)
        fields.price = changes.price;
    if (changes.buyPrice)
        fields.buyPrice = changes.buyPrice;
    if (changes.sellPrice)
        fields.sellPrice = changes.sellPrice;
    // Lists are replaced whole; an engaged but empty list still replaces the current one, since
    // only engagement is tested.
    if (changes.cashs)
        fields.cashs = changes.cashs;
    if (changes.remittances)
        fields.remittances = changes.remittances;
    return CurrenciesBoardResponse(std::move(fields));
}
