/*
 * Tests `FinanceApiRepositoryImpl` against a scripted fake remote source and a clock the test
 * moves by hand. The fake records each call as an operation name and one argument, and answers
 * every operation with whatever `answer` holds at that moment. `init` builds a fresh fake and
 * repository for each test, with a clock lambda reading `_now`, and `cleanup` deletes the
 * repository before the fake it points to. The tests cover the 300-second cache shared by both
 * grouped-rate operations, the fallback to the cached map on failure, failures passed on
 * unchanged, decoding errors and their log lines, the arguments the use cases send, decoding a
 * long time series away from the event loop, and a repository destroyed mid-request.
 */
#include "data/repository/finance_api_repository_impl.h"
#include "domain/usecase/fetch_bin_use_case.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_iban_use_case.h"
#include "support/await.h"
#include "utils/log_service.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Aborts the whole run when a fixture is not JSON, so a broken fixture is never mistaken for a
// decoding failure of the repository.
JsonValue json(const QByteArray &text)
{
    const std::optional<JsonValue> value = parseJson(text);
    if (!value)
        qFatal("test fixture is not JSON: %s", text.constData());
    return *value;
}

// One rate object with the given symbol and price and fixed other fields; `rate("USD_IST", 100)`
// starts with `{"title":"T","symbol":"USD_IST","price":100`.
QByteArray rate(const QByteArray &symbol, int price)
{
    return R"({"title":"T","symbol":")" + symbol + R"(","price":)" + QByteArray::number(price)
        + R"(,"current":1,"buyPrice":1,"sellPrice":1,"isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0})";
}

// A grouped map with one USD_IST group holding a single rate and an empty KELVO group; the price
// tells which of two scripted answers a result came from.
QByteArray groups(int usdPrice)
{
    return R"({"USD_IST":[)" + rate("USD_IST", usdPrice) + R"(],"KELVO":[]})";
}

// A server error compared whole with `QCOMPARE`, so the tests can check that the repository passes
// it on unchanged.
ErrorResponse serverDown()
{
    ErrorResponse error;
    error.statusCode = 500;
    error.path = u"http://127.0.0.1/x"_s;
    error.error = ApiError{500, u"down"_s, std::nullopt};
    return error;
}

// Answers every operation from a script and remembers what was asked.
class FakeRemoteDataSource : public FinanceApiRemoteDataSource
{
public:
    struct Call
    {
        QString operation;
        QString argument;
    };

    // Every request in the order it was made, across all operations.
    QList<Call> calls;
    // The answer to the next calls; a test replaces it as the server "changes".
    ApiResult<JsonValue> answer = ApiResult<JsonValue>::success(JsonValue(JsonArray{}));

    QFuture<ApiResult<JsonValue>> fetchCurrencies(const QString &id) override { return reply(u"fetchCurrencies"_s, id); }
    QFuture<ApiResult<JsonValue>> fetchGroupIdCurrencies(const QString &id) override
    {
        return reply(u"fetchGroupIdCurrencies"_s, id);
    }
    QFuture<ApiResult<JsonValue>> fetchCurrenciesBoard(const QString &id) override
    {
        return reply(u"fetchCurrenciesBoard"_s, id);
    }
    QFuture<ApiResult<JsonValue>> fetchLetterRandom() override { return reply(u"fetchLetterRandom"_s, {}); }
    QFuture<ApiResult<JsonValue>> fetchPrefLang() override { return reply(u"fetchPrefLang"_s, {}); }
    QFuture<ApiResult<JsonValue>> fetchTimeSeries(const TimeSeriesRequest &r) override
    {
        // For time series only the symbol is recorded, as only the city is for SWIFT and only the
        // country for VAT.
        return reply(u"fetchTimeSeries"_s, r.symbol().value_or(QString()));
    }
    QFuture<ApiResult<JsonValue>> fetchIban(const QString &iban) override { return reply(u"fetchIban"_s, iban); }
    QFuture<ApiResult<JsonValue>> fetchBin(const QString &bin) override { return reply(u"fetchBin"_s, bin); }
    QFuture<ApiResult<JsonValue>> fetchSwift(const SwiftRequest &r) override
    {
        return reply(u"fetchSwift"_s, r.city().value_or(QString()));
    }
    QFuture<ApiResult<JsonValue>> fetchVat(const VatRequest &r) override
    {
        return reply(u"fetchVat"_s, r.country().value_or(QString()));
    }

private:
    // Every override funnels through here: the call is recorded first, then answered with a future
    // already finished with the current `answer`.
    QFuture<ApiResult<JsonValue>> reply(const QString &operation, const QString &argument)
    {
        calls.append({operation, argument});
        return QtFuture::makeReadyFuture(answer);
    }
};

