/*
 * Starts the server as a child process through FinanceApiProcess, with a fixed token, seed and
 * clock, and drives it over loopback with httplib clients and hand-built socket requests. init
 * clears every injected fault before each test function and each data row, so faults set through
 * /_control/faults do not carry over. Most tests share the one server in _server. Tests that need
 * other options, their own memory readings or a second market start a server of their own. The
 * tests cover authorisation, routing, hostile input, fault injection, the control clock and limits
 * on slow, flooding and pipelining clients.
 */
#include "finance_api_process.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

using Json = nlohmann::json;

namespace {

// Passed to every server this suite starts and sent in every authorised request; the 401 checks
// also make sure it never appears in an answer.
const QString token = QStringLiteral("test-token-5f0c");
// A fixed seed and a fixed "now" make the market answers repeatable, which controlPath and
// sameSeedAndTimeAcrossRuns compare byte for byte.
const QStringList fixedMarket{"--seed", "11", "--now", "2025-06-01T12:00:00Z"};

struct RawAnswer
{
    // False only when the TCP connection could not be made.
    bool connected = false;
    // A connected answer with status 0 is how dropped and stalled connections show up.
    int status = 0; // 0: no status line came back
    std::string head;
    std::string body;
};

// One request over a plain socket, so a test can send bytes no HTTP client
// would and see exactly what came back before the connection closed.
RawAnswer rawRequest(int port, const std::string &request, int timeoutSeconds = 5)
{
    RawAnswer answer;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The receive time-out makes recv fail after that many seconds, so a server that stalls
    // without closing cannot hang the test.
    timeval timeout{timeoutSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return answer;
    }
    answer.connected = true;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string received;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        received.append(buffer, static_cast<size_t>(n));
        // Stop at the end of a complete answer rather than waiting for the server
        // to time the connection out.
        const size_t end = received.find("\r\n\r\n");
        // Only a header spelled exactly "Content-Length: " that comes before the blank line
        // counts. Chunked or unsized answers are read until the server closes or the time-out ends
        // the read.
        const size_t length = received.find("Content-Length: ");
        // Example: a head ending at offset 100 and "Content-Length: 17" stop the read once 100 + 4
        // + 17 = 121 bytes have arrived.
        if (end != std::string::npos && length != std::string::npos && length < end
            && received.size() >= end + 4 + std::stoul(received.substr(length + 16)))
            break;
    }
    ::close(fd);
    const size_t split = received.find("\r\n\r\n");
    // Only text that starts with "HTTP/1.1 " and has a complete head is split. The status is the
    // three characters after that nine-character prefix; anything else leaves the status at 0.
    if (received.rfind("HTTP/1.1 ", 0) == 0 && split != std::string::npos) {
        answer.status = std::stoi(received.substr(9, 3));
        answer.head = received.substr(0, split);
        answer.body = received.substr(split + 4);
    }
    return answer;
}

// A blocking loopback connection whose reads give up after `timeoutSeconds`; -1 on failure.
int connectTo(int port, int timeoutSeconds = 5)
{
    // Unlike rawRequest, this also sets a send time-out, so a flood sent to a server that has
    // stopped reading fails instead of blocking.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{timeoutSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the peer sends until it closes or goes quiet for the socket's read time-out.
std::string readUntilClosed(int fd)
{
    // Returns on an orderly close (0) and on any error, which includes the read time-out.
    std::string received;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return received;
        received.append(buffer, static_cast<size_t>(n));
    }
}

// A "Name:   1234 kB" line of another process's /proc status, in bytes; -1 when unknown.
qint64 procStatusBytes(qint64 pid, const QByteArray &name)
{
    // /proc/<pid>/status gives these values in kB, so "VmRSS:   1234 kB" yields 1234 * 1024 =
    // 1263616 bytes.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Returns 0 for text that does not start with "HTTP/1.1 " or is shorter than a status line.
int statusOf(const std::string &answer)
{
    return answer.rfind("HTTP/1.1 ", 0) == 0 && answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

// "Connection: close" makes the server close after answering, which is how rawRequest sees the end
// of an unsized answer.
std::string getRequest(const std::string &target, bool withToken = true)
{
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (withToken)
        request += "Authorization: Bearer " + token.toStdString() + "\r\n";
    return request + "\r\n";
}

// The server's error shape: statusCode, a string timestamp and the request path without its query,
// plus an error object that repeats the status and carries a message and an error name.
bool isErrorResponse(const Json &body, int status, const std::string &path)
{
    return body.is_object() && body.value("statusCode", 0) == status && body.at("timestamp").is_string()
           && body.value("path", std::string()) == path && body.at("error").is_object()
           && body["error"].value("statusCode", 0) == status && body["error"].at("message").is_string()
           && body["error"].at("error").is_string();
}

} // namespace

// QTest runs the private slots in the order they are declared; each *_data slot supplies the rows
// for the slot of the same name without that suffix.
class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void refusesToStartWithoutToken();
    void bearerCheck_data();
    void bearerCheck();
    void routing_data();
    void routing();
    void oddQueries_data();
    void oddQueries();
    void curlChecks_data();
    void curlChecks();
    void concurrentClients();
    void answerFaults_data();
    void answerFaults();
    void faultsApplyOnlyTimesGiven();
    void connectionFaults();
    void faultFromCommandLine();
    void controlPath();
    void clockOffsets_data();
    void clockOffsets();
    void sameSeedAndTimeAcrossRuns();
    void headerFloodsAreCutShort_data();
    void headerFloodsAreCutShort();
    void slowClientsDoNotStarveTheRest();
    void pipelinedRequestsAreAllAnswered();
    void oversizedAnswersAreBoundedAndStreamed();
    void slowReadersHoldNoWorker();
    void theTokenIsComparedAsSent();
    void helpWarnsThatTheTokenOptionIsVisible();

private:
    // A new client per call, always with the token. The result is empty when the request fails,
    // and several callers dereference it directly.
    httplib::Result get(const std::string &target, int readTimeoutSeconds = 10);
    void setFault(const std::string &query);
    int port() const { return _server.baseUrl().port(); }

    // Started once in initTestCase and used by every test that does not start a server of its own.
    FinanceApiProcess _server;
};

