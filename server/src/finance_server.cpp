/*
 * Serves the finance API over cpp-httplib. The constructor loads the data tables, renders every
 * picture once and installs a pre-routing handler that sends every request through handle. handle
 * counts the request, serves pictures without a token, checks the bearer token, then passes
 * loopback-only control paths to handleControl and known API paths to serveApi. serveApi asks the
 * FaultPlan first: with no fault it answers normally, reusing market text rendered within the same
 * minute; with a fault it shapes the answer by mode, sometimes writing to the raw socket. now()
 * reads an atomic clock that the control path can freeze or release.
 */
#include "finance_server.h"

#include "connection_socket.h"
#include "currency_picture.h"
#include "error_body.h"
#include "text_util.h"
#include "time_util.h"

#include <cstdio>
#include <iostream>
#include <algorithm>
#include <cctype>
#include <memory>

namespace {

const char *const boardPath = "/FinanceApi/Home/currencies";
const char *const groupedPath = "/FinanceApi/Home/currencies/fv3";
const char *const groupedAppPath = "/FinanceApi/Home/currencies/app";
const char *const letterPath = "/LetterSystem/random";
const char *const prefLangPath = "/FinanceApi/pref-lang";
const char *const timeSeriesPath = "/FinanceApi/time-series";
const char *const ibanPath = "/FinanceApi/iban";
const char *const binPath = "/FinanceApi/bin";
const char *const swiftPath = "/FinanceApi/swift";
const char *const vatPath = "/FinanceApi/vat";
const char *const controlPrefix = "/_control/";

// Answers larger than this go out uncompressed. cpp-httplib compresses with brotli whenever the
// client accepts it (Qt does), at brotli's highest quality: minutes for the 20 MB huge board, so
// the client's receive time-out struck before the first byte. A body with a known length sent
// through a content provider is left as it is.
constexpr std::size_t maxCompressedBody = 1024 * 1024;

// Bodies up to 1 MiB go through set_content. A larger body moves into a shared string that the
// provider lambda keeps alive and serves slice by slice. For a 1,050,000-byte body, offset
// 1,048,000 with length 4096 writes the last 2,000 bytes.
void setContent(httplib::Response &response, std::string body, const char *contentType)
{
    if (body.size() <= maxCompressedBody) {
        response.set_content(body, contentType);
        return;
    }
    auto shared = std::make_shared<const std::string>(std::move(body));
    response.set_content_provider(shared->size(), contentType,
                                  [shared](size_t offset, size_t length, httplib::DataSink &sink) {
                                      return sink.write(shared->data() + offset, std::min(length, shared->size() - offset));
                                  });
}

bool isApiPath(const std::string &path)
{
    // An exact match is required, so a trailing slash makes a path unknown. httplib keeps the
    // query string out of request.path.
    for (const char *known : {boardPath, groupedPath, groupedAppPath, letterPath, prefLangPath, timeSeriesPath, ibanPath,
                              binPath, swiftPath, vatPath}) {
        if (path == known)
            return true;
    }
    return false;
}

std::optional<std::string> param(const httplib::Request &request, const char *key)
{
    if (!request.has_param(key))
        return std::nullopt;
    return request.get_param_value(key);
}

bool isLoopback(const std::string &address)
{
    // A textual test on the reported address: IPv4 127.x, IPv6 ::1 and IPv4-mapped ::ffff:127.x.
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

// Compares without an early exit so the time taken says nothing about the token.
bool sameSecret(const std::string &a, const std::string &b)
{
    // A length mismatch marks a difference from the start. The loop always runs over all of a,
    // padding b with zeros, so its length depends only on a, the token that was presented.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return difference == 0;
}

// Numbers become texts, numeric texts numbers, booleans texts: every typed field
// the client decodes strictly now has the wrong kind.
nlohmann::ordered_json withWrongTypes(const nlohmann::ordered_json &value)
{
    // Recurses through objects and arrays and keeps key order.
    if (value.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = withWrongTypes(it.value());
        return out;
    }
    if (value.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto &item : value)
            out.push_back(withWrongTypes(item));
        return out;
    }
    if (value.is_number())
        return value.dump();
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_string()) {
        const auto &s = value.get_ref<const std::string &>();
        // Only digit strings under 15 characters convert, which keeps stoll in range: "0042"
        // becomes 42, while "EUR" stays a string. Null passes through unchanged.
        if (text::isDigits(s) && s.size() < 15)
            return std::stoll(s);
    }
    return value;
}

