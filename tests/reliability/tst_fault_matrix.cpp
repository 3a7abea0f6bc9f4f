// The data chain (use case -> repository -> data source -> API client) against every kind of
// failure a server or the network can produce, end to end over loopback: the local Finance
// API with injected faults, and a scripted server for the answer shapes it does not produce.
// Each case must end in the documented result within its time-outs, leave the documented log
// entries, never log the token, and (in the sanitizer build) touch no memory it should not.
#include "core/network/api_service.h"
#include "data_chain.h"
#include "finance_api_faults.h"
#include "support/finance_api_process.h"
#include "support/test_http_server.h"
#include "utils/log_service.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

// These are the three use cases under test. endpointPath and requestAddress map each one to its
// route.
enum class Operation { Board, GroupedRates, Letter };
// How a row reaches its failure: a fault set on the local server, a port with nothing listening, a
// token the server rejects, or a scripted server's fixed answer.
enum class Setup { ServerFault, NoServer, WrongToken, Scripted };
// Where the failure's path must come from.
enum class PathIs { Absent, RequestAddress, ServerPath };

// One row of the matrix. Designated initialisers leave every unnamed field at these defaults, so a
// row that names nothing expects a failure with no status, no path, one request and no log
// entries.
struct FaultCase
{
    Operation operation = Operation::Board;
    Setup setup = Setup::ServerFault;
    QString fault; // the server's fault settings, as a query: "mode=error&status=500"
    TestHttpServer::Response scripted;
    // Passed to the chain as its receive time-out; only the stall row shortens it.
    std::chrono::milliseconds receiveTimeout = 10s;

    // The documented outcome.
    bool success = false;
    qsizetype minItems = 0; // rows of a successful answer
    std::optional<QString> message; // error.message exactly (nullopt: absent)
    QString messageStartsWith; // instead of an exact message: its beginning (empty: any non-empty text)
    // When false, the message only has to be non-empty and start with messageStartsWith. An empty
    // prefix therefore accepts any text.
    bool exactMessage = true;
    std::optional<qint64> statusCode;
    PathIs path = PathIs::Absent;
    std::optional<QString> errorText;
    // The accepted count runs from requests to max(requests, requestsUpTo). With requestsUpTo left
    // at 0, the count must equal requests exactly.
    int requests = 1; // requests the server received (attempts)
    // Qt itself sends a GET again, once, when its connection closes before the answer began; the
    // server may then count up to this many.
    int requestsUpTo = 0;
    int apiErrorEntries = 0; // "API ERROR [Attempt n]", n = 1, 2, ...
    int apiEntries = 0; // "[API] API Call"
    int decodeErrorEntries = 0; // the repository's "Unexpected response from server"
    // The limit on the call's duration, compared against the elapsed time in milliseconds.
    int maxSeconds = 5;
};

QString endpointPath(Operation operation)
{
    switch (operation) {
    case Operation::Board: return QStringLiteral("/FinanceApi/Home/currencies");
    case Operation::GroupedRates: return QStringLiteral("/FinanceApi/Home/currencies/fv3");
    case Operation::Letter: return QStringLiteral("/LetterSystem/random");
    }
    return {};
}

QString requestAddress(const QUrl &base, Operation operation)
{
    // This is the address that client-built errors are expected to report. The currency routes
    // carry rateGroupId=4 and the letter route carries no query, so the board's address is the
    // base followed by /FinanceApi/Home/currencies?rateGroupId=4.
    QString address = base.toString() + endpointPath(operation);
    if (operation != Operation::Letter)
        address += QStringLiteral("?rateGroupId=4");
    return address;
}

// What one call of the chain answered, whatever its record type.
struct Seen
{
    bool finished = false;
    bool success = false;
    qsizetype items = 0;
    ErrorResponse error;
};