// The server must bind to loopback and report the port it actually got, because every request
// below is built from baseUrl().
void TestHttp::initTestCase()
{
    QVERIFY2(_server.start(token, fixedMarket), qPrintable(_server.errorString()));
    QCOMPARE(_server.baseUrl().host(), QStringLiteral("127.0.0.1"));
    QVERIFY(_server.baseUrl().port() > 0);
}

// Clears all faults before each test and each data row. Its result is not checked, and the running
// check comes first so that a crashed server fails here rather than in the next request.
void TestHttp::init()
{
    QVERIFY(_server.isRunning());
    httplib::Client client("127.0.0.1", port());
    client.Delete("/_control/faults", {{"Authorization", "Bearer " + token.toStdString()}});
}

// The read time-out can be raised for fault rows that add latency or send very large bodies.
httplib::Result TestHttp::get(const std::string &target, int readTimeoutSeconds)
{
    httplib::Client client("127.0.0.1", port());
    client.set_read_timeout(readTimeoutSeconds, 0);
    return client.Get(target, {{"Authorization", "Bearer " + token.toStdString()}});
}

// The fault spec travels in the query string; the body is empty, and anything but 200 fails the
// calling test.
void TestHttp::setFault(const std::string &query)
{
    httplib::Client client("127.0.0.1", port());
    const auto result = client.Post("/_control/faults?" + query, {{"Authorization", "Bearer " + token.toStdString()}},
                                    std::string(), "text/plain");
    QVERIFY(result);
    QVERIFY2(result->status == 200, result->body.c_str());
}

// Without KELVO_API_TOKEN and with no token option, the server must exit with code 2, explain
// itself on stderr and print nothing on stdout.
void TestHttp::refusesToStartWithoutToken()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("KELVO_API_TOKEN"));
    process.setProcessEnvironment(environment);
    process.start(FinanceApiProcess::defaultProgram(), {"--port", "0"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("no access token"));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

// The rows show that the token is checked before routing (unknown and control paths still need
// it), that the scheme word is case-insensitive, that the token must match exactly, and that
// pictures are served without one.
void TestHttp::bearerCheck_data()
{
    QTest::addColumn<QByteArray>("authorization"); // empty: no header
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("no header") << QByteArray() << QByteArray("/FinanceApi/Home/currencies") << 401;
    QTest::newRow("wrong token") << QByteArray("Bearer nope") << QByteArray("/FinanceApi/iban") << 401;
    QTest::newRow("token without scheme") << token.toUtf8() << QByteArray("/FinanceApi/vat") << 401;
    QTest::newRow("token with a suffix") << ("Bearer " + token.toUtf8() + "x") << QByteArray("/FinanceApi/bin") << 401;
    QTest::newRow("unknown path still needs the token") << QByteArray() << QByteArray("/nowhere") << 401;
    QTest::newRow("control path needs the token") << QByteArray() << QByteArray("/_control/faults") << 401;
    QTest::newRow("right token") << ("Bearer " + token.toUtf8()) << QByteArray("/FinanceApi/pref-lang") << 200;
    QTest::newRow("scheme in lower case") << ("bearer " + token.toUtf8()) << QByteArray("/FinanceApi/pref-lang") << 200;
    QTest::newRow("pictures need none") << QByteArray() << QByteArray("/images/currencies/USD.png") << 200;
}

// A raw request is used so that an empty row sends no Authorization header at all.
void TestHttp::bearerCheck()
{
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    std::string request = "GET " + path.toStdString() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!authorization.isEmpty())
        request += "Authorization: " + authorization.toStdString() + "\r\n";
    const RawAnswer answer = rawRequest(port(), request + "\r\n");
    QCOMPARE(answer.status, status);
    if (status == 401) {
        const Json body = Json::parse(answer.body);
        QVERIFY2(isErrorResponse(body, 401, path.toStdString()), answer.body.c_str());
        QCOMPARE(body["error"]["error"].get<std::string>(), std::string("Unauthorized"));
        QVERIFY(!body["error"]["message"].get<std::string>().empty());
        // The token must never be echoed back.
        QVERIFY(answer.body.find(token.toStdString()) == std::string::npos);
    }
}

// Paths are case-sensitive, a known path with the wrong method gives 405, and unknown pictures
// give 404.
void TestHttp::routing_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown path") << QByteArray("GET") << QByteArray("/FinanceApi/unknown") << 404;
    QTest::newRow("path differing in case") << QByteArray("GET") << QByteArray("/financeapi/iban") << 404;
    QTest::newRow("POST to a known path") << QByteArray("POST") << QByteArray("/FinanceApi/iban") << 405;
    QTest::newRow("DELETE to the board") << QByteArray("DELETE") << QByteArray("/FinanceApi/Home/currencies") << 405;
    QTest::newRow("unknown picture") << QByteArray("GET") << QByteArray("/images/currencies/NOPE.png") << 404;
    QTest::newRow("letter picture") << QByteArray("GET") << QByteArray("/images/letters/101.png") << 200;
}

void TestHttp::routing()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    // "Content-Length: 0" gives POST and DELETE a complete empty body, so the server can answer
    // instead of waiting for one.
    const RawAnswer answer = rawRequest(port(), method.toStdString() + " " + path.toStdString()
                                                    + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 0\r\n"
                                                      "Authorization: Bearer "
                                                    + token.toStdString() + "\r\n\r\n");
    QCOMPARE(answer.status, status);
    if (status >= 400)
        QVERIFY2(isErrorResponse(Json::parse(answer.body), status, path.toStdString()), answer.body.c_str());
    // A 405 answer must name GET in its Allow header.
    if (status == 405)
        QVERIFY(answer.head.find("Allow: GET") != std::string::npos);
}

