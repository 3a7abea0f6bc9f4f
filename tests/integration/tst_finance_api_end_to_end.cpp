/*
 * Starts one local Finance API process for the whole run, with token "e2e-token" and seed 7, then
 * sends real requests through ApiService. It checks the shape of successful answers and the status
 * code and message of failed ones. initTestCase must run first, because it starts the server and
 * creates the shared _network that service() needs. Each get() builds a fresh client and service
 * and blocks in TestSupport::await, so every check reads a finished ApiResult.
 */
#include "core/network/api_service.h"
#include "core/network/network_module.h"
#include "support/await.h"
#include "support/finance_api_process.h"
#include "utils/log_service.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// The API client against the real local Finance API process: what the program sends is what
// that server understands, and its failures read as the program expects.
class TestFinanceApiEndToEnd : public QObject
{
    Q_OBJECT

private:
    // LogService::initializeIn writes into this directory, which lives as long as the test object.
    QTemporaryDir _logDir;
    // Shared by every case. It is started in initTestCase, and if it fails to start the remaining
    // cases are not run.
    FinanceApiProcess _server;
    // Stays null until initTestCase. Each client built in service() sends through this one
    // manager.
    QNetworkAccessManager *_network = nullptr;

    // Builds a new client and ApiService on every call, both with this test object as their parent
    // argument. The token varies per call so a row can send a wrong one.
    ApiService *service(const QString &token)
    {
        const ApiConfig config{_server.baseUrl(), token};
        auto *client = NetworkModule::createHttpClient(_network, config, this, {5s, 5s});
        auto *api = new ApiService(client, config, this);
        // The lambda ignores the attempt number and always returns 10 ms, so retried failures
        // finish quickly.
        api->setRetryPause([](int) { return 10ms; });
        return api;
    }

    // The path is appended to the text of the base URL, so it must begin with a slash.
    ApiResult<JsonValue> get(const QString &token, const QString &path, const QueryParameters &query = {})
    {
        return TestSupport::await(service(token)->request(_server.baseUrl().toString() + path, query));
    }

private slots:
    void initTestCase()
    {
        LogService::initializeIn(_logDir.path());
        QVERIFY2(_server.start(QStringLiteral("e2e-token"), {QStringLiteral("--seed"), QStringLiteral("7")}),
                 qPrintable(_server.errorString()));
        _network = NetworkModule::createNetworkAccessManager(this);
    }

    void theBoardArrivesInOrderWithItsRows()
    {
        const auto result = get(QStringLiteral("e2e-token"), QStringLiteral("/FinanceApi/Home/currencies"),
                                {{QStringLiteral("rateGroupId"), QStringLiteral("4")}});
        QVERIFY(result.isSuccess());
        const JsonArray &rows = result.value().toArray();
        // With seed 7 the board is expected to have at least 40 rows, and each must have a string
        // symbol and a numeric price.
        QVERIFY(rows.size() >= 40);
        for (const JsonValue &row : rows) {
            QVERIFY(row.toObject().value(u"symbol").isString());
            QVERIFY(row.toObject().value(u"price").isNumber());
        }
    }

    void groupedRatesKeepTheServersKeyOrder()
    {
        const auto result = get(QStringLiteral("e2e-token"), QStringLiteral("/FinanceApi/Home/currencies/fv3"),
                                {{QStringLiteral("rateGroupId"), QStringLiteral("4")}});
        QVERIFY(result.isSuccess());
        const QStringList keys = result.value().toObject().keys();
        // The first five keys are compared in order, so the parsed object must keep the key order
        // the server sent instead of sorting the keys.
        QCOMPARE(keys.mid(0, 5), (QStringList{"KELVO", "EUR_IST", "AED", "USDT", "USD_IST"}));
        QVERIFY(keys.contains(QStringLiteral("USD")) && keys.contains(QStringLiteral("EUR")));
    }

    void lookupsAnswer()
    {
        const auto iban = get(QStringLiteral("e2e-token"), QStringLiteral("/FinanceApi/iban"),
                              {{QStringLiteral("iban"), QStringLiteral("DE89 3704 0044 0532 0130 00")}});
        QVERIFY(iban.isSuccess());
        QCOMPARE(iban.value().toObject().value(u"valid"), JsonValue(true));
        const auto vat = get(QStringLiteral("e2e-token"), QStringLiteral("/FinanceApi/vat"),
                             {{QStringLiteral("country"), QStringLiteral("AT")}});
        QVERIFY(vat.isSuccess());
        QVERIFY(!vat.value().toArray().isEmpty());
    }

    void failuresCarryTheServersMessage_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("status");
        // Each row gives a token, a path and the expected HTTP status. Here a wrong token gives
        // 401 and, in the next row, an unknown path gives 404.
        QTest::newRow("wrong token") << "not-the-token" << "/FinanceApi/pref-lang" << qint64(401);
        QTest::newRow("unknown path") << "e2e-token" << "/FinanceApi/nothing-here" << qint64(404);
    }
    void failuresCarryTheServersMessage()
    {
        QFETCH(QString, token);
        QFETCH(QString, path);
        QFETCH(qint64, status);
        const auto result = get(token, path);
        QVERIFY(result.isFailure());
        // value_or(-1) turns a failure without a status code into a failed comparison instead of
        // an access to an empty optional.
        QCOMPARE(result.error().statusCode.value_or(-1), status);
        QVERIFY(!result.error().displayMessage().isEmpty());
    }
};

// No GUI application object is created, because these checks only use the network.
QTEST_GUILESS_MAIN(TestFinanceApiEndToEnd)
#include "tst_finance_api_end_to_end.moc"