template<typename T>
ApiResult<T> await(QFuture<ApiResult<T>> future)
{
    return TestSupport::await(std::move(future), std::chrono::milliseconds(10000));
}

// The outcome of any repository operation, reduced to what the decoding tests compare.
struct Outcome
{
    bool success = false;
    ErrorResponse error;
};

template<typename T>
Outcome outcome(QFuture<ApiResult<T>> future)
{
    const ApiResult<T> result = await(std::move(future));
    // On success the error stays default-constructed, so it compares equal only to an empty
    // `ErrorResponse`.
    return {result.isSuccess(), result.isFailure() ? result.error() : ErrorResponse{}};
}

// Maps an operation name from a data row to one call with fixed arguments, such as "fetchIban"
// with "DE16"; an unknown name, such as a typo in a row, aborts the run.
Outcome runOperation(FinanceApiRepository &repository, const QString &operation)
{
    if (operation == u"fetchCurrencies")
        return outcome(repository.fetchCurrencies(u"4"_s));
    if (operation == u"fetchGroupIdCurrencies")
        return outcome(repository.fetchGroupIdCurrencies(u"4"_s));
    if (operation == u"fetchCurrenciesBoard")
        return outcome(repository.fetchCurrenciesBoard(u"4"_s));
    if (operation == u"fetchLetterRandom")
        return outcome(repository.fetchLetterRandom());
    if (operation == u"fetchPrefLang")
        return outcome(repository.fetchPrefLang());
    if (operation == u"fetchTimeSeries")
        return outcome(repository.fetchTimeSeries(TimeSeriesRequest({.symbol = u"EUR/USD"_s})));
    if (operation == u"fetchIban")
        return outcome(repository.fetchIban(u"DE16"_s));
    if (operation == u"fetchBin")
        return outcome(repository.fetchBin(u"456"_s));
    if (operation == u"fetchSwift")
        return outcome(repository.fetchSwift(SwiftRequest({.city = u"Berlin"_s})));
    if (operation == u"fetchVat")
        return outcome(repository.fetchVat(VatRequest({.country = u"AT"_s})));
    qFatal("unknown operation");
}

} // namespace

