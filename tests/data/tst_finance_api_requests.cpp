/*
 * Sends each finance use case through the repository, the remote data source, ApiService and a
 * real QNetworkAccessManager to a loopback TestHttpServer. The server records every request, so
 * tests can check the request line, the percent-encoded query and the bearer header. Other tests
 * check how JSON answers, server errors and malformed bodies come back as an ApiResult. QTest
 * calls init before each test function and each data row, and it builds the chain in dependency
 * order; cleanup deletes it in reverse. The server answers with plausibleAnswer unless a test
 * installs a fixed reply with respondWith.
 */
#include "core/network/api_service.h"
#include "core/network/network_module.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/repository/finance_api_repository_impl.h"
#include "domain/usecase/fetch_bin_use_case.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_iban_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_swift_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "domain/usecase/fetch_vat_use_case.h"
#include "support/await.h"
#include "support/test_http_server.h"
#include "utils/log_service.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Every wait in this file uses the same 20,000 ms bound passed to TestSupport::await, and T is
// deduced from the use case's future.
template<typename T>
ApiResult<T> await(QFuture<ApiResult<T>> future)
{
    return TestSupport::await(std::move(future), std::chrono::milliseconds(20000));
}

// Lists for the endpoints that answer lists, an object for the others.
TestHttpServer::Response plausibleAnswer(const TestHttpServer::Request &request)
{
    // Strips the query before matching. For "/FinanceApi/bin?bin=456", indexOf('?') is 15 and
    // left(15) gives "/FinanceApi/bin". Without a '?', the whole target is kept.
    const QByteArray path = request.target.left(request.target.indexOf('?') < 0 ? request.target.size()
                                                                                 : request.target.indexOf('?'));
    // Paths are compared exactly, so "/FinanceApi/Home/currencies/fv3" and
    // "/FinanceApi/Home/currencies/app" fall through to an object, which suits the grouped answers
    // that decode as a keyed map.
    if (path == "/FinanceApi/Home/currencies" || path == "/FinanceApi/bin" || path == "/FinanceApi/swift"
        || path == "/FinanceApi/vat")
        return TestHttpServer::Response::json(200, "[]");
    // Letter, pref-lang, time series and IBAN all get an empty object, and send() expects each of
    // them to decode as a success.
    return TestHttpServer::Response::json(200, "{}");
}

} // namespace

// The whole chain, use case to socket, against a loopback server: what goes over the wire and
// what comes back.
class TestFinanceApiRequests : public QObject
{
    Q_OBJECT

private:
    // Log output for the whole run goes to this temporary folder, set up once in initTestCase.
    QTemporaryDir _logDir;
    // These pointers are rebuilt by init and deleted by cleanup for every test and row, so state
    // held anywhere in the chain, such as recorded requests or a cached answer, starts fresh each
    // time.
    TestHttpServer *_server = nullptr;
    QNetworkAccessManager *_network = nullptr;
    ApiService *_api = nullptr;
    FinanceApiRemoteDataSourceImpl *_remote = nullptr;
    FinanceApiRepositoryImpl *_repository = nullptr;