template<typename T>
Seen seen(const std::optional<ApiResult<T>> &result, qsizetype items)
{
    // A call that did not finish within the await gives finished false, which the test reports as
    // a call that never ended.
    if (!result)
        return {};
    // The error is taken only on failure; a success carries a default ErrorResponse.
    return Seen{true, result->isSuccess(), items, result->isFailure() ? result->error() : ErrorResponse{}};
}

// Awaits one call of the chosen use case and reduces its typed result to Seen. The board and
// grouped rates count their records, and a letter counts as one item.
Seen call(DataChain &chain, Operation operation, std::chrono::milliseconds timeout)
{
    switch (operation) {
    case Operation::Board: {
        const auto result = DataChain::await(chain.board().call(), timeout);
        return seen(result, result && result->isSuccess() ? result->value().size() : 0);
    }
    case Operation::GroupedRates: {
        const auto result = DataChain::await(chain.groupedRates().call(), timeout);
        return seen(result, result && result->isSuccess() ? result->value().size() : 0);
    }
    case Operation::Letter: {
        const auto result = DataChain::await(chain.letter().call(), timeout);
        return seen(result, result && result->isSuccess() ? 1 : 0);
    }
    }
    return {};
}

} // namespace

// Lets FaultCase be a column value in QTest's data table.
Q_DECLARE_METATYPE(FaultCase)

class TestFaultMatrix : public QObject
{
    Q_OBJECT

private:
    // A fresh token for each run, so the log check can search for its exact text.
    const QString _token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QTemporaryDir _logDir;
    // The character offset in the log file up to which text has already been read.
    qsizetype _logMark = 0;
    FinanceApiProcess _server;
    QNetworkAccessManager *_network = nullptr;
    std::unique_ptr<FinanceApiFaults> _faults;

