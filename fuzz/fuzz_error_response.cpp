// The error model built from a failed exchange, over arbitrary statuses, client messages and
// bodies decoded the way the HTTP client decodes them.
//
// Properties:
// - building it never throws, whatever the body;
// - a body (or a text body) that is a JSON object of the error model's shape is used as sent;
// - otherwise the request's status and address are filled in, and the message is the body's
//   first message-like key, the body text unchanged, or the client's message ("Unknown error"
//   when it has none);
// - the result survives its own JSON form: written, read and decoded again it is equal.
#include "core/json/json_decode_error.h"
#include "core/network/error_response.h"
#include "core/network/http_client.h"
#include "core/network/http_client_error.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>

namespace {

const QUrl requestUrl(QStringLiteral("http://127.0.0.1:8080/FinanceApi/Home/currencies?rateGroupId=4"));

std::optional<ErrorResponse> modelOf(const JsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    try {
        return ErrorResponse::fromJson(value.toObject());
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}

QString show(const ErrorResponse &response)
{
    return QString::fromUtf8(response.toJson().toJson().left(600));
}

std::optional<QString> firstMessage(const JsonObject &map)
{
    for (const auto key : {u"message", u"msg", u"detail", u"error_description", u"errorMessage"}) {
        if (const JsonValue *value = map.find(key); value && !value->isNull())
            return value->textForm();
    }
    if (const JsonValue *nested = map.find(u"error"); nested && nested->isObject()) {
        for (const auto key : {u"message", u"detail", u"error"}) {
            if (const JsonValue *value = nested->toObject().find(key); value && !value->isNull())
                return value->textForm();
        }
    }
    return std::nullopt;
}

void checkFallback(const ErrorResponse &response, const HttpClientError &error)
{
    const std::optional<qint64> status = error.statusCode ? std::optional<qint64>(*error.statusCode) : std::nullopt;
    FUZZ_CHECK(response.statusCode == status, show(response));
    FUZZ_CHECK(response.path == requestUrl.toString(), show(response));
    FUZZ_CHECK(response.timestamp == std::nullopt, show(response));
    FUZZ_CHECK(response.error.has_value(), show(response));
    FUZZ_CHECK(response.error->statusCode == status, show(response));
}

} // namespace

// The input is readable, so seeds can be written by hand:
//   KIND;STATUS;BODY;CLIENT MESSAGE<newline>BODY BYTES
// KIND is the client's error kind (0 to 7), STATUS a number or empty for none, BODY "j" for a
// JSON answer, "t" for a text answer or anything else for no body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QList<QByteArray> header = bytes.left(newline < 0 ? bytes.size() : newline).split(';');
    const QByteArray rest = newline < 0 ? QByteArray() : bytes.mid(newline + 1);
    const auto field = [&header](int i) { return i < header.size() ? header.at(i) : QByteArray(); };

    HttpClientError error;
    error.kind = HttpErrorKind(qBound(0, field(0).toInt(), int(HttpErrorKind::Cancelled)));
    error.requestUrl = requestUrl;
    bool statusOk = false;
    const int status = field(1).toInt(&statusOk);
    if (statusOk)
        error.statusCode = status;
    error.clientMessage = QString::fromUtf8(header.size() > 3 ? header.mid(3).join(';') : QByteArray());
    const QByteArray bodyKind = field(2);
    if ((bodyKind == "j" || bodyKind == "t") && !rest.isEmpty())
        error.body = HttpClient::decodeBody(rest, bodyKind == "j" ? "application/json; charset=utf-8" : "text/html",
                                            nullptr);

    ErrorResponse response;
    try {
        response = ErrorResponse::fromHttpClientError(error);
    } catch (...) {
        FUZZ_CHECK(false, QStringLiteral("fromHttpClientError threw"));
    }

    const std::optional<JsonValue> &body = error.body;
    if (body && body->isObject()) {
        if (const auto model = modelOf(*body)) {
            FUZZ_CHECK(response == *model, show(response));
        } else {
            checkFallback(response, error);
            FUZZ_CHECK(response.error->message == firstMessage(body->toObject()), show(response));
            const JsonValue *errorValue = body->toObject().find(u"error");
            const std::optional<QString> errorText = errorValue && !errorValue->isNull()
                ? std::optional<QString>(errorValue->textForm())
                : std::nullopt;
            FUZZ_CHECK(response.error->error == errorText, show(response));
        }
    } else if (body && body->isString()) {
        const std::optional<JsonValue> decoded = parseJson(body->toString().toUtf8());
        if (const auto model = decoded ? modelOf(*decoded) : std::nullopt) {
            FUZZ_CHECK(response == *model, show(response));
        } else {
            checkFallback(response, error);
            FUZZ_CHECK(response.error->message == body->toString(), show(response));
            FUZZ_CHECK(!response.error->error, show(response));
        }
    } else {
        checkFallback(response, error);
        const QString expected = error.clientMessage.isEmpty() ? QStringLiteral("Unknown error") : error.clientMessage;
        FUZZ_CHECK(response.error->message == expected, show(response));
    }

    FUZZ_CHECK(response.displayMessage() == (response.error && response.error->message ? *response.error->message : QString()),
               show(response));

    // Written as JSON text, read back and decoded, the error model is unchanged.
    const QByteArray written = response.toJson().toJson();
    const std::optional<JsonValue> reread = parseJson(written);
    FUZZ_CHECK(reread && reread->isObject(), QString::fromUtf8(written.left(600)));
    const std::optional<ErrorResponse> again = modelOf(*reread);
    FUZZ_CHECK(again && *again == response, QString::fromUtf8(written.left(600)));
    return 0;
}