class TestFinanceApiRepository : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _logDir;
    // Length of the log text already returned; `newLogText` gives only what was written after it.
    qsizetype _logMark = 0;
    // The time the repository sees; only the tests move it, and only forward.
    std::chrono::steady_clock::time_point _now{};
    FakeRemoteDataSource *_remote = nullptr;
    FinanceApiRepositoryImpl *_repository = nullptr;

    QString newLogText()
    {
        // Logs a marker line and waits for that write, so the file read below holds at least
        // everything up to the marker.
        LogService::log(u"-- flush --"_s).waitForFinished();
        QFile file(LogService::logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        const QString fresh = text.mid(_logMark);
        // The mark is counted in characters of the decoded text, the same unit `mid` uses above.
        _logMark = text.size();
        return fresh;
    }

    qsizetype requestsOf(const QString &operation) const
    {
        return std::count_if(_remote->calls.cbegin(), _remote->calls.cend(),
                             [&](const auto &call) { return call.operation == operation; });
    }

private slots:
    void initTestCase()
    {
        LogService::initializeIn(_logDir.path()).waitForFinished();
    }

    void init()
    {
        // Each test starts with the clock at 1000 hours past the steady clock's zero.
        _now = std::chrono::steady_clock::time_point{} + 1000h;
        _remote = new FakeRemoteDataSource;
        // The clock lambda reads `_now` on every call, so moving `_now` moves the repository's
        // time at once.
        _repository = new FinanceApiRepositoryImpl(_remote, nullptr, [this] { return _now; });
        // Moves `_logMark` past everything earlier tests logged.
        newLogText();
    }

    void cleanup()
    {
        // The repository goes first because it holds a pointer to the fake.
        delete _repository;
        delete _remote;
    }

    // The boundary rows pin the rule: 299 seconds later the cached map still answers, while at
    // exactly 300 seconds it is fetched again.
    void groupedRatesAreCachedFor300Seconds_data()
    {
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<int>("requests");
        QTest::newRow("10 s apart") << 10 << 1;
        QTest::newRow("299 s apart") << 299 << 1;
        QTest::newRow("300 s apart") << 300 << 2;
        QTest::newRow("301 s apart") << 301 << 2;
    }

    void groupedRatesAreCachedFor300Seconds()
    {
        QFETCH(int, secondsLater);
        QFETCH(int, requests);
        _remote->answer = ApiResult<JsonValue>::success(json(groups(100)));
        QVERIFY(await(_repository->fetchGroupIdCurrencies(u"4"_s)).isSuccess());

        _now += std::chrono::seconds(secondsLater);
        _remote->answer = ApiResult<JsonValue>::success(json(groups(200)));
        const auto second = await(_repository->fetchGroupIdCurrencies(u"4"_s));
        QCOMPARE(_remote->calls.size(), requests);
        // A fresh cache answers the old map; a refetch answers (and keeps) the new one.
        const int expectedPrice = requests == 1 ? 100 : 200;
        QCOMPARE(second.value().value(u"USD_IST"_s).first().price().toInteger(), expectedPrice);
    }

    void bothGroupedOperationsShareOneCache_data()
    {
        QTest::addColumn<bool>("boardFirst");
        QTest::newRow("board, then calculator") << true;
        QTest::newRow("calculator, then board") << false;
    }

    // Whichever grouped operation runs first fills the cache, and the other, 120 seconds later, is
    // answered from it without a request.
    void bothGroupedOperationsShareOneCache()
    {
        QFETCH(bool, boardFirst);
        _remote->answer = ApiResult<JsonValue>::success(json(groups(100)));
        const auto first = await(boardFirst ? _repository->fetchGroupIdCurrencies(u"4"_s)
                                            : _repository->fetchCurrencies(u"4"_s));
        _now += 120s;
        const auto second = await(boardFirst ? _repository->fetchCurrencies(u"4"_s)
                                             : _repository->fetchGroupIdCurrencies(u"4"_s));
        QCOMPARE(_remote->calls.size(), 1);
        QCOMPARE(second.value(), first.value());
    }

    void aFailureIsAnsweredWithTheLastMapHoweverOld()
    {
        _remote->answer = ApiResult<JsonValue>::success(json(groups(100)));
        const auto stored = await(_repository->fetchGroupIdCurrencies(u"4"_s));

        _remote->answer = ApiResult<JsonValue>::failure(serverDown());
        _now += 48h;
        const auto fromCache = await(_repository->fetchGroupIdCurrencies(u"4"_s));
        // Even a 48-hour-old map is returned when the refresh fails, but only after a request was
        // tried.
        QCOMPARE(_remote->calls.size(), 2); // stale: it did ask
        QVERIFY(fromCache.isSuccess());
        QCOMPARE(fromCache.value(), stored.value());
        // The calculator's endpoint falls back to the same map.
        QCOMPARE(await(_repository->fetchCurrencies(u"4"_s)).value(), stored.value());
    }

    // With nothing cached yet there is no map to fall back on, so the error comes back exactly as
    // the fake sent it.
    void aFailureBeforeAnySuccessIsPassedOnUnchanged()
    {
        _remote->answer = ApiResult<JsonValue>::failure(serverDown());
        const auto result = await(_repository->fetchGroupIdCurrencies(u"4"_s));
        QVERIFY(result.isFailure());
        QCOMPARE(result.error(), serverDown());
    }

    void aFailedRefreshKeepsTheCacheTime()
    {
        // A failure must not make the old map look fresh: the next call asks again.
        _remote->answer = ApiResult<JsonValue>::success(json(groups(100)));
        (void)await(_repository->fetchGroupIdCurrencies(u"4"_s));
        _now += 400s;
        _remote->answer = ApiResult<JsonValue>::failure(serverDown());
        (void)await(_repository->fetchGroupIdCurrencies(u"4"_s));
        // Traced: success at 0 s, a failed refresh at 400 s, then 401 s asks again (call 3) and
        // gets 300; had the failure reset the cache time, the last call would be served the cached
        // 100 with only 2 calls.
        _now += 1s;
        _remote->answer = ApiResult<JsonValue>::success(json(groups(300)));
        const auto result = await(_repository->fetchGroupIdCurrencies(u"4"_s));
        QCOMPARE(_remote->calls.size(), 3);
        QCOMPARE(result.value().value(u"USD_IST"_s).first().price().toInteger(), 300);
    }

    void failuresOfEveryOperationArePassedOnUnchanged_data()
    {
        QTest::addColumn<QString>("operation");
        // The two grouped operations are left out here; their failures are covered by the cache
        // tests above.
        for (const char *op : {"fetchCurrenciesBoard", "fetchLetterRandom", "fetchPrefLang", "fetchTimeSeries",
                               "fetchIban", "fetchBin", "fetchSwift", "fetchVat"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }

    void failuresOfEveryOperationArePassedOnUnchanged()
    {
        QFETCH(QString, operation);
        _remote->answer = ApiResult<JsonValue>::failure(serverDown());
        const Outcome result = runOperation(*_repository, operation);
        QVERIFY(!result.success);
        QCOMPARE(result.error, serverDown());
        // The repository adds no "[ERROR]" line of its own for a failure handed up from the remote
        // source.
        QVERIFY(!newLogText().contains(u"[ERROR]"_s)); // the API client already logged it
    }

    // Each row gives an operation, a body the fake returns as a success, and the detail the log
    // must show after "operation: "; for `[{}, 5]` the element at index 1 is an integer, hence
    // "[1] expected an object, found integer".
    void decodingFailures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("detail");

        QTest::newRow("board: object instead of list") << u"fetchCurrenciesBoard"_s << QByteArray(R"({"rows":[]})")
                                                       << u"expected a list, found object"_s;
        QTest::newRow("board: element not an object") << u"fetchCurrenciesBoard"_s << QByteArray(R"([{}, 5])")
                                                      << u"[1] expected an object, found integer"_s;
        QTest::newRow("board: price as text") << u"fetchCurrenciesBoard"_s << QByteArray(R"([{"price":"12"}])")
                                              << u"[0] \"price\": expected number, found text"_s;
        QTest::newRow("grouped: not an object") << u"fetchCurrencies"_s << QByteArray(R"([])")
                                                << u"expected an object, found list"_s;
        QTest::newRow("grouped: group not a list") << u"fetchGroupIdCurrencies"_s << QByteArray(R"({"USD":{}})")
                                                   << u"\"USD\": expected list, found object"_s;
        QTest::newRow("grouped: required key missing")
            << u"fetchGroupIdCurrencies"_s << QByteArray(R"({"USD":[{"title":"x"}]})")
            << u"\"USD\"[0]: \"symbol\": required value is missing"_s;
        QTest::newRow("letter: list") << u"fetchLetterRandom"_s << QByteArray(R"([])")
                                      << u"expected an object, found list"_s;
        QTest::newRow("letter: a text body") << u"fetchLetterRandom"_s << QByteArray(R"("<html>")")
                                             << u"expected an object, found text"_s;
        QTest::newRow("pref-lang: lang as number") << u"fetchPrefLang"_s << QByteArray(R"({"lang":1})")
                                                   << u"\"lang\": expected text, found integer"_s;
        QTest::newRow("time series: values not a list") << u"fetchTimeSeries"_s << QByteArray(R"({"values":{}})")
                                                        << u"\"values\": expected list, found object"_s;
        QTest::newRow("time series: close missing")
            << u"fetchTimeSeries"_s << QByteArray(R"({"values":[{"datetime":"2024-01-01","open":1,"high":1,"low":1}]})")
            << u"Invalid double value: null"_s;
        QTest::newRow("IBAN: list") << u"fetchIban"_s << QByteArray(R"([{"iban":"x"}])")
                                    << u"expected an object, found list"_s;
        QTest::newRow("BIN: object") << u"fetchBin"_s << QByteArray(R"({"bin":"x"})")
                                     << u"expected a list, found object"_s;
        QTest::newRow("SWIFT: element is text") << u"fetchSwift"_s << QByteArray(R"(["DEUTDEFF"])")
                                                << u"[0] expected an object, found text"_s;
        QTest::newRow("VAT: rate as text") << u"fetchVat"_s << QByteArray(R"([{"rate":"21"}])")
                                           << u"[0] \"rate\": expected number, found text"_s;
        // A JSON `null` body is decoded like any other value and named "null" in the detail.
        QTest::newRow("VAT: null body") << u"fetchVat"_s << QByteArray("null") << u"expected a list, found null"_s;
    }

    void decodingFailures()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        QFETCH(QString, detail);
        // The body arrives as a success, so any failure seen below comes from the repository's
        // decoding.
        _remote->answer = ApiResult<JsonValue>::success(json(body));

        const Outcome result = runOperation(*_repository, operation);
        QVERIFY(!result.success);
        QVERIFY(result.error.error);
        QCOMPARE(result.error.error->message, u"Unexpected response from server"_s);
        QCOMPARE(result.error.displayMessage(), u"Unexpected response from server"_s);

        const QString log = newLogText();
        // The expected line, e.g. for the BIN row: "[ERROR] ERROR: Unexpected response from
        // server", a newline, then "Error details: fetchBin: expected a list, found object".
        QVERIFY2(log.contains(u"[ERROR] ERROR: Unexpected response from server\nError details: "_s + operation
                              + u": "_s + detail),
                 qPrintable(log));
    }

    // A stale cache (301 s) plus an undecodable refresh: the cached map is returned as a success,
    // yet the decoding error is still logged.
    void aDecodingFailureOfGroupedRatesIsAnsweredWithTheCache()
    {
        _remote->answer = ApiResult<JsonValue>::success(json(groups(100)));
        const auto stored = await(_repository->fetchCurrencies(u"4"_s));
        _now += 301s;
        _remote->answer = ApiResult<JsonValue>::success(json(R"({"USD_IST":"broken"})"));
        const auto result = await(_repository->fetchCurrencies(u"4"_s));
        QVERIFY(result.isSuccess());
        QCOMPARE(result.value(), stored.value());
        QVERIFY(newLogText().contains(u"ERROR: Unexpected response from server"_s));
    }

    void useCasesFixTheRateGroupAndPassInputUnchanged()
    {
        _remote->answer = ApiResult<JsonValue>::success(json(groups(1)));
        (void)await(FetchCurrenciesUseCase(_repository).call());
        // One hour on, the cache is stale, so the second grouped use case makes its own request
        // and shows up in `calls`.
        _now += 1h;
        (void)await(FetchGroupIdCurrenciesUseCase(_repository).call());
        // The answers only need to reach the fake; the results are discarded and only the recorded
        // arguments are checked.
        _remote->answer = ApiResult<JsonValue>::success(json("[]"));
        (void)await(FetchCurrenciesBoardUseCase(_repository).call());
        (void)await(FetchBinUseCase(_repository).call(u" 45 6 "_s));
        _remote->answer = ApiResult<JsonValue>::success(json("{}"));
        (void)await(FetchIbanUseCase(_repository).call(u"de16 2007 "_s));

        QStringList seen;
        for (const auto &call : _remote->calls)
            seen.append(call.operation + u'=' + call.argument);
        // Both grouped use cases and the board use case send the group id "4", while the BIN and
        // IBAN text reaches the remote source untouched, spaces and letter case included.
        QCOMPARE(seen, (QStringList{u"fetchCurrencies=4"_s, u"fetchGroupIdCurrencies=4"_s,
                                    u"fetchCurrenciesBoard=4"_s, u"fetchBin= 45 6 "_s, u"fetchIban=de16 2007 "_s}));
    }

    // An answer of 100,000 candles: every time is parsed, which held the window for seconds and
    // kept every candle. It is read on a worker, and only the newest candles are kept, oldest
    // first, whatever order the service sent them in.
    void aLongTimeSeriesKeepsItsNewestCandlesReadOffTheWindow()
    {
        constexpr int count = 100000;
        QByteArray text = "{\"status\":\"ok\",\"values\":[";
        const QDateTime start(QDate(2015, 1, 1), QTime(0, 0));
        // Candles are written newest first, and each candle's close equals its index, so the kept
        // range and its order can be read off the close values.
        for (int i = count - 1; i >= 0; --i) {
            text += "{\"datetime\":\"" + start.addSecs(3600LL * i).toString(Qt::ISODate).toLatin1()
                + "\",\"open\":1,\"high\":2,\"low\":0.5,\"close\":" + QByteArray::number(i) + "}";
            if (i > 0)
                text += ',';
        }
        text += "]}";
        _remote->answer = ApiResult<JsonValue>::success(json(text));
        // Releases the large body text once it has been parsed into the scripted answer.
        text.clear();

        // The longest the event loop went without a turn, as a timer due every 5 ms sees it.
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 stall = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(5);
        // Each tick keeps the largest gap since the previous tick, which is how long the event
        // loop went without turning.
        connect(&tick, &QTimer::timeout, this, [&] {
            stall = std::max(stall, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        tick.start();
        QFuture<ApiResult<TimeSeriesResponse>> future =
            _repository->fetchTimeSeries(TimeSeriesRequest({.symbol = u"EUR/USD"_s}));
        // Spins the event loop for up to 60 seconds, so the ticks keep running while the answer is
        // decoded.
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 60000);
        tick.stop();
        // Also counts the gap between the last tick and the end.
        stall = std::max(stall, clock.elapsed() - last);
        qInfo("A time series of 100,000 candles: the window stalled at most %lld ms", stall);

        const ApiResult<TimeSeriesResponse> result = future.result();
        QVERIFY(result.isSuccess());
        const QList<TimeSeriesValues> values = result.value().values().value();
        QCOMPARE(values.size(), TimeSeriesResponse::maxCandles);
        // The kept candles are indices `count - maxCandles` through `count - 1`, the newest ones,
        // and the first is the oldest of them.
        QCOMPARE(values.first().close(), double(count - TimeSeriesResponse::maxCandles));
        QCOMPARE(values.last().close(), double(count - 1));
        QVERIFY(std::is_sorted(values.cbegin(), values.cend(), [](const TimeSeriesValues &a, const TimeSeriesValues &b) {
            return a.datetime() < b.datetime();
        }));
        QCOMPARE(result.value().status(), u"ok"_s);
        // Fails when the event loop was held up for 100 ms or more.
        QVERIFY2(stall < 100, qPrintable(QStringLiteral("%1 ms").arg(stall)));
    }

    void aRepositoryDestroyedMidRequestTouchesNothing()
    {
        // The answer arrives after the repository is gone: nothing may run against it.
        QPromise<ApiResult<JsonValue>> pending;
        pending.start();
        // Only the board operation is slowed: it hands back the pending future, which finishes
        // only when the test says so.
        struct SlowRemote : FakeRemoteDataSource
        {
            QFuture<ApiResult<JsonValue>> later;
            QFuture<ApiResult<JsonValue>> fetchCurrenciesBoard(const QString &) override { return later; }
        } slow;
        slow.later = pending.future();
        auto *repository = new FinanceApiRepositoryImpl(&slow);
        QFuture<ApiResult<QList<CurrenciesBoardResponse>>> future = repository->fetchCurrenciesBoard(u"4"_s);
        // The repository is deleted while its request is still open; the answer is then delivered,
        // and the short wait lets any continuation run before the returned future is checked for
        // cancellation.
        delete repository;
        pending.addResult(ApiResult<JsonValue>::success(json("[{}]")));
        pending.finish();
        QTest::qWait(50);
        QVERIFY(future.isCanceled());
    }
};

QTEST_GUILESS_MAIN(TestFinanceApiRepository)
#include "tst_finance_api_repository.moc"