std::optional<std::string> badRateGroup(const httplib::Request &request)
{
    // A missing rateGroupId is accepted, and a present one is trimmed first, so " 4 " passes. The
    // returned text doubles as the test and as the 400 message.
    const auto group = param(request, "rateGroupId");
    if (group && !text::isDigits(text::trim(*group)))
        return "rateGroupId must be a whole number, e.g. 4";
    return std::nullopt;
}

// Sends `body` padded to `bytes` with a "padding" key of x's, streamed: the padding is never
// built, so a large answer costs the server a few kilobytes, not its size.
void sendPadded(httplib::Response &response, int status, nlohmann::ordered_json body, std::size_t bytes)
{
    // The padding key goes into the object itself, or, for an array, into its first element. An
    // empty array, or one that starts with a non-object, first gets an empty object at the front
    // to hold it.
    nlohmann::ordered_json *target = &body;
    if (body.is_array()) {
        if (body.empty() || !body[0].is_object())
            body.insert(body.begin(), nlohmann::ordered_json::object());
        target = &body[0];
    }
    // A marker no answer holds stands for the padding in the serialised text.
    static const std::string marker = "kelvo-padding-marker-2f6c0e";
    (*target)["padding"] = marker;
    const std::string text = ErrorBody::dump(body);
    // head ends with the value's opening quote and tail starts at its closing quote, so the x's
    // become the string's content. For {"a":1,"padding":"MARKER"}, head is {"a":1,"padding":" and
    // tail is "}.
    const std::size_t at = text.find('"' + marker + '"');
    auto head = std::make_shared<const std::string>(text.substr(0, at + 1));
    auto tail = std::make_shared<const std::string>(text.substr(at + 1 + marker.size()));
    // When bytes is smaller than head plus tail, the padding is 0 and the answer is just the body.
    // With bytes=1000, a 20-byte head and a 2-byte tail, there are 978 x's and the total is 1000.
    const std::size_t padding = bytes > head->size() + tail->size() ? bytes - head->size() - tail->size() : 0;
    const std::size_t total = head->size() + padding + tail->size();
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content_provider(total, "application/json",
                                  [head, tail, padding](size_t offset, size_t length, httplib::DataSink &sink) {
                                      static const std::string fill(64 * 1024, 'x');
                                      // Each call serves one region, chosen by offset: the head,
                                      // then the padding in chunks of at most 64 KiB from a static
                                      // buffer, then the tail. The min bounds keep every write
                                      // inside its region.
                                      if (offset < head->size())
                                          return sink.write(head->data() + offset, std::min(length, head->size() - offset));
                                      if (offset < head->size() + padding)
                                          return sink.write(fill.data(),
                                                            std::min({length, fill.size(), head->size() + padding - offset}));
                                      const std::size_t inTail = offset - head->size() - padding;
                                      return sink.write(tail->data() + inTail, std::min(length, tail->size() - inTail));
                                  });
}

} // namespace