    // Maps a row's operation name to one use-case call with fixed inputs and reports only whether
    // the ApiResult succeeded. The request itself is checked afterwards on the server. The names
    // must match the operation column of requestTargets_data character for character.
    bool send(const QString &operation)
    {
        FinanceApiRepository *r = _repository;
        if (operation == u"board")
            return await(FetchCurrenciesBoardUseCase(r).call()).isSuccess();
        if (operation == u"grouped for the board")
            return await(FetchGroupIdCurrenciesUseCase(r).call()).isSuccess();
        if (operation == u"grouped for the calculator")
            return await(FetchCurrenciesUseCase(r).call()).isSuccess();
        if (operation == u"letter")
            return await(FetchLetterUseCase(r).call()).isSuccess();
        if (operation == u"pref-lang")
            return await(FetchPrefLangUseCase(r).call()).isSuccess();
        // The slash in AED/USD must reach the server percent-encoded as %2F, as the time series
        // row expects.
        if (operation == u"time series")
            return await(FetchTimeSeriesUseCase(r).call(
                             TimeSeriesRequest({.symbol = u"AED/USD"_s, .interval = u"1h"_s, .range = u"25"_s})))
                .isSuccess();
        // The trailing blank is part of the input. The matching row and
        // theIbanArrivesExactlyAsTyped both check that it is neither trimmed nor dropped.
        if (operation == u"IBAN with blanks")
            return await(FetchIbanUseCase(r).call(u"DE16 2007 0000 "_s)).isSuccess();
        // Input made only of blanks is still sent, as %20%20%20, rather than refused before the
        // request.
        if (operation == u"IBAN of blanks only")
            return await(FetchIbanUseCase(r).call(u"   "_s)).isSuccess();
        if (operation == u"BIN")
            return await(FetchBinUseCase(r).call(u"456"_s)).isSuccess();
        // Only the fields set in the request appear in the query. Unset ones are left out instead
        // of being sent empty.
        if (operation == u"SWIFT city only")
            return await(FetchSwiftUseCase(r).call(SwiftRequest({.city = u"Berlin"_s}))).isSuccess();
        if (operation == u"SWIFT code and country")
            return await(FetchSwiftUseCase(r).call(SwiftRequest({.swift = u"DEUTDEFF"_s, .country = u"DE"_s})))
                .isSuccess();
        // A default SwiftRequest sends no query string at all, not even a '?'.
        if (operation == u"SWIFT nothing")
            return await(FetchSwiftUseCase(r).call(SwiftRequest())).isSuccess();
        if (operation == u"VAT country only")
            return await(FetchVatUseCase(r).call(VatRequest({.country = u"AT"_s}))).isSuccess();
        // min_date later than max_date is sent as given. The expected target shows the four
        // parameters in this fixed order, neither swapped nor rejected.
        if (operation == u"VAT everything")
            return await(FetchVatUseCase(r).call(VatRequest({.country = u"DE"_s, .type = u"reduced_rate"_s,
                                                             .minDate = u"2024-03-01"_s, .maxDate = u"2024-01-01"_s})))
                .isSuccess();
        // Reached only when a name matches none of the branches above; qFatal ends the whole run.
        qFatal("unknown operation");
    }

private slots:
    void initTestCase()
    {
        // waitForFinished blocks until logging is set up, before the first test can send anything.
        LogService::initializeIn(_logDir.path()).waitForFinished();
    }

    // Builds the chain bottom-up: the server first, so its baseUrl can go into ApiConfig. Then
    // come the network manager, ApiService, data source and repository, each taking the previous
    // object.
    void init()
    {
        _server = new TestHttpServer(this);
        // listen must succeed before baseUrl is read; on failure QVERIFY returns from init before
        // any client is built.
        QVERIFY(_server->listen());
        _server->setHandler([](const TestHttpServer::Request &request, int) { return plausibleAnswer(request); });
        // This token must show up in every request as "Bearer token.for.tests", as requestTargets
        // checks.
        const ApiConfig config{_server->baseUrl(), u"token.for.tests"_s};
        _network = NetworkModule::createNetworkAccessManager(this);
        _api = new ApiService(NetworkModule::createHttpClient(_network, config, this), config, this);
        // The pause before a retry is 10 ms whatever int it is given, so a test that triggers a
        // retry does not wait for a real back-off.
        _api->setRetryPause([](int) { return 10ms; });
        _remote = new FinanceApiRemoteDataSourceImpl(_api);
        _repository = new FinanceApiRepositoryImpl(_remote);
    }

    void cleanup()
    {
        // Deletes in reverse order of construction, so each object goes before the one it was
        // built on, and the server goes last.
        delete _repository;
        delete _remote;
        delete _api;
        delete _network;
        delete _server;
    }

