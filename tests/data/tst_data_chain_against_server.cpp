/*
 * Runs the real repository and use cases against a local Finance API process, so every endpoint
 * goes through HTTP, the API client and the decoders. `Chain::start` launches the server, then
 * builds the network manager, the API service, the remote data source and the repository, each
 * layer holding a raw pointer to the one below. The first test checks that every endpoint decodes
 * into sensible values. The second starts the server with injected wrong-shaped answers and checks
 * the shown error message and the log lines, which go to the temporary directory set up in
 * `initTestCase`.
 */
#include "core/enum/currency_convertor_type.h"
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
#include "support/finance_api_process.h"
#include "utils/log_service.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Same await as the shared helper, but allows up to 30 seconds for an answer from a real server
// process.
template<typename T>
ApiResult<T> await(QFuture<ApiResult<T>> future)
{
    return TestSupport::await(std::move(future), std::chrono::milliseconds(30000));
}

// The data chain against one running local Finance API.
struct Chain
{
    // Declared first, so it is destroyed after the repository, remote source and API service,
    // which are destroyed in reverse declaration order.
    FinanceApiProcess server;
    // Chain never deletes this pointer; it is created with the `owner` passed to `start`.
    QNetworkAccessManager *network = nullptr;
    std::unique_ptr<ApiService> api;
    std::unique_ptr<FinanceApiRemoteDataSourceImpl> remote;
    std::unique_ptr<FinanceApiRepositoryImpl> repository;

    // Returns false only when the server fails to start, and then leaves every other member unset;
    // callers print `server.errorString()`.
    bool start(QObject *owner, const QStringList &options = {})
    {
        if (!server.start(u"end.to.end.token"_s, options))
            return false;
        const ApiConfig config{server.baseUrl(), server.token()};
        network = NetworkModule::createNetworkAccessManager(owner);
        api = std::make_unique<ApiService>(NetworkModule::createHttpClient(network, config, owner), config);
        // Every retry waits 10 ms, whatever the attempt number, so a retried request does not slow
        // the test.
        api->setRetryPause([](int) { return 10ms; });
        remote = std::make_unique<FinanceApiRemoteDataSourceImpl>(api.get());
        // The repository and remote source keep raw pointers to the layer below, so the member
        // order above is what keeps each layer alive while the one above it exists.
        repository = std::make_unique<FinanceApiRepositoryImpl>(remote.get());
        return true;
    }
};

} // namespace

// The records against the answers of the local Finance API, the program's real peer: every
// endpoint decodes, and an answer of the wrong shape ends as the clear failure.
class TestDataChainAgainstServer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _logDir;

