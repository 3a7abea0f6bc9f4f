/*
 * Turns server error answers and client-side failures into the ErrorResponse model, and writes
 * that model back out as JSON. fromHttpClientError first tries the answer body as an ErrorResponse
 * object, then as a text body that holds one. Failing that, it builds a fallback from the
 * request's own status and address, plus a message taken from the body or from the client.
 * tryFromJson turns a JsonDecodeError from fromJson into an empty result, so a badly shaped body
 * drops through to the fallback instead of throwing.
 */
#include "core/network/error_response.h"

#include "core/json/json_decode_error.h"
#include "core/json/json_read.h"
#include "core/network/api_config.h"
#include "core/network/http_client_error.h"

namespace {

// An absent value is written as JSON null, so toJson always emits every key.
JsonValue orNull(const std::optional<qint64> &value)
{
    return value ? JsonValue(*value) : JsonValue();
}

JsonValue orNull(const std::optional<QString> &value)
{
    return value ? JsonValue(*value) : JsonValue();
}

std::optional<qint64> toOptional(const std::optional<int> &value)
{
    return value ? std::optional<qint64>(*value) : std::nullopt;
}

// The fallback when the server's answer does not fit the error model: the request's own status
// and address, and whatever message can be found.
ErrorResponse fallback(const HttpClientError &error, std::optional<QString> message,
                       std::optional<QString> errorText = {})
{
    ErrorResponse response;
    response.statusCode = toOptional(error.statusCode);
    // The user name and password are stripped from the address, so they never reach the error
    // model.
    response.path = ApiConfig::withoutUserInfo(error.requestUrl).toString();
    response.error = ApiError{toOptional(error.statusCode), std::move(message), std::move(errorText)};
    return response;
}

std::optional<ErrorResponse> tryFromJson(const JsonObject &object)
{
    try {
        return ErrorResponse::fromJson(object);
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}

} // namespace

ApiError ApiError::fromJson(const JsonObject &json)
{
    return ApiError{JsonRead::optionalInteger(json, u"statusCode"),
                    JsonRead::optionalString(json, u"message"),
                    JsonRead::optionalString(json, u"error")};
}

JsonValue ApiError::toJson() const
{
    return JsonObject{{QStringLiteral("statusCode"), orNull(statusCode)},
                      {QStringLiteral("message"), orNull(message)},
                      {QStringLiteral("error"), orNull(error)}};
}

// A key that is missing leaves its field absent. An "error" key that holds an object is decoded as
// a nested ApiError.
ErrorResponse ErrorResponse::fromJson(const JsonObject &json)
{
    ErrorResponse response;
    response.statusCode = JsonRead::optionalInteger(json, u"statusCode");
    response.timestamp = JsonRead::optionalString(json, u"timestamp");
    response.path = JsonRead::optionalString(json, u"path");
    if (const auto error = JsonRead::optionalObject(json, u"error"))
        response.error = ApiError::fromJson(*error);
    return response;
}

JsonValue ErrorResponse::toJson() const
{
    return JsonObject{{QStringLiteral("statusCode"), orNull(statusCode)},
                      {QStringLiteral("timestamp"), orNull(timestamp)},
                      {QStringLiteral("path"), orNull(path)},
                      {QStringLiteral("error"), error ? error->toJson() : JsonValue()}};
}

ErrorResponse ErrorResponse::fromHttpClientError(const HttpClientError &error)
{
    const std::optional<JsonValue> &body = error.body;
    if (body && body->isObject()) {
        const JsonObject &map = body->toObject();
        // Reached only when fromJson throws. For example, {"error":"Forbidden","msg":"no"} throws
        // because its "error" is not an object, and it falls back to message "no" and error text
        // "Forbidden".
        if (auto parsed = tryFromJson(map))
            return *parsed;
        const JsonValue errorValue = map.value(u"error");
        return fallback(error, _extractMessageFromMap(map),
                        errorValue.isNull() ? std::nullopt : std::optional<QString>(errorValue.textForm()));
    }
    if (body && body->isString()) {
        const QString text = body->toString();
        // A text body may still hold JSON, for example when the server sent a non-JSON content
        // type.
        if (const auto decoded = parseJson(text.toUtf8()); decoded && decoded->isObject()) {
            if (auto parsed = tryFromJson(decoded->toObject()))
                return *parsed;
        }
        // Otherwise the whole body text becomes the message.
        return fallback(error, text);
    }
    // With no body, the client's message is used, or "Unknown error" when that message is empty.
    return fallback(error, error.clientMessage.isEmpty() ? QStringLiteral("Unknown error") : error.clientMessage);
}

std::optional<QString> ErrorResponse::_extractMessageFromMap(const JsonObject &map)
{
    // Keys are tried in this order and the first non-null value wins, so "message" takes
    // precedence over "detail". textForm renders non-string values as text.
    for (const auto key : {u"message", u"msg", u"detail", u"error_description", u"errorMessage"}) {
        const JsonValue value = map.value(key);
        if (!value.isNull())
            return value.textForm();
    }
    // Only when no top-level key matched is a nested "error" object searched.
    const JsonValue nested = map.value(u"error");
    if (nested.isObject()) {
        for (const auto key : {u"message", u"detail", u"error"}) {
            const JsonValue value = nested.toObject().value(key);
            if (!value.isNull())
                return value.textForm();
        }
    }
    return std::nullopt;
}

QString ErrorResponse::displayMessage() const
{
    return error && error->message ? *error->message : QString();
}

// No status or timestamp is set, because no HTTP exchange took place.
ErrorResponse ErrorResponse::withMessage(const QString &message, const std::optional<QString> &path)
{
    ErrorResponse response;
    response.path = path;
    response.error = ApiError{std::nullopt, message, std::nullopt};
    return response;
}