// The server object gets a callback that renders its own errors in the same ErrorBody JSON,
// stamped with now().
FinanceServer::FinanceServer(ServerOptions options)
    : _options(std::move(options)),
      _http(static_cast<std::size_t>(_options.threads), GuardedHttpServer::Limits{},
            [this](int status, const std::string &path, const std::string &message) {
                return ErrorBody::dump(ErrorBody::make(status, path, message, now()));
            })
{
    // countries loads first because the BIN and SWIFT tables take it while loading. The market is
    // built from the loaded catalog. The picture maps filled below are the only source handleImage
    // reads.
    const std::string dir = _options.dataDir + "/";
    _countries.load(dir + "countries.tsv");
    _catalog.load(dir + "currencies.json");
    _ibanRegistry.load(dir + "iban_registry.tsv");
    _ibanBanks.load(dir + "iban_banks.tsv");
    _bins.load(dir + "bin_ranges.tsv", _countries);
    _swift.load(dir + "swift_directory.tsv", _countries);
    _vat.load(dir + "vat_rates.tsv");
    _letters.load(dir + "letters.json");
    _market = std::make_unique<Market>(_catalog, _options.seed);
    for (const auto &currency : _catalog.currencies())
        _currencyPictures[currency.symbol] = CurrencyPicture::currencyPng(currency.symbol, currency.badge);
    for (const auto &letter : _letters.letters()) {
        if (letter.hasImage)
            _letterPictures[static_cast<int>(letter.id)] = CurrencyPicture::letterPng(static_cast<int>(letter.id));
    }
    // Faults given in the options are installed before the first request can arrive.
    for (const auto &fault : _options.faults)
        _faults.set(fault);
    if (_options.nowMillis)
        _fixedNow = *_options.nowMillis;

    // Headers and body go out in separate writes; without this, small answers
    // wait out the peer's delayed ACK (about 40 ms each).
    _http.set_tcp_nodelay(true);
    _http.set_keep_alive_max_count(1000);
    // Returning Handled for every request means no route registered with httplib is ever reached,
    // and handle decides everything.
    _http.set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &response) {
        handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // cpp-httplib answers some malformed requests itself (bad request line, a
    // too-long address); give those the same JSON error shape.
    _http.set_error_handler([this](const httplib::Request &request, httplib::Response &response) {
        // Fills in only when the body is empty, so an answer already built by sendError is kept.
        if (response.body.empty())
            sendError(response, request, response.status, ErrorBody::reasonPhrase(response.status));
    });
    // The real message goes to stderr, and the client sees only a 500 saying "Internal error".
    _http.set_exception_handler([this](const httplib::Request &request, httplib::Response &response, std::exception_ptr error) {
        std::string what = "Internal error";
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
        }
        std::cerr << "finance-api: error while answering " << request.method << ' ' << request.path << ": " << what << '\n';
        sendError(response, request, 500, "Internal error");
    });
    if (_options.verbose) {
        _http.set_logger([](const httplib::Request &request, const httplib::Response &response) {
            // The path only: queries hold what people typed, and headers hold the token.
            std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
        });
    }
}

FinanceServer::~FinanceServer()
{
    // Stopping the fault plan first ends any injected sleep, so handler threads waiting on latency
    // or a stall can finish.
    stop();
}

int FinanceServer::bind()
{
    // Port 0 lets the system choose, and the chosen port is returned. A fixed port that fails to
    // bind gives -1. run() then listens on this bound socket, so bind must come first.
    if (_options.port == 0)
        _port = _http.bind_to_any_port(_options.host);
    else
        _port = _http.bind_to_port(_options.host, _options.port) ? _options.port : -1;
    return _port;
}

bool FinanceServer::run()
{
    return _http.listen_after_bind();
}

void FinanceServer::stop()
{
    _faults.shutdown();
    _http.shutDown();
}

std::string FinanceServer::baseUrl() const
{
    const bool ipv6 = _options.host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + _options.host + "]" : _options.host) + ":" + std::to_string(_port);
}

std::int64_t FinanceServer::now() const
{
    const std::int64_t fixed = _fixedNow.load();
    // The realClock sentinel means wall-clock time, and any other value is a frozen instant. The
    // atomic lets control requests change it while handlers read it.
    return fixed == realClock ? timeutil::nowMillis() : fixed;
}