// Each row pairs a hostile or odd request target with the status it must get. Raw high bytes are
// sent unescaped, and 20000 characters must be refused with 414 while 4000 are still accepted.
void TestHttp::oddQueries_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("iban empty") << QByteArray("/FinanceApi/iban?iban=") << 200;
    QTest::newRow("iban missing") << QByteArray("/FinanceApi/iban") << 400;
    QTest::newRow("iban repeated, first wins") << QByteArray("/FinanceApi/iban?iban=DE89370400440532013000&iban=x") << 200;
    QTest::newRow("iban not UTF-8") << QByteArray("/FinanceApi/iban?iban=%FF%FE%FD") << 200;
    QTest::newRow("iban raw high bytes") << QByteArray("/FinanceApi/iban?iban=\xC3\x28\xA0") << 200;
    QTest::newRow("iban 4000 characters") << QByteArray("/FinanceApi/iban?iban=" + QByteArray(4000, 'A')) << 200;
    QTest::newRow("broken escape") << QByteArray("/FinanceApi/bin?bin=%zz%4") << 400;
    QTest::newRow("bin with letters") << QByteArray("/FinanceApi/bin?bin=12ab56") << 400;
    QTest::newRow("bin too long") << QByteArray("/FinanceApi/bin?bin=1234567890123") << 400;
    QTest::newRow("bin with blanks") << QByteArray("/FinanceApi/bin?bin=4111%2011") << 200;
    QTest::newRow("swift without criteria") << QByteArray("/FinanceApi/swift") << 200;
    QTest::newRow("swift of blanks") << QByteArray("/FinanceApi/swift?swift=%20%20&bank=%20") << 200;
    QTest::newRow("swift bad code") << QByteArray("/FinanceApi/swift?swift=%00%01") << 400;
    QTest::newRow("swift city not UTF-8") << QByteArray("/FinanceApi/swift?city=%FF") << 200;
    QTest::newRow("vat unknown country") << QByteArray("/FinanceApi/vat?country=%FF%FF") << 400;
    QTest::newRow("vat bad date") << QByteArray("/FinanceApi/vat?country=AT&min_date=yesterday") << 400;
    QTest::newRow("series without symbol") << QByteArray("/FinanceApi/time-series?interval=1h&range=25") << 400;
    QTest::newRow("series huge range") << QByteArray("/FinanceApi/time-series?symbol=EUR/USD&range=99999999999") << 400;
    QTest::newRow("series negative range") << QByteArray("/FinanceApi/time-series?symbol=EUR/USD&range=-1") << 400;
    QTest::newRow("series unknown symbol") << QByteArray("/FinanceApi/time-series?symbol=%FF/USD") << 404;
    QTest::newRow("board bad group") << QByteArray("/FinanceApi/Home/currencies?rateGroupId=four") << 400;
    QTest::newRow("board extra keys") << QByteArray("/FinanceApi/Home/currencies?rateGroupId=4&x=1&&=&y") << 200;
    QTest::newRow("address too long") << QByteArray("/FinanceApi/iban?iban=" + QByteArray(20000, 'A')) << 414;
}

// Whatever the input, the body must parse as JSON, errors must carry statusCode and error.message,
// and the server must still be running afterwards.
void TestHttp::oddQueries()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    const RawAnswer answer = rawRequest(port(), getRequest(target.toStdString()));
    QCOMPARE(answer.status, status);
    // Whatever came in, the answer is well-formed JSON (errors in the usual shape).
    Json body;
    try {
        body = Json::parse(answer.body);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    if (status >= 400) {
        QVERIFY(body.at("error").at("message").is_string());
        QCOMPARE(body.at("statusCode").get<int>(), status);
    }
    QVERIFY(_server.isRunning());
}

// The check column selects which branch of assertions curlChecks runs on the 200 answer.
void TestHttp::curlChecks_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("check");
    QTest::newRow("board") << QByteArray("/FinanceApi/Home/currencies?rateGroupId=4") << QByteArray("board");
    QTest::newRow("grouped fv3") << QByteArray("/FinanceApi/Home/currencies/fv3?rateGroupId=4") << QByteArray("grouped");
    QTest::newRow("grouped app") << QByteArray("/FinanceApi/Home/currencies/app?rateGroupId=4") << QByteArray("grouped");
    QTest::newRow("25 candles") << QByteArray("/FinanceApi/time-series?symbol=EUR/USD&interval=1h&range=25") << QByteArray("candles");
    QTest::newRow("valid IBAN") << QByteArray("/FinanceApi/iban?iban=DE89370400440532013000") << QByteArray("iban-valid");
    QTest::newRow("invalid IBAN") << QByteArray("/FinanceApi/iban?iban=DE89370400440532013001") << QByteArray("iban-invalid");
    QTest::newRow("VAT of Austria") << QByteArray("/FinanceApi/vat?country=AT") << QByteArray("vat-at");
    QTest::newRow("reduced VAT of Germany") << QByteArray("/FinanceApi/vat?country=DE&type=reduced") << QByteArray("vat-de");
    QTest::newRow("banks in a city") << QByteArray("/FinanceApi/swift?city=Frankfurt") << QByteArray("swift-city");
    QTest::newRow("preferred language") << QByteArray("/FinanceApi/pref-lang") << QByteArray("pref-lang");
    QTest::newRow("letter") << QByteArray("/LetterSystem/random") << QByteArray("letter");
}

void TestHttp::curlChecks()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, check);
    const auto result = get(target.toStdString());
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    QVERIFY(result->get_header_value("Content-Type").rfind("application/json", 0) == 0);
    const Json body = Json::parse(result->body);
    if (check == "board") {
        QVERIFY(body.is_array() && body.size() >= 40);
        // Picture addresses are absolute and reachable without a token.
        const std::string image = body[1].at("image").get<std::string>();
        QVERIFY(image.rfind("http://127.0.0.1:", 0) == 0);
        QCOMPARE(rawRequest(port(), getRequest(image.substr(image.find("/images/")), false)).status, 200);
    } else if (check == "grouped") {
        // The grouped answers must have every one of these groups, and none of them may be empty.
        for (const char *key : {"KELVO", "EUR_IST", "AED", "USDT", "USD_IST", "USD", "EUR"})
            QVERIFY2(body.contains(key) && !body[key].empty(), key);
        QCOMPARE(body["KELVO"][0]["symbol"].get<std::string>(), std::string("KELVO"));
    } else if (check == "candles") {
        QCOMPARE(body.at("values").size(), size_t(25));
    } else if (check == "iban-valid") {
        QVERIFY(body.at("valid") == Json(true));
        QCOMPARE(body.at("bank_code").get<std::string>(), std::string("37040044"));
    } else if (check == "iban-invalid") {
        QVERIFY(body.at("valid") == Json(false));
    } else if (check == "vat-at") {
        bool standard20 = false;
        for (const auto &rate : body)
            standard20 = standard20 || (rate.at("type") == "standard" && rate.at("rate") == 20);
        QVERIFY(standard20);
    } else if (check == "vat-de") {
        QVERIFY(!body.empty());
        for (const auto &rate : body)
            QCOMPARE(rate.at("type").get<std::string>(), std::string("reduced"));
    } else if (check == "swift-city") {
        QVERIFY(body.size() >= 3);
        for (const auto &bank : body)
            QCOMPARE(bank.at("city").get<std::string>(), std::string("Frankfurt am Main"));
    } else if (check == "pref-lang") {
        // The whole body must equal this object, not just contain it.
        QVERIFY(body == Json::parse(R"({"lang":"en","currency":"USD_IST"})"));
    } else if (check == "letter") {
        QVERIFY(body.is_object() && body.contains("id"));
    }
}