    // Returns only the text written since the previous call and moves the mark to the end, so each
    // row sees just its own entries. A log file that cannot be opened gives empty text.
    QString newLogText()
    {
        QFile file(LogService::logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        const QString fresh = text.mid(_logMark);
        _logMark = text.size();
        return fresh;
    }

private slots:
    void initTestCase()
    {
        LogService::initializeIn(_logDir.path()).waitForFinished();
        // Starts the local Finance API with the token and fixed --seed and --now arguments. If it
        // fails to start, the whole test fails with the server's error text.
        QVERIFY2(_server.start(_token, {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--now"),
                                        QStringLiteral("2025-06-01T12:00:00Z")}),
                 qPrintable(_server.errorString()));
        // A network manager of the test's own, used only for the control requests. Each DataChain
        // builds its own manager.
        _network = new QNetworkAccessManager(this);
        _faults = std::make_unique<FinanceApiFaults>(_network, _server.baseUrl(), _token);
    }

    // Runs before each row: it removes the faults of the previous row, zeroes the server's request
    // counts and skips log text already written. The counts and log checks therefore cover this
    // row only.
    void init()
    {
        QVERIFY(_faults->clearAll());
        QVERIFY(_faults->resetRequestCounts());
        newLogText();
    }

    void faultEndsInTheDocumentedResult_data()
    {
        QTest::addColumn<FaultCase>("fault");
        // The repository's decoding-failure message. The rows whose success bodies have wrong
        // types or the wrong shape expect it as their exact message.
        const auto unexpected = FinanceApiRepositoryImpl::unexpectedResponseMessage();
        const auto text = [](const char *t) { return std::optional<QString>(QString::fromUtf8(t)); };

        // With every other field at its default: the board, no fault, one API call entry and no
        // error entries.
        QTest::newRow("no fault: the board") << FaultCase{.success = true, .minItems = 51, .apiEntries = 1};

        // Network failures: three attempts, then the client's own message.
        QTest::newRow("connection refused")
            << FaultCase{.setup = Setup::NoServer, .exactMessage = false, .path = PathIs::RequestAddress,
                         .requests = 3, .apiErrorEntries = 3};
        // Three attempts, each of which Qt may resend once, give up to 6 requests at the server.
        QTest::newRow("connection closed before the answer")
            << FaultCase{.fault = "mode=drop", .exactMessage = false, .path = PathIs::RequestAddress,
                         .requests = 3, .requestsUpTo = 6, .apiErrorEntries = 3};
        // The status line arrived, so the failure carries its status.
        QTest::newRow("connection dropped mid-body")
            << FaultCase{.fault = "mode=truncated", .exactMessage = false, .statusCode = 200,
                         .path = PathIs::RequestAddress, .requests = 3, .apiErrorEntries = 3};
        // One second of waiting per attempt over three attempts, plus the retry pauses, needs more
        // than the default 5 seconds, hence 10.
        QTest::newRow("60-second stall, 1-second time-out")
            << FaultCase{.fault = "mode=stall&seconds=60", .receiveTimeout = 1s, .message = text("No answer received for 1 s"),
                         .path = PathIs::RequestAddress, .requests = 3, .apiErrorEntries = 3, .maxSeconds = 10};

        // Error statuses: one attempt; the server's error object is used as sent.
        QTest::newRow("401 wrong token")
            << FaultCase{.setup = Setup::WrongToken, .message = text("Invalid bearer token"), .statusCode = 401,
                         .path = PathIs::ServerPath, .apiErrorEntries = 1};
        // An error status with a JSON error object keeps the server's own path, not the request
        // address.
        QTest::newRow("404 error body")
            << FaultCase{.fault = "status=404&message=No such rate group", .message = text("No such rate group"),
                         .statusCode = 404, .path = PathIs::ServerPath, .apiErrorEntries = 1};
        QTest::newRow("500 error body")
            << FaultCase{.fault = "mode=error&status=500&message=down", .message = text("down"), .statusCode = 500,
                         .path = PathIs::ServerPath, .apiErrorEntries = 1};
        QTest::newRow("500 error body, grouped rates without a cache")
            << FaultCase{.operation = Operation::GroupedRates, .fault = "mode=error&status=500&message=down",
                         .message = text("down"), .statusCode = 500, .path = PathIs::ServerPath, .apiErrorEntries = 1};
        QTest::newRow("500 error body, letter")
            << FaultCase{.operation = Operation::Letter, .fault = "mode=error&status=503&message=later",
                         .message = text("later"), .statusCode = 503, .path = PathIs::ServerPath, .apiErrorEntries = 1};
        // {"message": ...} fits the error model, without a message: the page shows nothing.
        QTest::newRow("500 message-only body")
            << FaultCase{.fault = "mode=message&message=down", .message = std::nullopt, .apiErrorEntries = 1};
        // A plain-text body becomes the message, and the path is the request address because the
        // body carries none.
        QTest::newRow("500 plain-text body")
            << FaultCase{.fault = "mode=text&message=Service unavailable", .message = text("Service unavailable"),
                         .statusCode = 500, .path = PathIs::RequestAddress, .apiErrorEntries = 1};
        // With no usable body, the message is built from the status.
        QTest::newRow("500 null body")
            << FaultCase{.fault = "mode=null&status=500", .message = text("The server answered with status 500"),
                         .statusCode = 500, .path = PathIs::RequestAddress, .apiErrorEntries = 1};
        // This row is scripted because the local server does not send this shape. Its error field
        // is a string, and the row checks that it arrives in error.error as text.
        QTest::newRow("500 error as text, not an object")
            << FaultCase{.setup = Setup::Scripted,
                         .scripted = TestHttpServer::Response::json(
                             500, R"({"statusCode":500,"message":"down","error":"Internal Server Error"})"),
                         .message = text("down"), .statusCode = 500, .path = PathIs::RequestAddress,
                         .errorText = text("Internal Server Error"), .apiErrorEntries = 1};
        QTest::newRow("500 empty body")
            << FaultCase{.setup = Setup::Scripted, .scripted = TestHttpServer::Response::json(500, {}),
                         .message = text("The server answered with status 500"), .statusCode = 500,
                         .path = PathIs::RequestAddress, .apiErrorEntries = 1};
        // The unparsable body itself becomes the message.
        QTest::newRow("500 broken JSON body")
            << FaultCase{.setup = Setup::Scripted, .scripted = TestHttpServer::Response::json(500, R"({"message": oops)"),
                         .message = text(R"({"message": oops)"), .statusCode = 500, .path = PathIs::RequestAddress,
                         .apiErrorEntries = 1};
        QTest::newRow("500 list body")
            << FaultCase{.setup = Setup::Scripted, .scripted = TestHttpServer::Response::json(500, "[1,2]"),
                         .message = text("The server answered with status 500"), .statusCode = 500,
                         .path = PathIs::RequestAddress, .apiErrorEntries = 1};

        // Answers with a success status that cannot be used.
        QTest::newRow("200 null body")
            << FaultCase{.fault = "mode=null", .message = text("Empty response from server"), .statusCode = 200,
                         .path = PathIs::RequestAddress, .apiEntries = 1};
        // Only the beginning of the message is fixed; the parser's details that follow may vary.
        QTest::newRow("200 malformed JSON")
            << FaultCase{.fault = "mode=malformed", .messageStartsWith = "The server's answer is not valid JSON",
                         .exactMessage = false, .statusCode = 200, .path = PathIs::RequestAddress, .apiErrorEntries = 1};
        // The body parses as JSON but does not decode. The client logs a normal API call, and the
        // repository logs its decode error and returns its own message with no status or path.
        QTest::newRow("200 wrong-typed fields, board")
            << FaultCase{.fault = "mode=wrong-types", .message = unexpected, .apiEntries = 1, .decodeErrorEntries = 1};
        QTest::newRow("200 wrong-typed fields, grouped rates")
            << FaultCase{.operation = Operation::GroupedRates, .fault = "mode=wrong-types", .message = unexpected,
                         .apiEntries = 1, .decodeErrorEntries = 1};
        QTest::newRow("200 wrong-typed fields, letter")
            << FaultCase{.operation = Operation::Letter, .fault = "mode=wrong-types", .message = unexpected,
                         .apiEntries = 1, .decodeErrorEntries = 1};
        // Scripted: the board expects a list, so an object fails in the repository's decoding, not
        // in the client.
        QTest::newRow("200 object where the board is a list")
            << FaultCase{.setup = Setup::Scripted, .scripted = TestHttpServer::Response::json(200, R"({"rows":[]})"),
                         .message = unexpected, .apiEntries = 1, .decodeErrorEntries = 1};
    }

    void faultEndsInTheDocumentedResult()
    {
        QFETCH(FaultCase, fault);
        const QString path = endpointPath(fault.operation);

        // Created for every row but listening only in the Scripted setup. It lives to the end of
        // the function so its request list can be read below.
        TestHttpServer scripted;
        QUrl base = _server.baseUrl();
        QString token = _token;
        switch (fault.setup) {
        case Setup::ServerFault:
            // The no-fault row has empty settings, so nothing is set and the server answers
            // normally.
            if (!fault.fault.isEmpty())
                QVERIFY(_faults->set(path, QUrlQuery(fault.fault)));
            break;
        case Setup::NoServer:
            // A port reported free, so the connection is refused.
            base = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(TestHttpServer::freePort()));
            break;
        case Setup::WrongToken:
            token = QStringLiteral("not-the-token");
            break;
        case Setup::Scripted:
            QVERIFY(scripted.listen());
            scripted.respondWith(fault.scripted);
            base = scripted.baseUrl();
            break;
        }

        // A new chain for each row, with two seconds for the first time-out and the row's receive
        // time-out for the second. The default 20 ms retry pause keeps three attempts short.
        DataChain chain(base, token, DataChain::Options{.timeouts = {2s, fault.receiveTimeout}});
        QElapsedTimer clock;
        clock.start();
        // 60 s is only a ceiling for the await; the row's maxSeconds is what gets checked below.
        const Seen result = call(chain, fault.operation, 60s);
        const qint64 elapsed = clock.elapsed();

        QVERIFY2(result.finished, "the call never ended");
        // The outcome, its duration and, on failure, the error as JSON appear in the test output
        // for reading a failing row.
        qInfo("%s after %lld ms: %s", result.success ? "success" : "failure", elapsed,
              qPrintable(result.success ? QStringLiteral("%1 items").arg(result.items)
                                        : QString::fromUtf8(result.error.toJson().toJson())));
        // For example, a maxSeconds of 5 requires fewer than 5000 ms.
        QVERIFY2(elapsed < fault.maxSeconds * 1000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        QCOMPARE(result.success, fault.success);
        if (fault.success) {
            QVERIFY2(result.items >= fault.minItems, qPrintable(QString::number(result.items)));
        } else {
            // A failure without an inner error object gives nullopt, and the message-only row
            // expects exactly that.
            const std::optional<QString> message = result.error.error ? result.error.error->message : std::nullopt;
            if (fault.exactMessage) {
                QCOMPARE(message, fault.message);
            } else {
                QVERIFY2(message && !message->isEmpty() && message->startsWith(fault.messageStartsWith),
                         qPrintable(message.value_or(QStringLiteral("(none)"))));
            }
            QCOMPARE(result.error.statusCode, fault.statusCode);
            switch (fault.path) {
            case PathIs::Absent: QCOMPARE(result.error.path, std::nullopt); break;
            // Built from the base actually used, so the NoServer and Scripted rows compare against
            // their own port.
            case PathIs::RequestAddress: QCOMPARE(result.error.path, requestAddress(base, fault.operation)); break;
            case PathIs::ServerPath: QCOMPARE(result.error.path, path); break;
            }
            if (fault.errorText)
                QCOMPARE(result.error.error->error, fault.errorText);
        }

        int requests = -1;
        switch (fault.setup) {
        case Setup::ServerFault:
        // The local server counts requests per path, including the request it rejected for its
        // token.
        case Setup::WrongToken: requests = _faults->requestCount(path); break;
        case Setup::Scripted: requests = int(scripted.requests().size()); break;
        // Nothing listens on that port, so there is nothing to count and requests stays -1.
        case Setup::NoServer: break;
        }
        // requestCount also returns -1 when the stats request fails, and the check is skipped then
        // too.
        if (requests >= 0) {
            QVERIFY2(requests >= fault.requests && requests <= std::max(fault.requests, fault.requestsUpTo),
                     qPrintable(QStringLiteral("%1 requests").arg(requests)));
        }

        const QString log = newLogText();
        // The total of attempt entries must match, and each attempt number must appear exactly
        // once: three failed attempts must leave Attempt 1, Attempt 2 and Attempt 3 once each.
        QCOMPARE(int(log.count(QStringLiteral("ERROR: API ERROR [Attempt "))), fault.apiErrorEntries);
        for (int attempt = 1; attempt <= fault.apiErrorEntries; ++attempt)
            QCOMPARE(log.count(QStringLiteral("ERROR: API ERROR [Attempt %1]").arg(attempt)), 1);
        // The rows expect one such entry where the client accepted the reply and none where it
        // logged an attempt error.
        QCOMPARE(int(log.count(QStringLiteral("][API] API Call: "))), fault.apiEntries);
        QCOMPARE(int(log.count(QStringLiteral("ERROR: ") + FinanceApiRepositoryImpl::unexpectedResponseMessage())),
                 fault.decodeErrorEntries);
        // No row may end in the client's catch-all error entry.
        QCOMPARE(int(log.count(QStringLiteral("ERROR: UNKNOWN ERROR"))), 0);
        // Neither the real token nor the wrong one may appear anywhere in this row's log text.
        QVERIFY2(!log.contains(_token) && !log.contains(QStringLiteral("not-the-token")), "a token reached the log");
    }
};

// Runs without a GUI application. QTest calls initTestCase once, then init before each data row of
// the test function.
QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