void FinanceServer::count(const std::string &path)
{
    // Control requests are not counted. The rest fall into a known API path, "/images/" or
    // "other", so arbitrary paths cannot grow the map.
    if (path.rfind(controlPrefix, 0) == 0)
        return;
    const std::string key = isApiPath(path) ? path : path.rfind("/images/", 0) == 0 ? "/images/" : "other";
    std::lock_guard lock(_statsMutex);
    ++_requestCounts[key];
}

std::string FinanceServer::imageBase(const httplib::Request &request) const
{
    // Pictures are fetched from wherever the client reached us, so honour its Host
    // header when it is a plain host[:port].
    const std::string host = request.get_header_value("Host");
    bool plain = !host.empty() && host.size() < 256;
    for (char c : host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            plain = false;
    }
    return plain ? "http://" + host : baseUrl();
}

void FinanceServer::sendJson(httplib::Response &response, int status, const Json &body)
{
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    setContent(response, ErrorBody::dump(body), "application/json");
}

void FinanceServer::sendError(httplib::Response &response, const httplib::Request &request, int status,
                              const std::string &message)
{
    sendJson(response, status, ErrorBody::make(status, request.path, message, now()));
}

bool FinanceServer::authorized(const httplib::Request &request, httplib::Response &response)
{
    const std::string header = request.get_header_value("Authorization");
    if (header.empty()) {
        sendError(response, request, 401, "Missing bearer token: send the header Authorization: Bearer <token>");
        return false;
    }
    // The first seven characters, "bearer " with its space, are compared case-insensitively, and
    // the rest is trimmed, so "BEARER abc " matches the token "abc". A header shorter than seven
    // characters fails the scheme test, and short-circuiting keeps substr(7) from running.
    const std::string scheme = text::toLowerAscii(header.substr(0, std::min<size_t>(7, header.size())));
    if (scheme != "bearer " || !sameSecret(text::trim(header.substr(7)), _options.token)) {
        sendError(response, request, 401, "Invalid bearer token");
        return false;
    }
    return true;
}

void FinanceServer::handle(const httplib::Request &request, httplib::Response &response)
{
    // Order matters. Pictures need no token, while every other path is checked for a token before
    // the 404 test, so an unknown path without a token gets 401 rather than 404.
    count(request.path);
    if (request.path.rfind("/images/", 0) == 0) {
        handleImage(request, response);
        return;
    }
    if (!authorized(request, response))
        return;
    if (request.path.rfind(controlPrefix, 0) == 0) {
        handleControl(request, response);
        return;
    }
    if (!isApiPath(request.path)) {
        sendError(response, request, 404, "Not found: " + request.path);
        return;
    }
    if (request.method != "GET" && request.method != "HEAD") {
        response.set_header("Allow", "GET");
        sendError(response, request, 405, "Method " + request.method + " is not allowed; use GET");
        return;
    }
    serveApi(request, response);
}

void FinanceServer::handleImage(const httplib::Request &request, httplib::Response &response)
{
    if (request.method != "GET" && request.method != "HEAD") {
        response.set_header("Allow", "GET");
        sendError(response, request, 405, "Method " + request.method + " is not allowed; use GET");
        return;
    }
    const std::string &path = request.path;
    const std::string *picture = nullptr;
    const std::string currencyPrefix = "/images/currencies/";
    const std::string letterPrefix = "/images/letters/";
    // The text between the prefix and ".png" is the key: "/images/currencies/EUR.png" gives "EUR".
    // A letter id must be digits under 9 characters so stoi cannot overflow:
    // "/images/letters/12.png" gives 12. An empty key finds nothing and gets the 404.
    const auto endsWithPng = [&] { return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0; };
    if (path.rfind(currencyPrefix, 0) == 0 && endsWithPng()) {
        const std::string symbol = path.substr(currencyPrefix.size(), path.size() - currencyPrefix.size() - 4);
        if (const auto it = _currencyPictures.find(symbol); it != _currencyPictures.end())
            picture = &it->second;
    } else if (path.rfind(letterPrefix, 0) == 0 && endsWithPng()) {
        const std::string id = path.substr(letterPrefix.size(), path.size() - letterPrefix.size() - 4);
        if (text::isDigits(id) && id.size() < 9) {
            if (const auto it = _letterPictures.find(std::stoi(id)); it != _letterPictures.end())
                picture = &it->second;
        }
    }
    if (!picture) {
        sendError(response, request, 404, "No picture at " + path);
        return;
    }
    response.status = 200;
    // Pictures are rendered once at start-up, so they may be cached for a day, unlike API answers,
    // which are sent with no-store.
    response.set_header("Cache-Control", "public, max-age=86400");
    response.set_content(*picture, "image/png");
}