// Sixteen threads each send 25 requests (400 in all), with every second client keeping its
// connection alive. (c + n) % 8 spreads the endpoints, so different ones run at the same time.
void TestHttp::concurrentClients()
{
    const std::vector<std::string> targets{
        "/FinanceApi/Home/currencies?rateGroupId=4", "/FinanceApi/Home/currencies/fv3?rateGroupId=4",
        "/FinanceApi/time-series?symbol=BTC/USD&interval=1h&range=25", "/FinanceApi/iban?iban=GB29NWBK60161331926819",
        "/FinanceApi/swift?bank=bank", "/FinanceApi/vat?country=FR", "/FinanceApi/bin?bin=45717360",
        "/LetterSystem/random"};
    // Failures are only counted inside the threads and checked once on the main thread after every
    // thread has joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 16; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port());
            client.set_keep_alive(c % 2 == 0);
            for (int n = 0; n < 25; ++n) {
                const auto result = client.Get(targets[(c + n) % targets.size()],
                                               {{"Authorization", "Bearer " + token.toStdString()}});
                if (!result || result->status != 200 || !Json::accept(result->body))
                    ++failures;
            }
        });
    }
    for (auto &client : clients)
        client.join();
    QCOMPARE(failures.load(), 0);
}

// Each row gives a fault spec in query form, the request it applies to, the status expected and a
// check name. bytes=10485760 is exactly 10 MiB, and path=* matches every path.
void TestHttp::answerFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("check");
    const QByteArray board = "/FinanceApi/Home/currencies";
    QTest::newRow("ErrorResponse body") << QByteArray("path=" + board + "&mode=error&status=500&message=down") << board << 500 << QByteArray("error-down");
    QTest::newRow("another JSON shape") << QByteArray("path=/FinanceApi/iban&mode=message&status=503&message=down") << QByteArray("/FinanceApi/iban?iban=x") << 503 << QByteArray("message-down");
    QTest::newRow("plain text") << QByteArray("path=/FinanceApi/vat&mode=text&status=502&message=upstream%20gone") << QByteArray("/FinanceApi/vat?country=AT") << 502 << QByteArray("text");
    QTest::newRow("null body") << QByteArray("path=/LetterSystem/random&mode=null") << QByteArray("/LetterSystem/random") << 200 << QByteArray("null");
    QTest::newRow("malformed body") << QByteArray("path=/FinanceApi/pref-lang&mode=malformed") << QByteArray("/FinanceApi/pref-lang") << 200 << QByteArray("malformed");
    QTest::newRow("wrong-typed fields") << QByteArray("path=" + board + "&mode=wrong-types") << board << 200 << QByteArray("wrong-types");
    QTest::newRow("oversized answer") << QByteArray("path=/FinanceApi/swift&mode=oversized&bytes=10485760") << QByteArray("/FinanceApi/swift?country=DE") << 200 << QByteArray("oversized");
    QTest::newRow("huge board") << QByteArray("path=" + board + "&mode=huge&rows=100000") << board << 200 << QByteArray("huge");
    QTest::newRow("added latency") << QByteArray("path=*&latency=400") << QByteArray("/FinanceApi/bin?bin=411111") << 200 << QByteArray("slow");
    QTest::newRow("bare status") << QByteArray("path=/FinanceApi/bin&status=404") << QByteArray("/FinanceApi/bin?bin=411111") << 404 << QByteArray("error");
}

void TestHttp::answerFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, check);
    setFault(fault.toStdString());
    QElapsedTimer timer;
    timer.start();
    // A 20-second read time-out leaves room for the huge and oversized bodies.
    const auto result = get(target.toStdString(), 20);
    QVERIFY(result);
    QCOMPARE(result->status, status);
    const std::string &body = result->body;
    // The path without its query, because error bodies echo the path that way.
    const std::string path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')).toStdString();
    if (check == "error-down") {
        const Json json = Json::parse(body);
        QVERIFY(isErrorResponse(json, 500, path));
        QCOMPARE(json["error"]["message"].get<std::string>(), std::string("down"));
    } else if (check == "error") {
        QVERIFY(isErrorResponse(Json::parse(body), status, path));
    } else if (check == "message-down") {
        QVERIFY(Json::parse(body) == Json::parse(R"({"message":"down"})"));
    } else if (check == "text") {
        QCOMPARE(body, std::string("upstream gone"));
        QVERIFY(result->get_header_value("Content-Type").rfind("text/plain", 0) == 0);
    } else if (check == "null") {
        QCOMPARE(body, std::string("null"));
    } else if (check == "malformed") {
        QVERIFY(!Json::accept(body));
        QVERIFY(result->get_header_value("Content-Type").rfind("application/json", 0) == 0);
    } else if (check == "wrong-types") {
        const Json rows = Json::parse(body);
        QVERIFY(rows[1].at("price").is_string());
        QVERIFY(rows[1].at("isRegister").is_string());
        QVERIFY(rows[1].at("cashGroupId").is_number());
    } else if (check == "oversized") {
        QCOMPARE(body.size(), size_t(10485760));
        QVERIFY(body.front() == '[' && body.back() == ']');
        QVERIFY(body.find("\"padding\":\"xxxx") != std::string::npos);
    } else if (check == "huge") {
        // Counted rather than parsed: a 20 MB parse is slow in a debug build.
        size_t rows = 0;
        // One "order" key per row: the 100000 added rows plus 51 ordinary ones.
        for (size_t at = body.find("\"order\":"); at != std::string::npos; at = body.find("\"order\":", at + 1))
            ++rows;
        QCOMPARE(rows, size_t(100000 + 51));
        // Parses the last row alone: the text from the last '{', without the closing ']'.
        const Json last = Json::parse(body.substr(body.rfind('{'), body.size() - body.rfind('{') - 1));
        QCOMPARE(last.at("symbol").get<std::string>(), std::string("SYN100000"));
        QVERIFY(last.at("price").is_number());
    } else if (check == "slow") {
        // The elapsed time includes the 400 ms of added latency.
        QVERIFY(timer.elapsed() >= 400);
    }
}