    void requestTargets_data()
    {
        // Each row pairs a send() operation with the exact target, path plus encoded query, that
        // the server must record. Rows marked "no query" expect no '?' at all.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("target");
        // The use case is called without arguments, so rateGroupId=4 comes from inside the chain.
        QTest::newRow("board") << u"board"_s << QByteArray("/FinanceApi/Home/currencies?rateGroupId=4");
        QTest::newRow("grouped for the board") << u"grouped for the board"_s
                                               << QByteArray("/FinanceApi/Home/currencies/fv3?rateGroupId=4");
        QTest::newRow("grouped for the calculator") << u"grouped for the calculator"_s
                                                    << QByteArray("/FinanceApi/Home/currencies/app?rateGroupId=4");
        QTest::newRow("letter: no query") << u"letter"_s << QByteArray("/LetterSystem/random");
        QTest::newRow("pref-lang: no query") << u"pref-lang"_s << QByteArray("/FinanceApi/pref-lang");
        QTest::newRow("time series") << u"time series"_s
                                     << QByteArray("/FinanceApi/time-series?symbol=AED%2FUSD&interval=1h&range=25");
        // Blanks are encoded as %20, not '+', and the trailing one survives.
        QTest::newRow("IBAN with blanks") << u"IBAN with blanks"_s
                                          << QByteArray("/FinanceApi/iban?iban=DE16%202007%200000%20");
        QTest::newRow("IBAN of blanks only") << u"IBAN of blanks only"_s
                                             << QByteArray("/FinanceApi/iban?iban=%20%20%20");
        QTest::newRow("BIN") << u"BIN"_s << QByteArray("/FinanceApi/bin?bin=456");
        QTest::newRow("SWIFT city only") << u"SWIFT city only"_s << QByteArray("/FinanceApi/swift?city=Berlin");
        QTest::newRow("SWIFT code and country") << u"SWIFT code and country"_s
                                                << QByteArray("/FinanceApi/swift?swift=DEUTDEFF&country=DE");
        QTest::newRow("SWIFT nothing: no query") << u"SWIFT nothing"_s << QByteArray("/FinanceApi/swift");
        QTest::newRow("VAT country only") << u"VAT country only"_s << QByteArray("/FinanceApi/vat?country=AT");
        QTest::newRow("VAT everything in order")
            << u"VAT everything"_s
            << QByteArray("/FinanceApi/vat?country=DE&type=reduced_rate&min_date=2024-03-01&max_date=2024-01-01");
    }