void FinanceServer::handleControl(const httplib::Request &request, httplib::Response &response)
{
    // The control path needs a loopback address as well as the token that handle has already
    // checked.
    if (!isLoopback(request.remote_addr)) {
        sendError(response, request, 403, "The control path only answers loopback clients");
        return;
    }
    const std::string &method = request.method;
    if (request.path == "/_control/faults") {
        if (method == "GET") {
            sendJson(response, 200, Json{{"faults", _faults.describe()}});
        } else if (method == "POST" || method == "PUT") {
            const auto path = param(request, "path");
            if (!path) {
                sendError(response, request, 400, "Missing query parameter: path");
                return;
            }
            FaultPlan::Settings settings;
            // Every query parameter is forwarded, including path, which parse skips.
            for (const auto &[key, value] : request.params)
                settings.emplace_back(key, value);
            const auto parsed = FaultPlan::parse(*path, settings);
            if (!parsed.fault) {
                sendError(response, request, 400, parsed.error);
                return;
            }
            _faults.set(*parsed.fault);
            sendJson(response, 200, Json{{"faults", _faults.describe()}});
        } else if (method == "DELETE") {
            // With a path, only that fault is removed, whether or not it existed; without one, all
            // are removed. Either way the reply lists what remains.
            if (const auto path = param(request, "path"))
                _faults.clear(*path);
            else
                _faults.clearAll();
            sendJson(response, 200, Json{{"faults", _faults.describe()}});
        } else {
            response.set_header("Allow", "GET, POST, PUT, DELETE");
            sendError(response, request, 405, "Method " + method + " is not allowed here");
        }
        return;
    }
    if (request.path == "/_control/clock") {
        if (method == "POST" || method == "PUT") {
            const auto value = param(request, "now");
            if (!value) {
                sendError(response, request, 400, "Missing query parameter: now (epoch seconds, ISO 8601 or real)");
                return;
            }
            // "real" releases the clock, and anything else must parse as an instant. A GET only
            // reports the current time and whether it is fixed.
            if (*value == "real") {
                _fixedNow = realClock;
            } else {
                const auto instant = timeutil::parseInstant(*value);
                if (!instant) {
                    sendError(response, request, 400, "now must be epoch seconds, an ISO 8601 time or real");
                    return;
                }
                _fixedNow = *instant;
            }
        } else if (method != "GET") {
            response.set_header("Allow", "GET, POST, PUT");
            sendError(response, request, 405, "Method " + method + " is not allowed here");
            return;
        }
        sendJson(response, 200, Json{{"now", timeutil::formatTimestamp(now())}, {"fixed", _fixedNow.load() != realClock}});
        return;
    }
    if (request.path == "/_control/stats") {
        // The lock is held while the reply is built, so a concurrent count() cannot change the map
        // during iteration. DELETE empties it and reports {}.
        std::lock_guard lock(_statsMutex);
        if (method == "DELETE") {
            _requestCounts.clear();
        } else if (method != "GET") {
            response.set_header("Allow", "GET, DELETE");
            sendError(response, request, 405, "Method " + method + " is not allowed here");
            return;
        }
        Json counts = Json::object();
        for (const auto &[path, n] : _requestCounts)
            counts[path] = n;
        sendJson(response, 200, Json{{"requests", counts}});
        return;
    }
    sendError(response, request, 404, "Not found: " + request.path);
}