// times=2 answers with the fault twice, then normally. The second fault has no count, so it lasts
// until init clears it, and it must not touch /FinanceApi/vat.
void TestHttp::faultsApplyOnlyTimesGiven()
{
    setFault("path=/FinanceApi/pref-lang&mode=error&status=500&times=2");
    QCOMPARE(get("/FinanceApi/pref-lang")->status, 500);
    QCOMPARE(get("/FinanceApi/pref-lang")->status, 500);
    QCOMPARE(get("/FinanceApi/pref-lang")->status, 200);
    // A fault on one path leaves the others alone.
    setFault("path=/FinanceApi/pref-lang&mode=error");
    QCOMPARE(get("/FinanceApi/vat?country=AT")->status, 200);
}

// Three connection-level faults: a drop before any answer, a body cut short of its declared
// length, and a stall that ends in a close with no answer.
void TestHttp::connectionFaults()
{
    const std::string target = "/FinanceApi/iban?iban=DE89370400440532013000";

    // Dropping the first two connections: no status line at all, then a normal answer.
    setFault("path=/FinanceApi/iban&mode=drop&times=2");
    for (int n = 0; n < 2; ++n) {
        const RawAnswer dropped = rawRequest(port(), getRequest(target));
        QVERIFY(dropped.connected);
        QCOMPARE(dropped.status, 0);
    }
    QCOMPARE(rawRequest(port(), getRequest(target)).status, 200);

    // A body cut short of its Content-Length, then the connection closes.
    setFault("path=/FinanceApi/iban&mode=truncated");
    const RawAnswer truncated = rawRequest(port(), getRequest(target));
    QCOMPARE(truncated.status, 200);
    const size_t at = truncated.head.find("Content-Length: ");
    QVERIFY(at != std::string::npos);
    // The declared length is larger than what arrived, and what arrived is not valid JSON.
    QVERIFY(std::stoul(truncated.head.substr(at + 16)) > truncated.body.size());
    QVERIFY(!Json::accept(truncated.body));
    const auto viaClient = get(target);
    // Through httplib the cut-short answer must either fail or bring back fewer bytes than
    // declared.
    QVERIFY(!viaClient || viaClient->body.size() < std::stoul(truncated.head.substr(at + 16)));

    // A stall: connected, nothing for the given time, then closed without an answer.
    setFault("path=/FinanceApi/iban&mode=stall&seconds=1");
    QElapsedTimer timer;
    timer.start();
    const RawAnswer stalled = rawRequest(port(), getRequest(target));
    QVERIFY(stalled.connected);
    QCOMPARE(stalled.status, 0);
    // 900 ms rather than 1000 leaves slack for timer granularity on the one-second stall.
    QVERIFY(timer.elapsed() >= 900);
    QVERIFY(_server.isRunning());
}

// Faults given on the command line take the form "path:key=value,..." with values percent-decoded,
// so %2C puts a comma into the message without splitting the spec. The bin request gets its own
// fault and leaves the single use of the '*' fault to the first vat request.
void TestHttp::faultFromCommandLine()
{
    FinanceApiProcess server;
    QVERIFY2(server.start(token, {"--fault", "/FinanceApi/bin:mode=error,status=418,message=short%2C%20and%20stout",
                                  "--fault", "*:mode=message,status=503,times=1"}),
             qPrintable(server.errorString()));
    httplib::Client client("127.0.0.1", server.baseUrl().port());
    const httplib::Headers headers{{"Authorization", "Bearer " + token.toStdString()}};
    const auto first = client.Get("/FinanceApi/bin?bin=411111", headers);
    QCOMPARE(first->status, 418);
    QCOMPARE(Json::parse(first->body)["error"]["message"].get<std::string>(), std::string("short, and stout"));
    QCOMPARE(client.Get("/FinanceApi/vat?country=AT", headers)->status, 503);
    QCOMPARE(client.Get("/FinanceApi/vat?country=AT", headers)->status, 200);

    QProcess bad;
    // An unknown mode must stop start-up with exit code 2 and name the problem on stderr.
    bad.start(FinanceApiProcess::defaultProgram(), {"--token", "t", "--fault", "/FinanceApi/bin:mode=explode"});
    QVERIFY(bad.waitForFinished(10000));
    QCOMPARE(bad.exitCode(), 2);
    QVERIFY(bad.readAllStandardError().contains("unknown mode"));
}

