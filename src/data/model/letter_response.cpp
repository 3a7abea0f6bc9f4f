/*
 * Converts the banner letter between JSON and its Fields record, using the optional readers and
 * JsonWrite::orNull, so each key is read only when present and is written as null when absent.
 * createdAt passes through as a string in both directions.
 */
#include "data/model/letter_response.h"

#include "core/json/json_read.h"
#include "data/model/json_write.h"

LetterResponse LetterResponse::fromJson(const JsonObject &json)
{
    using namespace JsonRead;
    return LetterResponse(Fields{
        .id = optionalInteger(json, u"id"),
        .name = optionalString(json, u"name"),
        .description = optionalString(json, u"description"),
        .link = optionalString(json, u"link"),
        .image = optionalString(json, u"image"),
        .isActive = optionalBool(json, u"isActive"),
        .createdAt = optionalString(json, u"createdAt"),
    });
}

JsonValue LetterResponse::toJson() const
{
    using JsonWrite::orNull;
    // All seven keys are always written; an empty letter becomes an object of seven nulls.
    return JsonObject{
        {QStringLiteral("id"), orNull(_fields.id)},
        {QStringLiteral("name"), orNull(_fields.name)},
        {QStringLiteral("description"), orNull(_fields.description)},
        {QStringLiteral("link"), orNull(_fields.link)},
        {QStringLiteral("image"), orNull(_fields.image)},
        {QStringLiteral("isActive"), orNull(_fields.isActive)},
        {QStringLiteral("createdAt"), orNull(_fields.createdAt)},
    };
}