void FinanceServer::serveApi(const httplib::Request &request, httplib::Response &response)
{
    // take runs once per API request, so every request uses up one of a counted fault's times,
    // even when the mode falls back to the usual answer.
    const std::optional<FaultPlan::Fault> fault = _faults.take(request.path);
    if (!fault) {
        const bool board = request.path == boardPath;
        // Market paths with a valid rateGroupId use the per-minute rendered text. An invalid one
        // goes to answerFor, which builds the 400.
        if ((board || request.path == groupedPath || request.path == groupedAppPath) && !badRateGroup(request)) {
            const auto text = renderedMarket(request, board);
            response.status = 200;
            response.set_header("Cache-Control", "no-store");
            response.set_content(*text, "application/json");
            return;
        }
        const Answer answer = answerFor(request);
        sendJson(response, answer.status, answer.body);
        return;
    }

    // Latency comes before every mode, None included, and sleepFor cuts it short on shutdown.
    if (fault->latencyMs > 0)
        _faults.sleepFor(std::chrono::milliseconds(fault->latencyMs));

    using Mode = FaultPlan::Mode;
    const int status = FaultPlan::effectiveStatus(*fault);
    // The raw descriptor is looked up from the connection's local and remote ports only when a
    // mode needs it. When none is found, these modes do nothing more and leave the response
    // untouched.
    const auto socket = [&] { return connection::findSocket(request.local_port, request.remote_port); };
    switch (fault->mode) {
    case Mode::Error:
        sendError(response, request, status, fault->message);
        return;
    case Mode::Message:
        sendJson(response, status, Json{{"message", text::sanitizeUtf8(fault->message)}});
        return;
    case Mode::Text:
        response.status = status;
        response.set_content(fault->message, "text/plain; charset=utf-8");
        return;
    case Mode::Null:
        // A JSON null dumps as the four-character body null.
        sendJson(response, status, Json(nullptr));
        return;
    case Mode::Malformed:
        response.status = status;
        // A doubled comma and a closing bracket with no opening one make this body unparseable as
        // JSON.
        response.set_content("{\"title\": \"Euro\", \"price\": 1080000,, ]", "application/json");
        return;
    case Mode::Drop:
        if (const int fd = socket(); fd >= 0)
            connection::shutDown(fd);
        return;
    case Mode::Stall:
        _faults.sleepFor(std::chrono::seconds(fault->stallSeconds));
        if (const int fd = socket(); fd >= 0)
            connection::shutDown(fd);
        return;
    case Mode::Truncated: {
        const Answer answer = answerFor(request);
        const std::string body = ErrorBody::dump(answer.body);
        // The hand-written head announces one byte more than the whole body, but only half the
        // body is sent before the socket is shut down. A 101-byte body is announced as 102, and 50
        // bytes are sent.
        const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + ErrorBody::reasonPhrase(status)
                                 + "\r\nContent-Type: application/json\r\nContent-Length: "
                                 + std::to_string(body.size() + 1) + "\r\nConnection: close\r\n\r\n";
        if (const int fd = socket(); fd >= 0) {
            connection::sendAll(fd, head + body.substr(0, body.size() / 2));
            connection::shutDown(fd);
        }
        return;
    }
    case Mode::Huge:
        // Serves the board with fault->rows extra rows, with status 200 unless one is set. On
        // other paths reached through "*", or with a bad rateGroupId, it falls through to the
        // usual answer.
        if (request.path == boardPath && !badRateGroup(request)) {
            response.status = fault->status != 0 ? fault->status : 200;
            response.set_header("Cache-Control", "no-store");
            setContent(response, _market->boardText(now(), imageBase(request), fault->rows), "application/json");
            return;
        }
        [[fallthrough]];
    case Mode::None:
    case Mode::WrongTypes:
    case Mode::Oversized: {
        Answer answer = answerFor(request);
        // WrongTypes and Oversized alter only successful answers. A status set on the fault still
        // replaces the answer's own, so oversized with status=503 sends a padded body as 503.
        if (fault->mode == Mode::WrongTypes && answer.status == 200)
            answer.body = withWrongTypes(answer.body);
        const int sent = fault->status != 0 ? fault->status : answer.status;
        if (fault->mode == Mode::Oversized && answer.status == 200)
            sendPadded(response, sent, std::move(answer.body), fault->bytes);
        else
            sendJson(response, sent, answer.body);
        return;
    }
    }
}