void TestHttp::controlPath()
{
    httplib::Client client("127.0.0.1", port());
    const httplib::Headers headers{{"Authorization", "Bearer " + token.toStdString()}};

    // An unreadable latency value is rejected in the usual error shape.
    const auto badSpec = client.Post("/_control/faults?path=/FinanceApi/iban&latency=soon", headers, std::string(), "text/plain");
    QCOMPARE(badSpec->status, 400);
    QVERIFY(isErrorResponse(Json::parse(badSpec->body), 400, "/_control/faults"));

    setFault("path=/FinanceApi/iban&mode=null&times=3");
    const Json listed = Json::parse(client.Get("/_control/faults", headers)->body);
    QCOMPARE(listed["faults"].size(), size_t(1));
    QCOMPARE(listed["faults"][0]["mode"].get<std::string>(), std::string("null"));
    QCOMPARE(listed["faults"][0]["times"].get<int>(), 3);
    // Deleting with a path removes only the faults on that path, which here empties the list.
    client.Delete("/_control/faults?path=/FinanceApi/iban", headers);
    QVERIFY(Json::parse(client.Get("/_control/faults", headers)->body)["faults"].empty());

    // Moving the clock moves the market.
    const std::string before = get("/FinanceApi/Home/currencies")->body;
    QCOMPARE(client.Post("/_control/clock?now=2025-06-01T13:00:00Z", headers, std::string(), "text/plain")->status, 200);
    QVERIFY(get("/FinanceApi/Home/currencies")->body != before);
    client.Post("/_control/clock?now=2025-06-01T12:00:00Z", headers, std::string(), "text/plain");
    QCOMPARE(get("/FinanceApi/Home/currencies")->body, before);

    // Request counts let a test see how many attempts reached the server.
    client.Delete("/_control/stats", headers);
    get("/FinanceApi/vat?country=AT");
    get("/FinanceApi/vat?country=DE");
    const Json stats = Json::parse(client.Get("/_control/stats", headers)->body);
    QCOMPARE(stats["requests"]["/FinanceApi/vat"].get<int>(), 2);
}

// The rows probe the offset bounds (hours up to 23, minutes up to 59, with or without a colon). A
// plus is sent as %2B so that it reaches the server as '+' and not as a space.
void TestHttp::clockOffsets_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<int>("status");
    QTest::newRow("UTC") << QByteArray("2025-06-01T12:00:00Z") << 200;
    QTest::newRow("+05:30") << QByteArray("2025-06-01T12:00:00%2B05:30") << 200;
    QTest::newRow("-1200 without colon") << QByteArray("2025-06-01T12:00:00-1200") << 200;
    QTest::newRow("+14:00") << QByteArray("2025-06-01T12:00:00%2B14:00") << 200;
    QTest::newRow("+23:59") << QByteArray("2025-06-01T12:00:00%2B23:59") << 200;
    QTest::newRow("+24:00") << QByteArray("2025-06-01T12:00:00%2B24:00") << 400;
    QTest::newRow("+99:99") << QByteArray("2025-06-01T12:00:00%2B99:99") << 400;
    QTest::newRow("-99:99") << QByteArray("2025-06-01T12:00:00-99:99") << 400;
    QTest::newRow("+05:60") << QByteArray("2025-06-01T12:00:00%2B05:60") << 400;
}

void TestHttp::clockOffsets()
{
    QFETCH(QByteArray, now);
    QFETCH(int, status);
    httplib::Client client("127.0.0.1", port());
    const httplib::Headers headers{{"Authorization", "Bearer " + token.toStdString()}};
    // The other cases expect the market at its fixed time.
    const auto restore = qScopeGuard([&] {
        client.Post("/_control/clock?now=2025-06-01T12:00:00Z", headers, std::string(), "text/plain");
    });
    const auto result = client.Post("/_control/clock?now=" + now.toStdString(), headers, std::string(), "text/plain");
    QVERIFY(result);
    QCOMPARE(result->status, status);
    if (status == 400)
        QVERIFY(isErrorResponse(Json::parse(result->body), 400, "/_control/clock"));
}

// A second server with the same seed and time must give identical answers.
void TestHttp::sameSeedAndTimeAcrossRuns()
{
    FinanceApiProcess second;
    QVERIFY2(second.start(token, fixedMarket), qPrintable(second.errorString()));
    httplib::Client client("127.0.0.1", second.baseUrl().port());
    const httplib::Headers headers{{"Authorization", "Bearer " + token.toStdString()}};
    for (const char *target : {"/FinanceApi/Home/currencies/fv3", "/FinanceApi/time-series?symbol=XAU/USD&interval=1h&range=25",
                               "/FinanceApi/Home/currencies"}) {
        Json mine = Json::parse(get(target)->body);
        Json theirs = Json::parse(client.Get(target, headers)->body);
        // Picture addresses name each server's own port.
        for (auto *rows : {&mine, &theirs}) {
            if (rows->is_array()) {
                for (auto &row : *rows)
                    row.erase("image");
            }
        }
        QVERIFY2(mine == theirs, target);
    }
}

// Two shapes of flood: a few long header lines, and a great many tiny ones.
void TestHttp::headerFloodsAreCutShort_data()
{
    QTest::addColumn<int>("lineBytes");
    QTest::newRow("8 KB lines") << 8000;
    QTest::newRow("short lines") << 8;
}

// Header lines keep coming, and the token is never reached: the server answers 431 and closes
// long before the flood ends, and stays as it was.
void TestHttp::headerFloodsAreCutShort()
{
    QFETCH(int, lineBytes);
    // 16 MiB of header lines; a server that accepted all of them would fail this test.
    constexpr size_t floodLimit = 16u * 1024 * 1024;
    const int fd = connectTo(port());
    QVERIFY(fd >= 0);
    std::string head = "GET /FinanceApi/pref-lang HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    size_t sent = head.size();
    std::string answer;
    char buffer[4096];
    // Header lines are sent one at a time, and between lines the loop looks for an early answer.
    // It stops on a failed send, on an answer or on the server closing.
    for (int n = 0; sent < floodLimit; ++n) {
        const std::string line = "X-Fill-" + std::to_string(n) + ": " + std::string(size_t(lineBytes), 'a') + "\r\n";
        if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) <= 0)
            break;
        sent += line.size();
        // MSG_DONTWAIT lets the loop check for an answer without stalling the flood.
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            answer.append(buffer, size_t(got));
            break;
        }
        if (got == 0)
            break;
    }
    // An early stop means the server answered or closed, so the rest of its answer is read.
    // Otherwise the head is finished so that a server that read everything answers, and the check
    // after the reads fails.
    if (sent < floodLimit)
        answer += readUntilClosed(fd);
    else
        ::send(fd, "\r\n", 2, MSG_NOSIGNAL); // the flood ended; a server that read it all answers now
    if (answer.empty())
        answer = readUntilClosed(fd);
    ::close(fd);
    QVERIFY2(sent < floodLimit, "the server read the whole flood");
    QCOMPARE(statusOf(answer), 431);
    QVERIFY(answer.find("Connection: close") != std::string::npos);
    // The body after the head must be the usual error shape with status 431 and the request path.
    QVERIFY(isErrorResponse(Json::parse(answer.substr(answer.find("\r\n\r\n") + 4)), 431, "/FinanceApi/pref-lang"));
    // After the flood the shared server still answers normally.
    QCOMPARE(get("/FinanceApi/pref-lang")->status, 200);
}

