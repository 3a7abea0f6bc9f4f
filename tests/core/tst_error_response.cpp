#include "core/json/json_decode_error.h"
#include "core/network/error_response.h"
#include "core/network/http_client_error.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<JsonValue>)

namespace {

const QUrl requestUrl(QStringLiteral("https://api.test/FinanceApi/bin?bin=4111"));

std::optional<JsonValue> json(const char *text)
{
    return parseJson(QByteArray(text));
}

} // namespace

class TestErrorResponse : public QObject
{
    Q_OBJECT

private slots:
    void fromHttpClientError_data()
    {
        QTest::addColumn<std::optional<JsonValue>>("body");
        QTest::addColumn<QString>("clientMessage");
        QTest::addColumn<std::optional<qint64>>("statusCode");
        QTest::addColumn<std::optional<QString>>("path");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<std::optional<QString>>("errorText");

        const std::optional<QString> none;
        const auto text = [](const char *t) { return std::optional<QString>(QString::fromUtf8(t)); };
        const std::optional<qint64> noStatus;
        const QString fallbackPath = requestUrl.toString();

        // The server's own error object is used as sent, even where it leaves fields out.
        QTest::newRow("error-model body") << json(R"({"statusCode":409,"path":"/x","error":{"message":"down"}})")
                                          << "client" << std::optional<qint64>(409) << text("/x") << text("down") << none;
        QTest::newRow("message at top level fits the model without a message")
            << json(R"({"message":"down"})") << "client" << noStatus << none << none << none;
        // "error" holding a text does not fit: fall back to the request's status and address.
        QTest::newRow("404 with text error")
            << json(R"({"statusCode":404,"message":"No such BIN","error":"Not Found"})") << "client"
            << std::optional<qint64>(404) << std::optional<QString>(fallbackPath) << text("No such BIN") << text("Not Found");
        QTest::newRow("fallback message from nested keys")
            << json(R"({"statusCode":"x","error":{"detail":"bad bin"}})") << "client" << std::optional<qint64>(404)
            << std::optional<QString>(fallbackPath) << text("bad bin") << text(R"({"detail":"bad bin"})");
        QTest::newRow("plain text body unchanged")
            << std::optional<JsonValue>(JsonValue(QStringLiteral("  Service down\n"))) << "client"
            << std::optional<qint64>(404) << std::optional<QString>(fallbackPath) << text("  Service down\n") << none;
        QTest::newRow("text body holding the error model")
            << std::optional<JsonValue>(JsonValue(QStringLiteral(R"({"error":{"message":"in text"}})"))) << "client"
            << noStatus << none << text("in text") << none;
        QTest::newRow("text body holding a JSON list")
            << std::optional<JsonValue>(JsonValue(QStringLiteral("[1]"))) << "client" << std::optional<qint64>(404)
            << std::optional<QString>(fallbackPath) << text("[1]") << none;
        QTest::newRow("list body uses the client's message")
            << json("[1,2]") << "Server said no" << std::optional<qint64>(404) << std::optional<QString>(fallbackPath)
            << text("Server said no") << none;
        QTest::newRow("no body, no client message")
            << std::optional<JsonValue>() << "" << std::optional<qint64>(404) << std::optional<QString>(fallbackPath)
            << text("Unknown error") << none;
    }
    void fromHttpClientError()
    {
        QFETCH(std::optional<JsonValue>, body);
        QFETCH(QString, clientMessage);
        QFETCH(std::optional<qint64>, statusCode);
        QFETCH(std::optional<QString>, path);
        QFETCH(std::optional<QString>, message);
        QFETCH(std::optional<QString>, errorText);

        const HttpClientError error{HttpErrorKind::BadResponse, requestUrl, clientMessage, 404, body};
        const ErrorResponse response = ErrorResponse::fromHttpClientError(error);
        QCOMPARE(response.statusCode, statusCode);
        QCOMPARE(response.path, path);
        QCOMPARE(response.error ? response.error->message : std::nullopt, message);
        QCOMPARE(response.error ? response.error->error : std::nullopt, errorText);
        QCOMPARE(response.displayMessage(), message.value_or(QString()));
    }

    void extractMessageFromMap_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto text = [](const char *t) { return std::optional<QString>(QString::fromUtf8(t)); };
        QTest::newRow("message first") << QByteArray(R"({"detail":"d","message":"m"})") << text("m");
        QTest::newRow("msg") << QByteArray(R"({"msg":"m2"})") << text("m2");
        QTest::newRow("null skipped") << QByteArray(R"({"message":null,"detail":"d"})") << text("d");
        QTest::newRow("error_description") << QByteArray(R"({"error_description":"e"})") << text("e");
        QTest::newRow("errorMessage") << QByteArray(R"({"errorMessage":"em"})") << text("em");
        QTest::newRow("number as text") << QByteArray(R"({"message":42})") << text("42");
        QTest::newRow("nested error object") << QByteArray(R"({"error":{"error":"inner"}})") << text("inner");
        QTest::newRow("key case is free") << QByteArray(R"({"MESSAGE":"upper"})") << text("upper");
        QTest::newRow("nothing") << QByteArray(R"({"error":"flat"})") << std::optional<QString>();
    }
    void extractMessageFromMap()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(ErrorResponse::_extractMessageFromMap(parseJson(json)->toObject()), expected);
    }

    void fromJsonRejectsWrongKinds()
    {
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)ErrorResponse::fromJson(parseJson(R"({"error":"text"})")->toObject()));
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, (void)ErrorResponse::fromJson(parseJson(R"({"path":5})")->toObject()));
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError,
                                 (void)ErrorResponse::fromJson(parseJson(R"({"error":{"message":[]}})")->toObject()));
    }

    void toJsonWritesAbsentFieldsAsNull()
    {
        ErrorResponse response;
        response.statusCode = 500;
        response.error = ApiError{500, QStringLiteral("down"), std::nullopt};
        QCOMPARE(response.toJson().toJson(),
                 QByteArray(R"({"statusCode":500,"timestamp":null,"path":null,"error":{"statusCode":500,"message":"down","error":null}})"));
        QCOMPARE(ErrorResponse::fromJson(response.toJson().toObject()), response);
    }
};

QTEST_GUILESS_MAIN(TestErrorResponse)
#include "tst_error_response.moc"