std::shared_ptr<const std::string> FinanceServer::renderedMarket(const httplib::Request &request, bool board)
{
    const std::int64_t nowMillis = now();
    // The cache holds rendered text for the current minute, keyed by kind and image base; the
    // grouped text needs no base. When the minute changes, the map is emptied before any lookup.
    const std::int64_t minute = nowMillis / 60000;
    const std::string base = board ? imageBase(request) : std::string();
    const std::string key = (board ? "board|" : "grouped|") + base;
    {
        std::lock_guard lock(_renderMutex);
        if (_renderMinute != minute) {
            _rendered.clear();
            _renderMinute = minute;
        }
        if (const auto it = _rendered.find(key); it != _rendered.end())
            return it->second;
    }
    // Rendering happens outside the lock, so two requests may build the same key at once. emplace
    // keeps the first, and text finished after the minute turns is returned but not stored.
    auto text = std::make_shared<const std::string>(
        ErrorBody::dump(board ? _market->board(nowMillis, base) : _market->groupedRates(nowMillis)));
    std::lock_guard lock(_renderMutex);
    // Hosts are the client's to choose; keep a bounded number of variants.
    if (_renderMinute == minute && _rendered.size() < 16)
        _rendered.emplace(key, text);
    return text;
}

FinanceServer::Answer FinanceServer::answerFor(const httplib::Request &request)
{
    const std::string &path = request.path;
    // Callers pass only paths that isApiPath accepts, so whatever is left at the end is the VAT
    // path.
    if (path == boardPath)
        return boardAnswer(request);
    if (path == groupedPath || path == groupedAppPath)
        return groupedAnswer(request);
    if (path == letterPath)
        return letterAnswer(request);
    if (path == prefLangPath)
        return prefLangAnswer();
    if (path == timeSeriesPath)
        return timeSeriesAnswer(request);
    if (path == ibanPath)
        return ibanAnswer(request);
    if (path == binPath)
        return binAnswer(request);
    if (path == swiftPath)
        return swiftAnswer(request);
    return vatAnswer(request);
}

FinanceServer::Answer FinanceServer::boardAnswer(const httplib::Request &request)
{
    if (const auto problem = badRateGroup(request))
        return {400, ErrorBody::make(400, request.path, *problem, now())};
    return {200, _market->board(now(), imageBase(request))};
}

FinanceServer::Answer FinanceServer::groupedAnswer(const httplib::Request &request)
{
    if (const auto problem = badRateGroup(request))
        return {400, ErrorBody::make(400, request.path, *problem, now())};
    return {200, _market->groupedRates(now())};
}

FinanceServer::Answer FinanceServer::letterAnswer(const httplib::Request &request)
{
    // The seed and the minute index (now / 60000) are what pick receives.
    return {200, _letters.pick(_options.seed, now() / 60000, imageBase(request))};
}

FinanceServer::Answer FinanceServer::prefLangAnswer()
{
    Json body = Json::object();
    // Empty options are left out, so the body may be {}.
    if (!_options.prefLang.empty())
        body["lang"] = _options.prefLang;
    if (!_options.prefCurrency.empty())
        body["currency"] = _options.prefCurrency;
    return {200, body};
}