// Clients that send one header line every second never finish a request: they hold no worker
// while they dawdle, normal requests are answered at once, and they are cut off with 408.
void TestHttp::slowClientsDoNotStarveTheRest()
{
    FinanceApiProcess server;
    // Four workers, so the six slow clients outnumber them.
    QVERIFY2(server.start(token, {"--threads", "4"}), qPrintable(server.errorString()));
    const int serverPort = server.baseUrl().port();
    constexpr int slowClients = 6;
    std::atomic<int> cutOff{0};
    std::vector<std::thread> dawdlers;
    for (int c = 0; c < slowClients; ++c) {
        dawdlers.emplace_back([&cutOff, serverPort] {
            // The one-second read time-out is also what paces one header line per second.
            const int fd = connectTo(serverPort, 1);
            if (fd < 0)
                return;
            const std::string start = "GET /FinanceApi/pref-lang HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
            std::string answer;
            char buffer[4096];
            // One line a second for at most 16 seconds, until the server answers or closes.
            for (int n = 0; n < 16; ++n) {
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0); // waits up to 1 s
                if (got > 0)
                    answer.append(buffer, size_t(got));
                // Stops on a close or on any answer at all; only a 408 counts as being cut off.
                if (got == 0 || !answer.empty())
                    break;
                const std::string line = "X-Slow-" + std::to_string(n) + ": 1\r\n";
                if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) <= 0)
                    break;
            }
            ::close(fd);
            if (statusOf(answer) == 408)
                ++cutOff;
        });
    }
    // Waits so that the dawdlers are connected and part-way through their requests before the
    // normal requests start.
    QTest::qWait(1500);

    httplib::Client client("127.0.0.1", serverPort);
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(3, 0);
    int answered = 0;
    QElapsedTimer timer;
    timer.start();
    // Six requests in a row on one client must all succeed in under three seconds in total.
    for (int n = 0; n < 6; ++n) {
        const auto result = client.Get("/FinanceApi/pref-lang", {{"Authorization", "Bearer " + token.toStdString()}});
        if (result && result->status == 200)
            ++answered;
    }
    const qint64 normalMs = timer.elapsed();
    for (auto &dawdler : dawdlers)
        dawdler.join();
    QCOMPARE(answered, 6);
    QVERIFY2(normalMs < 3000, qPrintable(QString::number(normalMs)));
    // Every dawdler must have been answered with 408 within its 16 lines.
    QCOMPARE(cutOff.load(), slowClients);
}

// Three requests in one write, the last asking to close: three answers, then the close.
void TestHttp::pipelinedRequestsAreAllAnswered()
{
    const int fd = connectTo(port());
    QVERIFY(fd >= 0);
    const std::string auth = "Authorization: Bearer " + token.toStdString() + "\r\n";
    // Three requests in one send. Only the last asks to close, so readUntilClosed returns once all
    // three have been answered.
    const std::string requests = "GET /FinanceApi/pref-lang HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n"
                                 + "GET /FinanceApi/bin?bin=411111 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n"
                                 + "GET /FinanceApi/vat?country=AT HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                 + auth + "\r\n";
    ::send(fd, requests.data(), requests.size(), MSG_NOSIGNAL);
    const std::string answers = readUntilClosed(fd);
    ::close(fd);
    size_t count = 0;
    for (size_t at = answers.find("HTTP/1.1 200 OK"); at != std::string::npos; at = answers.find("HTTP/1.1 200 OK", at + 1))
        ++count;
    QCOMPARE(count, size_t(3));
    // The keys "lang", "brand" and "rate" mark the pref-lang, bin and vat answers, so their
    // positions show the answers came in the order asked.
    QVERIFY(answers.find("\"lang\"") < answers.find("\"brand\"")); // in the order asked
    QVERIFY(answers.find("\"brand\"") < answers.find("\"rate\""));
}

// Eight clients pipeline twelve requests each for an answer of 520 KB, and read a kilobyte every
// 100 ms. With
// four workers, ordinary requests are all answered well within their 8-second time-out, and
// each slow reader is dropped once it has not taken its answer within the deadline.
void TestHttp::slowReadersHoldNoWorker()
{
    // 532480 bytes is 520 KiB per pref-lang answer; twelve of them are 6389760 bytes for each slow
    // client.
    FinanceApiProcess server;
    QVERIFY2(server.start(token, QStringList{"--threads", "4", "--fault",
                                             "/FinanceApi/pref-lang:mode=oversized,bytes=532480"} + fixedMarket),
             qPrintable(server.errorString()));
    const int serverPort = server.baseUrl().port();
    const std::string auth = "Authorization: Bearer " + token.toStdString() + "\r\n";
    const std::string large = "GET /FinanceApi/pref-lang HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n";
    constexpr int slowClients = 8;
    std::atomic<int> dropped{0};
    // Used only in the log line below.
    std::atomic<qint64> lastDropMs{0};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> readers;
    for (int c = 0; c < slowClients; ++c) {
        readers.emplace_back([&, serverPort] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            // A small window, so the answers wait in the server rather than in this process.
            const int window = 16 * 1024;
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
            const timeval timeout{1, 0};
            // The one-second read time-out lets recv return, so the loop can check the 30-second
            // limit.
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(serverPort));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                ::close(fd);
                return;
            }
            // More answers than the kernel's buffers hold (4 MB on Linux), so the server must
            // wait for this client.
            std::string requests;
            for (int r = 0; r < 12; ++r)
                requests += large;
            ::send(fd, requests.data(), requests.size(), MSG_NOSIGNAL);
            char buffer[1024];
            // One kilobyte every 100 ms is about 10 KiB/s, so 6389760 bytes would take over ten
            // minutes. A reader only finishes within 30 seconds by being dropped.
            while (clock.elapsed() < 30000) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                // A close or a hard error counts as being dropped; time-outs and interrupted reads
                // just go round again.
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    ++dropped;
                    lastDropMs = std::max(lastDropMs.load(), clock.elapsed());
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ::close(fd);
        });
    }
    // Gives the slow readers time to fill the buffers before the ordinary requests begin.
    QTest::qWait(1000);

    std::atomic<int> answered{0};
    std::atomic<qint64> longestMs{0};
    std::vector<std::thread> ordinary;
    // Twelve ordinary requests at once, each on its own client with 8-second time-outs, against
    // four workers.
    for (int n = 0; n < 12; ++n) {
        ordinary.emplace_back([&, serverPort] {
            httplib::Client client("127.0.0.1", serverPort);
            client.set_connection_timeout(8, 0);
            client.set_read_timeout(8, 0);
            QElapsedTimer timer;
            timer.start();
            const auto result = client.Get("/FinanceApi/bin?bin=411111", {{"Authorization", "Bearer " + token.toStdString()}});
            if (result && result->status == 200)
                ++answered;
            longestMs = std::max(longestMs.load(), timer.elapsed());
        });
    }
    for (auto &client : ordinary)
        client.join();
    for (auto &reader : readers)
        reader.join();
    qInfo("ordinary requests answered: %d of 12, the slowest in %lld ms; slow readers dropped: %d, the last at %lld ms",
          answered.load(), static_cast<long long>(longestMs.load()), dropped.load(),
          static_cast<long long>(lastDropMs.load()));
    QCOMPARE(answered.load(), 12);
    QVERIFY(longestMs.load() < 8000);
    // Every slow reader must have been dropped before its 30 seconds ran out.
    QCOMPARE(dropped.load(), slowClients);
}