    void requestTargets()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, target);
        QVERIFY(send(operation));
        // Exactly one request is allowed. A second would mean an extra call, or a retry of a 200
        // answer.
        QCOMPARE(_server->requests().size(), 1);
        const TestHttpServer::Request &request = _server->requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // Compares raw bytes, so parameter order and exact percent-encoding matter, not just the
        // decoded values.
        QCOMPARE(request.target, target);
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer token.for.tests"));
    }

    void theIbanArrivesExactlyAsTyped()
    {
        // Checks the decoded value rather than the bytes: reading the recorded URL's query back
        // with FullyDecoded must give the typed text, trailing blank included.
        QVERIFY(send(u"IBAN with blanks"_s));
        const QUrlQuery query(_server->requests().first().url());
        QCOMPARE(query.queryItemValue(u"iban"_s, QUrl::FullyDecoded), u"DE16 2007 0000 "_s);
    }

    void answersAreDecodedWhateverTheKeyCase()
    {
        // Keys come in three spellings, Title, SYMBOL and price, with Cashs and BuyPrice nested.
        // Each must land in its field, so decoding cannot rely on one key case.
        _server->respondWith(TestHttpServer::Response::json(
            200, R"([{"Title":"Euro","SYMBOL":"EUR","price":70000,"Cashs":[{"BuyPrice":1.5}]}])"));
        const auto result = await(FetchCurrenciesBoardUseCase(_repository).call());
        QVERIFY(result.isSuccess());
        QCOMPARE(result.value().size(), 1);
        const CurrenciesBoardResponse &row = result.value().first();
        QCOMPARE(row.title(), u"Euro"_s);
        QCOMPARE(row.symbol(), u"EUR"_s);
        // The JSON holds the integer 70000, and it reads back as the double 70000.0.
        QCOMPARE(row.price(), 70000.0);
        QCOMPARE(row.cashs()->first().buyPrice(), 1.5);
    }

    void groupedRatesComeBackInTheServersOrder()
    {
        const QByteArray rate = R"({"title":"T","symbol":"S","price":1,"current":2.5,"buyPrice":1,"sellPrice":1,"isRegister":false,"cashGroupId":4,"subCash":true,"exFee":0})";
        // The answer's key order is USD_IST, EUR_IST, AED.
        _server->respondWith(TestHttpServer::Response::json(200, "{\"USD_IST\":[" + rate + "],\"EUR_IST\":[],\"AED\":[" + rate + "]}"));
        const auto result = await(FetchGroupIdCurrenciesUseCase(_repository).call());
        QVERIFY(result.isSuccess());
        // keys() must keep the server's order. A map sorted by key would put AED first, so this
        // fails if the order is lost. The empty EUR_IST list still yields its key.
        QCOMPARE(result.value().keys(), (QStringList{u"USD_IST"_s, u"EUR_IST"_s, u"AED"_s}));
        QCOMPARE(result.value().value(u"AED"_s).first().current().toDouble(), 2.5);
        // The calculator asks within five minutes: answered from the cache, nothing sent.
        QVERIFY(await(FetchCurrenciesUseCase(_repository).call()).isSuccess());
        // The count stays at one, even though the calculator's own target is /currencies/app and
        // the grouped call used /fv3.
        QCOMPARE(_server->requests().size(), 1);
    }

    void aServerErrorReachesTheCallerUnchanged()
    {
        // The server answers 500 with an error body.
        _server->respondWith(TestHttpServer::Response::json(500, R"({"error":{"message":"down"}})"));
        const auto result = await(FetchBinUseCase(_repository).call(u"456"_s));
        QVERIFY(result.isFailure());
        // error.message from the body reaches displayMessage unchanged.
        QCOMPARE(result.error().displayMessage(), u"down"_s);
        QCOMPARE(_server->requests().size(), 1); // a bad response is not retried
    }

    void aMalformedAnswerEndsAsAClearFailure_data()
    {
        // Three ways a 200 answer is still unusable as a board: an object where a list belongs, a
        // non-JSON page, and a row whose price is a string.
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("object where a list belongs") << QByteArray("application/json") << QByteArray(R"({"a":1})");
        QTest::newRow("HTML page") << QByteArray("text/html") << QByteArray("<html>maintenance</html>");
        // A price given as a string fails the whole decode, not just that field.
        QTest::newRow("row of the wrong shape") << QByteArray("application/json") << QByteArray(R"([{"price":"1"}])");
    }

    void aMalformedAnswerEndsAsAClearFailure()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        TestHttpServer::Response response = TestHttpServer::Response::json(200, body);
        // Replaces the content type per row, so the HTML row is served as text/html with status
        // 200.
        response.contentType = contentType;
        _server->respondWith(response);
        const auto result = await(FetchCurrenciesBoardUseCase(_repository).call());
        QVERIFY(result.isFailure());
        // Every shape error ends in the same generic message, so the caller cannot tell the cases
        // apart.
        QCOMPARE(result.error().displayMessage(), u"Unexpected response from server"_s);
    }
};

// A QCoreApplication is enough: the network calls need an event loop, not widgets.
QTEST_GUILESS_MAIN(TestFinanceApiRequests)
#include "tst_finance_api_requests.moc"