FinanceServer::Answer FinanceServer::timeSeriesAnswer(const httplib::Request &request)
{
    const auto symbol = param(request, "symbol");
    if (!symbol || text::trim(*symbol).empty())
        return {400, ErrorBody::make(400, request.path, "Missing query parameter: symbol (e.g. EUR/USD)", now())};
    // interval defaults to "1h" and the count to 30. range must be 1 to 5000 in at most four
    // digits, checked before stoi, so "0050" gives 50 and "05000" is refused.
    const std::string interval = text::trim(param(request, "interval").value_or("1h"));
    int count = 30;
    if (const auto range = param(request, "range")) {
        const std::string trimmed = text::trim(*range);
        if (!text::isDigits(trimmed) || trimmed.size() > 4 || std::stoi(trimmed) < 1 || std::stoi(trimmed) > 5000)
            return {400, ErrorBody::make(400, request.path, "range must be a whole number from 1 to 5000", now())};
        count = std::stoi(trimmed);
    }
    auto result = _market->timeSeries(*symbol, interval, count, now());
    if (result.status != 200)
        return {result.status, ErrorBody::make(result.status, request.path, result.error, now())};
    return {200, std::move(result.body)};
}

FinanceServer::Answer FinanceServer::ibanAnswer(const httplib::Request &request)
{
    const auto iban = param(request, "iban");
    if (!iban)
        return {400, ErrorBody::make(400, request.path, "Missing query parameter: iban", now())};
    // Only the check result's body is used, and it is always sent with 200.
    return {200, _ibanRegistry.check(*iban, _countries, _ibanBanks).body};
}

FinanceServer::Answer FinanceServer::binAnswer(const httplib::Request &request)
{
    const auto given = param(request, "bin");
    if (!given)
        return {400, ErrorBody::make(400, request.path, "Missing query parameter: bin", now())};
    std::string bin;
    // Spaces and hyphens are dropped before the checks, so "4111 11" becomes "411111", which has
    // six digits and is accepted.
    for (char c : *given) {
        if (c != ' ' && c != '-')
            bin.push_back(c);
    }
    if (!text::isDigits(bin))
        return {400, ErrorBody::make(400, request.path, "A BIN holds digits only", now())};
    if (bin.size() < 6 || bin.size() > 8)
        return {400, ErrorBody::make(400, request.path, "A BIN has 6 to 8 digits; this one has " + std::to_string(bin.size()), now())};
    return {200, _bins.answer(bin, _countries)};
}

FinanceServer::Answer FinanceServer::swiftAnswer(const httplib::Request &request)
{
    SwiftDirectory::Query query;
    // Blank parameters count as absent, and present ones are trimmed. The SWIFT code is
    // upper-cased only for bicProblem; the search gets the trimmed value as typed.
    const auto field = [&](const char *key) -> std::optional<std::string> {
        auto value = param(request, key);
        if (!value)
            return std::nullopt;
        std::string trimmed = text::trim(*value);
        if (trimmed.empty())
            return std::nullopt;
        return trimmed;
    };
    query.swift = field("swift");
    query.bank = field("bank");
    query.city = field("city");
    query.country = field("country");
    if (query.swift) {
        const std::string problem = SwiftDirectory::bicProblem(text::toUpperAscii(*query.swift), _countries);
        if (!problem.empty())
            return {400, ErrorBody::make(400, request.path, problem, now())};
    }
    return {200, _swift.toJson(_swift.search(query, _countries), _countries)};
}

FinanceServer::Answer FinanceServer::vatAnswer(const httplib::Request &request)
{
    VatTable::Query query;
    // Unlike swiftAnswer, a value that is not blank is passed on untrimmed.
    const auto field = [&](const char *key) -> std::optional<std::string> {
        auto value = param(request, key);
        if (!value || text::trim(*value).empty())
            return std::nullopt;
        return value;
    };
    query.country = field("country");
    query.type = field("type");
    query.minDate = field("min_date");
    query.maxDate = field("max_date");
    // The VAT table receives today as whole days since the epoch (now / 86400000).
    auto answer = _vat.answer(query, now() / 86400000);
    if (answer.status != 200)
        return {answer.status, ErrorBody::make(answer.status, request.path, answer.error, now())};
    return {200, std::move(answer.body)};
}