// An oversized answer is at most 64 MB, and it is streamed rather than built: four clients
// reading the largest at once cost the server less memory than one such answer.
void TestHttp::oversizedAnswersAreBoundedAndStreamed()
{
    // A server of its own, so the memory readings reflect only this test.
    FinanceApiProcess server;
    QVERIFY2(server.start(token, fixedMarket), qPrintable(server.errorString()));
    const int serverPort = server.baseUrl().port();
    const httplib::Headers headers{{"Authorization", "Bearer " + token.toStdString()}};
    httplib::Client control("127.0.0.1", serverPort);
    // 268435456 bytes (256 MiB) must be refused, with the 67108864-byte (64 MiB) limit named in
    // the message.
    const auto refused = control.Post("/_control/faults?path=/FinanceApi/swift&mode=oversized&bytes=268435456",
                                      headers, std::string(), "text/plain");
    QVERIFY(refused);
    QCOMPARE(refused->status, 400);
    QVERIFY2(refused->body.find("67108864") != std::string::npos, refused->body.c_str());
    constexpr size_t largest = 64u * 1024 * 1024;
    const auto accepted = control.Post("/_control/faults?path=/FinanceApi/swift&mode=oversized&bytes=67108864",
                                       headers, std::string(), "text/plain");
    QVERIFY(accepted);
    QCOMPARE(accepted->status, 200);

    // Resident memory before any large answer, used as the baseline.
    const qint64 before = procStatusBytes(server.processId(), "VmRSS");
    QVERIFY(before > 0);
    std::atomic<int> whole{0};
    std::vector<std::thread> readers;
    for (int c = 0; c < 4; ++c) {
        // Four readers stream the answer through a content callback instead of collecting the
        // body.
        readers.emplace_back([&whole, &headers, serverPort] {
            httplib::Client client("127.0.0.1", serverPort);
            client.set_read_timeout(60, 0);
            // Counted as it comes: the test keeps no copy either, only the head, where the
            // padding starts (it may begin in one chunk and go on in the next).
            size_t received = 0;
            char last = 0;
            std::string head;
            const auto result = client.Get("/FinanceApi/swift?country=DE", headers,
                                           [&](const char *data, size_t length) {
                                               // Keeps at most the first 64 KiB, where the opening
                                               // bracket and the padding must appear.
                                               if (head.size() < 65536)
                                                   head.append(data, std::min(length, 65536 - head.size()));
                                               if (length > 0)
                                                   last = data[length - 1];
                                               received += length;
                                               return true;
                                           });
            // A reader counts only when the size matches the 64 MiB limit exactly and the answer
            // has its bracket at each end and its padding.
            if (result && result->status == 200 && received == largest && head.starts_with('[') && last == ']'
                && head.find("\"padding\":\"xxxx") != std::string::npos)
                ++whole;
        });
    }
    for (auto &reader : readers)
        reader.join();
    // VmHWM is the highest resident size the process has reached. Its growth must stay below one
    // 64 MiB answer, although four such answers were sent at once.
    const qint64 peak = procStatusBytes(server.processId(), "VmHWM");
    QCOMPARE(whole.load(), 4);
    qInfo("server memory: %.1f MB before, %.1f MB at its peak", double(before) / (1 << 20), double(peak) / (1 << 20));
    QVERIFY2(peak - before < qint64(largest), qPrintable(QString::number(double(peak - before) / (1 << 20)) + " MB"));
}

// A token holding "%41" matches only itself, never "A".
void TestHttp::theTokenIsComparedAsSent()
{
    // The token holds percent escapes, and this server is started with nothing but the token.
    const QString percentToken = QStringLiteral("tok%41en.%2Fx");
    FinanceApiProcess server;
    QVERIFY2(server.start(percentToken), qPrintable(server.errorString()));
    const auto statusWith = [&](const std::string &value) {
        return rawRequest(server.baseUrl().port(), "GET /FinanceApi/pref-lang HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                   "Connection: close\r\nAuthorization: Bearer " + value + "\r\n\r\n")
            .status;
    };
    QCOMPARE(statusWith(percentToken.toStdString()), 200);
    // The percent-decoded form of the token must be refused, so the server compares the header
    // value byte for byte.
    QCOMPARE(statusWith("tokAen./x"), 401);
}

// --help must exit with 0 and mention the process list and KELVO_API_TOKEN.
void TestHttp::helpWarnsThatTheTokenOptionIsVisible()
{
    QProcess process;
    process.start(FinanceApiProcess::defaultProgram(), {"--help"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray help = process.readAllStandardOutput();
    QVERIFY2(help.contains("process list"), help.constData());
    QVERIFY(help.contains("KELVO_API_TOKEN"));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
