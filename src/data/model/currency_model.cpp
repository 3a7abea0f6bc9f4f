/*
 * Converts one grouped-currencies rate between JSON and its Fields record. fromJson reads every
 * key with the required readers, keeping the figures as JsonValues in their arrived form and
 * reading cashGroupId as an integer. toJson writes each field back under its key with no null
 * case, since every field always holds a value.
 */
#include "data/model/currency_model.h"

#include "core/json/json_read.h"

CurrencyModel CurrencyModel::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    // Member order must match Fields' declaration order for the designated initializers to
    // compile.
    return CurrencyModel(Fields{
        .title = requiredString(json, u"title"),
        .symbol = requiredString(json, u"symbol"),
        .price = requiredNumber(json, u"price"),
        .current = requiredNumber(json, u"current"),
        .buyPrice = requiredNumber(json, u"buyPrice"),
        .sellPrice = requiredNumber(json, u"sellPrice"),
        .isRegister = requiredBool(json, u"isRegister"),
        .cashGroupId = requiredInteger(json, u"cashGroupId"),
        .subCash = requiredBool(json, u"subCash"),
        .exFee = requiredNumber(json, u"exFee"),
    });
}

JsonValue CurrencyModel::toJson() const
{
    // The figures go out as the stored JsonValues, so a figure that arrived as an integer is
    // written back as one.
    return JsonObject{
        {QStringLiteral("title"), _fields.title},
        {QStringLiteral("symbol"), _fields.symbol},
        {QStringLiteral("price"), _fields.price},
        {QStringLiteral("current"), _fields.current},
        {QStringLiteral("buyPrice"), _fields.buyPrice},
        {QStringLiteral("sellPrice"), _fields.sellPrice},
        {QStringLiteral("isRegister"), _fields.isRegister},
        {QStringLiteral("cashGroupId"), _fields.cashGroupId},
        {QStringLiteral("subCash"), _fields.subCash},
        {QStringLiteral("exFee"), _fields.exFee},
    };
}