private slots:
    void initTestCase()
    {
        // Waits for the log to be set up, since the wrong-shape test reads the file at
        // `LogService::logFilePath()`.
        LogService::initializeIn(_logDir.path()).waitForFinished();
    }

    void everyEndpointDecodes()
    {
        Chain chain;
        // Starts the server with a fixed `--now` moment; on failure the server's error text
        // becomes the test's message.
        QVERIFY2(chain.start(this, {u"--now"_s, u"2025-06-01T12:00:00Z"_s}), qPrintable(chain.server.errorString()));
        FinanceApiRepository *r = chain.repository.get();

        const auto board = await(FetchCurrenciesBoardUseCase(r).call());
        QVERIFY(board.isSuccess());
        QVERIFY(!board.value().isEmpty());
        // Takes the first board row whose `isRegister` is true; a row without the flag counts as
        // not registered.
        const auto registered = std::find_if(board.value().cbegin(), board.value().cend(),
                                             [](const auto &row) { return row.isRegister().value_or(false); });
        QVERIFY(registered != board.value().cend());
        QVERIFY(registered->cashs() && !registered->cashs()->isEmpty());
        QVERIFY(registered->price().value_or(0) > 0);

        const auto grouped = await(FetchGroupIdCurrenciesUseCase(r).call());
        QVERIFY(grouped.isSuccess());
        // Every convertor type must find a non-empty group under its symbol code in the grouped
        // map.
        for (const CurrencyConvertorType type : CurrencyConvertorTypes::values()) {
            const QString code = CurrencyConvertorTypes::symbolCode(type);
            QVERIFY2(!grouped.value().value(code).isEmpty(), qPrintable(code));
        }
        QVERIFY(grouped.value().find(u"USD"_s));
        QCOMPARE(await(FetchCurrenciesUseCase(r).call()).value(), grouped.value()); // the shared cache

        QVERIFY(await(FetchLetterUseCase(r).call()).isSuccess());

        const auto pref = await(FetchPrefLangUseCase(r).call());
        QVERIFY(pref.isSuccess());
        // A missing preferred currency falls back to "USD_IST", and either way it must name a
        // known convertor type.
        QVERIFY(CurrencyConvertorTypes::fromSymbol(pref.value().currency().value_or(u"USD_IST"_s)));

        const auto series = await(FetchTimeSeriesUseCase(r).call(
            TimeSeriesRequest({.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s})));
        QVERIFY(series.isSuccess());
        // Asked for a range of "25" at a one-hour interval, the answer must hold exactly 25
        // candles.
        QCOMPARE(series.value().values()->size(), 25);
        QVERIFY(series.value().values()->first().datetime().isValid());
        QVERIFY(series.value().values()->first().close() > 0);

        const auto iban = await(FetchIbanUseCase(r).call(u"DE89 3704 0044 0532 0130 00"_s));
        QVERIFY(iban.isSuccess());
        QCOMPARE(iban.value().valid(), u"true"_s);
        QCOMPARE(iban.value().country().has_value(), true);

        QVERIFY(await(FetchBinUseCase(r).call(u"411111"_s)).isSuccess());

        const auto swift = await(FetchSwiftUseCase(r).call(SwiftRequest({.country = u"DE"_s})));
        QVERIFY(swift.isSuccess());
        QVERIFY(!swift.value().isEmpty());

        const auto vat = await(FetchVatUseCase(r).call(VatRequest({.country = u"DE"_s, .type = u"standard"_s})));
        QVERIFY(vat.isSuccess());
        QVERIFY(!vat.value().isEmpty());
        QCOMPARE(vat.value().first().rateText().value_or(QString()), u"19"_s);
    }

    void answersOfTheWrongShapeEndAsTheClearFailure()
    {
        Chain chain;
        // Each `--fault` pair makes one server path answer with values of the wrong types: the
        // currencies board and VAT.
        QVERIFY2(chain.start(this, {u"--fault"_s, u"/FinanceApi/Home/currencies:mode=wrong-types"_s, u"--fault"_s,
                                    u"/FinanceApi/vat:mode=wrong-types"_s}),
                 qPrintable(chain.server.errorString()));
        FinanceApiRepository *r = chain.repository.get();

        const auto board = await(FetchCurrenciesBoardUseCase(r).call());
        QVERIFY(board.isFailure());
        QCOMPARE(board.error().displayMessage(), u"Unexpected response from server"_s);
        const auto vat = await(FetchVatUseCase(r).call(VatRequest({.country = u"AT"_s})));
        QVERIFY(vat.isFailure());
        QCOMPARE(vat.error().displayMessage(), u"Unexpected response from server"_s);

        QFile log(LogService::logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Each decoding failure is logged under the operation's name, after "Error details: ",
        // which is how the two failures are told apart.
        QVERIFY(text.contains(u"[ERROR] ERROR: Unexpected response from server\nError details: fetchCurrenciesBoard: "_s));
        QVERIFY(text.contains(u"[ERROR] ERROR: Unexpected response from server\nError details: fetchVat: "_s));
    }
};

QTEST_GUILESS_MAIN(TestDataChainAgainstServer)
#include "tst_data_chain_against_server.moc"
