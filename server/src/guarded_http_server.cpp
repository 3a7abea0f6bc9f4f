#include "guarded_http_server.h"

#include "error_body.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

// The part of an answer a client has not taken yet, counted in the server's total while kept.
class GuardedHttpServer::PendingOutput
{
public:
    explicit PendingOutput(std::atomic<std::size_t> &total) : _total(total) { }
    ~PendingOutput() { _total -= size(); }
    PendingOutput(const PendingOutput &) = delete;
    PendingOutput &operator=(const PendingOutput &) = delete;

    [[nodiscard]] bool empty() const { return _offset == _data.size(); }
    [[nodiscard]] std::size_t size() const { return _data.size() - _offset; }

    void append(const char *data, std::size_t size)
    {
        if (_offset > 0 && _offset >= _data.size() / 2) {
            _data.erase(0, _offset);
            _offset = 0;
        }
        _data.append(data, size);
        _total += size;
    }

    // Sends what the socket takes without waiting: how many bytes, or -1 when the connection failed.
    ssize_t send(int fd)
    {
        std::size_t sent = 0;
        while (!empty()) {
            const ssize_t n = ::send(fd, _data.data() + _offset, size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return static_cast<ssize_t>(sent);
                return -1;
            }
            _offset += static_cast<std::size_t>(n);
            _total -= static_cast<std::size_t>(n);
            sent += static_cast<std::size_t>(n);
        }
        _data = std::string();
        _offset = 0;
        return static_cast<ssize_t>(sent);
    }

private:
    std::atomic<std::size_t> &_total;
    std::string _data;
    std::size_t _offset = 0;
};

struct GuardedHttpServer::Connection
{
    explicit Connection(std::atomic<std::size_t> &pendingTotal) : pending(pendingTotal) { }

    int fd = -1;
    // Bytes read and not yet handed to the library: the request being waited for, and after it
    // whatever a pipelining client sent next.
    std::string buffer;
    Clock::time_point waitingSince;
    // The search for the end of the head resumes where it stopped; line breaks seen so far.
    std::size_t scanned = 0;
    std::size_t lineBreaks = 0;
    // Once the head is complete: its length, blank line included.
    std::size_t headBytes = 0;
    std::size_t served = 0;
    // The client closed its side after sending: answer what it sent, then close.
    bool peerDone = false;
    // Refused: the answer is sent, and what the client still sends is read and dropped until it
    // closes or `lingerUntil`, so the answer is not lost to a reset.
    bool lingering = false;
    Clock::time_point lingerUntil;
    std::size_t lingerDropped = 0;
    // What the client has not taken yet of its last answer, and when it must have: until then
    // the intake sends it as the client reads, and reads nothing more from it.
    PendingOutput pending;
    Clock::time_point answerDeadline;
    std::size_t takenSinceDeadline = 0;
    bool closeAfterAnswer = false;

    void startAnswer(const GuardedHttpServer::Limits &limits)
    {
        answerDeadline = Clock::now() + limits.answerDeadline;
        takenSinceDeadline = 0;
    }
    // The client took `bytes` more of its answer: each answerProgressBytes earn it more time.
    void took(std::size_t bytes, const GuardedHttpServer::Limits &limits)
    {
        takenSinceDeadline += bytes;
        if (takenSinceDeadline >= limits.answerProgressBytes)
            startAnswer(limits);
    }
    // Sends what the socket takes of the kept answer; false when the connection failed.
    bool sendPending(const GuardedHttpServer::Limits &limits)
    {
        const ssize_t sent = pending.send(fd);
        if (sent > 0)
            took(static_cast<std::size_t>(sent), limits);
        return sent >= 0;
    }

    void startWaiting()
    {
        waitingSince = Clock::now();
        scanned = 0;
        lineBreaks = 0;
        headBytes = 0;
    }
};

namespace {

using ConnectionPtr = std::shared_ptr<GuardedHttpServer::Connection>;

constexpr std::chrono::seconds lingerTime{2};
constexpr std::size_t maxLingerBytes = 4 * 1024 * 1024;
constexpr std::size_t maxErrorPathBytes = 256;

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The value of the first header line named `name` in `head`, trimmed as the library trims it
// but not percent-decoded.
std::optional<std::string> rawHeaderValue(std::string_view head, std::string_view name)
{
    std::size_t at = head.find('\n');
    while (at != std::string_view::npos && at + 1 < head.size()) {
        const std::size_t start = at + 1;
        const std::size_t end = head.find('\n', start);
        std::string_view line = head.substr(start, (end == std::string_view::npos ? head.size() : end) - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && equalsIgnoringCase(line.substr(0, colon), name)) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            return std::string(value);
        }
        at = end;
    }
    return std::nullopt;
}

// The path of the request line, for error answers.
std::string requestPath(const std::string &buffer)
{
    const std::size_t lineEnd = std::min(buffer.find('\r'), buffer.find('\n'));
    const std::string_view line = std::string_view(buffer).substr(0, std::min(lineEnd, buffer.size()));
    const std::size_t start = line.find(' ');
    if (start == std::string_view::npos)
        return {};
    std::string_view target = line.substr(start + 1);
    target = target.substr(0, std::min({target.find(' '), target.find('?'), maxErrorPathBytes}));
    return std::string(target);
}

std::string ipAddress(const sockaddr_storage &address, socklen_t length, int &port)
{
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr *>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV)
        != 0)
        return {};
    port = std::atoi(service);
    return host;
}

// True when `fd` is ready for `events` within `timeout`.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout)
{
    pollfd entry{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(0, timeout.count())));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A connection's socket as the library reads and writes it: first the bytes the intake read
// ahead, then the socket itself, never past the request's deadline. An answer goes out as far as
// the socket takes it at once; the rest is kept in the connection for the intake to send, up to
// the limits, beyond which the worker waits for the client, never past the answer's deadline.
class ConnectionStream final : public httplib::Stream
{
public:
    ConnectionStream(GuardedHttpServer::Connection &connection, const GuardedHttpServer::Limits &limits,
                     const std::atomic<std::size_t> &pendingTotal, std::chrono::milliseconds readTimeout,
                     std::chrono::milliseconds writeTimeout)
        : _connection(connection), _fd(connection.fd), _buffer(std::move(connection.buffer)), _limits(limits),
          _pendingTotal(pendingTotal), _readTimeout(readTimeout), _writeTimeout(writeTimeout),
          _deadline(connection.waitingSince + limits.requestDeadline)
    {
    }

    bool is_readable() const override { return _offset < _buffer.size() || waitFor(_fd, POLLIN, readWait()); }
    bool is_writable() const override { return !_answering || Clock::now() < _connection.answerDeadline; }

    ssize_t read(char *ptr, size_t size) override
    {
        if (_offset < _buffer.size()) {
            const size_t n = std::min(size, _buffer.size() - _offset);
            std::memcpy(ptr, _buffer.data() + _offset, n);
            _offset += n;
            return static_cast<ssize_t>(n);
        }
        if (!waitFor(_fd, POLLIN, readWait()))
            return -1;
        ssize_t n = 0;
        do {
            n = ::recv(_fd, ptr, size, MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        if (!_answering) {
            _answering = true;
            _connection.startAnswer(_limits);
        }
        GuardedHttpServer::PendingOutput &pending = _connection.pending;
        size_t done = 0;
        for (;;) {
            if (!_connection.sendPending(_limits))
                return -1;
            if (pending.empty() && done < size) {
                const ssize_t n = sendNow(ptr + done, size - done);
                if (n < 0)
                    return -1;
                done += static_cast<size_t>(n);
                _connection.took(static_cast<size_t>(n), _limits);
            }
            const size_t rest = size - done;
            if (rest == 0)
                return static_cast<ssize_t>(size);
            if (pending.size() + rest <= _limits.maxPendingBytes
                && _pendingTotal.load() + rest <= _limits.maxPendingBytesTotal) {
                pending.append(ptr + done, rest);
                return static_cast<ssize_t>(size);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_connection.answerDeadline
                                                                                   - Clock::now());
            if (left.count() <= 0 || !waitFor(_fd, POLLOUT, std::min(_writeTimeout, left)))
                return -1;
        }
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            ip = ipAddress(address, length, port);
    }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            ip = ipAddress(address, length, port);
    }

    socket_t socket() const override { return _fd; }

    // What was read ahead beyond the request: the start of the next one.
    std::string takeUnread() { return _buffer.substr(_offset); }

private:
    std::chrono::milliseconds readWait() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
        return std::min(_readTimeout, left);
    }

    // What the socket takes of `size` bytes without waiting; -1 when the connection failed.
    ssize_t sendNow(const char *ptr, size_t size)
    {
        ssize_t n = 0;
        do {
            n = ::send(_fd, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        return n;
    }

    GuardedHttpServer::Connection &_connection;
    int _fd;
    std::string _buffer;
    std::size_t _offset = 0;
    const GuardedHttpServer::Limits &_limits;
    const std::atomic<std::size_t> &_pendingTotal;
    std::chrono::milliseconds _readTimeout;
    std::chrono::milliseconds _writeTimeout;
    Clock::time_point _deadline;
    bool _answering = false;
};

// Runs each accepted socket's task at once on the accepting thread: handing it to the intake
// takes no time, and no thread is held per connection.
class InlineQueue final : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { }
};

} // namespace

// One thread that waits for the request heads of all connections between requests.
class GuardedHttpServer::Intake
{
public:
    using Dispatch = std::function<void(ConnectionPtr)>;

    Intake(const Limits &limits, ErrorBodyMaker errorBody, Dispatch dispatch)
        : _limits(limits), _errorBody(std::move(errorBody)), _dispatch(std::move(dispatch)),
          _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        _thread = std::thread([this] { run(); });
    }

    ~Intake()
    {
        stop();
        if (_wake >= 0)
            ::close(_wake);
    }

    // From any thread; a connection that comes after stop() is closed.
    void add(ConnectionPtr connection)
    {
        {
            std::lock_guard lock(_mutex);
            if (!_stopping) {
                _incoming.push_back(std::move(connection));
                connection = nullptr;
            }
        }
        if (connection) {
            ::close(connection->fd);
            return;
        }
        wake();
    }

    void stop()
    {
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                return;
            _stopping = true;
        }
        wake();
        if (_thread.joinable())
            _thread.join();
    }

    [[nodiscard]] bool stopping()
    {
        std::lock_guard lock(_mutex);
        return _stopping;
    }

private:
    enum class Verdict { Wait, Ready, Refused };

    void wake()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof one);
    }

    void run()
    {
        std::vector<ConnectionPtr> waiting;
        std::vector<pollfd> entries;
        for (;;) {
            std::vector<ConnectionPtr> arrived;
            {
                std::lock_guard lock(_mutex);
                if (_stopping)
                    break;
                arrived.swap(_incoming);
            }
            for (ConnectionPtr &connection : arrived) {
                if (waiting.size() >= _limits.maxWaitingConnections) {
                    ::close(connection->fd);
                    continue;
                }
                // A pipelining client's next request may be here already.
                if (connection->pending.empty() && examine(*connection) == Verdict::Ready)
                    _dispatch(std::move(connection));
                else
                    waiting.push_back(std::move(connection));
            }

            entries.assign(1, pollfd{_wake, POLLIN, 0});
            for (const ConnectionPtr &connection : waiting)
                entries.push_back(pollfd{connection->fd, connection->pending.empty() ? short(POLLIN) : short(POLLOUT), 0});
            int ready = ::poll(entries.data(), entries.size(), static_cast<int>(nextTimeout(waiting).count()));
            if (ready < 0 && errno != EINTR)
                break;
            if (entries[0].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t drained = ::read(_wake, &count, sizeof count);
            }

            const Clock::time_point now = Clock::now();
            std::vector<ConnectionPtr> still;
            still.reserve(waiting.size());
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                ConnectionPtr &connection = waiting[i];
                if (!connection->pending.empty()) {
                    if (answer(connection, entries[i + 1].revents, now))
                        still.push_back(std::move(connection));
                    continue;
                }
                const bool readable = (entries[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
                if (readable && !receive(*connection)) {
                    if (!connection->lingering && examine(*connection) == Verdict::Ready) {
                        connection->peerDone = true;
                        _dispatch(std::move(connection));
                    } else {
                        ::close(connection->fd);
                    }
                    continue;
                }
                if (connection->lingering) {
                    if (now >= connection->lingerUntil)
                        ::close(connection->fd);
                    else
                        still.push_back(std::move(connection));
                    continue;
                }
                const Verdict verdict = readable ? examine(*connection) : Verdict::Wait;
                if (verdict == Verdict::Ready) {
                    _dispatch(std::move(connection));
                    continue;
                }
                if (verdict == Verdict::Wait) {
                    const auto waited = now - connection->waitingSince;
                    if (connection->buffer.empty() && waited >= _limits.idleTimeout) {
                        ::close(connection->fd);
                        continue;
                    }
                    if (!connection->buffer.empty() && waited >= _limits.requestDeadline)
                        refuse(*connection, 408, "The request did not arrive in time");
                }
                still.push_back(std::move(connection));
            }
            waiting.swap(still);
        }
        for (const ConnectionPtr &connection : waiting)
            ::close(connection->fd);
        std::lock_guard lock(_mutex);
        for (const ConnectionPtr &connection : _incoming)
            ::close(connection->fd);
        _incoming.clear();
    }

    // Sends more of a connection's answer as its client reads; once the answer is all sent, the
    // connection closes or waits for its next request, which may be here already. A client that
    // has not taken its answer by the deadline is dropped. True when the connection stays waiting.
    bool answer(ConnectionPtr &connection, short events, Clock::time_point now)
    {
        if ((events & (POLLERR | POLLHUP | POLLNVAL)) || ((events & POLLOUT) && !connection->sendPending(_limits))) {
            ::close(connection->fd);
            return false;
        }
        if (!connection->pending.empty()) {
            if (now < connection->answerDeadline)
                return true;
            // Dropped at once: what the kernel still holds for it is discarded, not sent on.
            const linger abort{1, 0};
            setsockopt(connection->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            ::close(connection->fd);
            return false;
        }
        if (connection->closeAfterAnswer) {
            ::close(connection->fd);
            return false;
        }
        connection->startWaiting();
        if (examine(*connection) == Verdict::Ready) {
            _dispatch(std::move(connection));
            return false;
        }
        return true;
    }

    // Until the nearest deadline of any waiting connection, at most a second.
    std::chrono::milliseconds nextTimeout(const std::vector<ConnectionPtr> &waiting) const
    {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + std::chrono::seconds(1);
        for (const ConnectionPtr &connection : waiting) {
            if (!connection->pending.empty())
                next = std::min(next, connection->answerDeadline);
            else if (connection->lingering)
                next = std::min(next, connection->lingerUntil);
            else if (connection->buffer.empty())
                next = std::min(next, connection->waitingSince + _limits.idleTimeout);
            else
                next = std::min(next, connection->waitingSince + _limits.requestDeadline);
        }
        return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(next - now));
    }

    // Reads what has arrived; false when the client has gone. A refused connection's bytes are
    // dropped; a waiting one's are kept up to the most a request may hold.
    bool receive(Connection &connection)
    {
        char chunk[16384];
        const std::size_t keepAtMost = _limits.maxHeadBytes + _limits.maxBodyBytes;
        for (;;) {
            if (!connection.lingering && connection.buffer.size() > keepAtMost)
                return true; // examine() refuses or dispatches it
            const ssize_t n = ::recv(connection.fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                if (connection.lingering) {
                    connection.lingerDropped += static_cast<std::size_t>(n);
                    if (connection.lingerDropped > maxLingerBytes)
                        return false;
                } else {
                    connection.buffer.append(chunk, static_cast<std::size_t>(n));
                }
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    Verdict examine(Connection &connection)
    {
        const std::string &buffer = connection.buffer;
        if (connection.headBytes == 0) {
            // "\r\n\r\n" may straddle the end of the part searched before.
            const std::size_t from = connection.scanned >= 3 ? connection.scanned - 3 : 0;
            const std::size_t end = buffer.find("\r\n\r\n", from);
            const std::size_t counted = end == std::string::npos ? buffer.size() : end + 4;
            connection.lineBreaks += static_cast<std::size_t>(
                std::count(buffer.begin() + static_cast<std::ptrdiff_t>(connection.scanned),
                           buffer.begin() + static_cast<std::ptrdiff_t>(counted), '\n'));
            connection.scanned = counted;
            // Lines so far, the request line not counted (nor, once complete, the blank line).
            const std::size_t headerLines = connection.lineBreaks - std::min<std::size_t>(connection.lineBreaks, end == std::string::npos ? 1 : 2);
            if (connection.lineBreaks == 0 && buffer.size() > _limits.maxHeadBytes)
                return refuse(connection, 414, "The request line is longer than "
                                                   + std::to_string(_limits.maxHeadBytes) + " bytes");
            if (headerLines > _limits.maxHeaderLines)
                return refuse(connection, 431, "More than " + std::to_string(_limits.maxHeaderLines) + " header lines");
            if (std::min(counted, buffer.size()) > _limits.maxHeadBytes)
                return refuse(connection, 431, "The request's header lines are longer than "
                                                   + std::to_string(_limits.maxHeadBytes) + " bytes");
            if (end == std::string::npos)
                return Verdict::Wait;
            connection.headBytes = end + 4;
        }
        // A declared body is waited for here too, so no worker waits for it.
        const std::string_view head = std::string_view(buffer).substr(0, connection.headBytes);
        std::size_t bodyBytes = 0;
        if (const auto length = rawHeaderValue(head, "Content-Length")) {
            if (!length->empty() && length->size() < 19
                && std::all_of(length->begin(), length->end(), [](char c) { return c >= '0' && c <= '9'; }))
                bodyBytes = std::stoull(*length);
            if (bodyBytes > _limits.maxBodyBytes)
                return refuse(connection, 413, "The request's body is larger than "
                                                   + std::to_string(_limits.maxBodyBytes) + " bytes");
        }
        return buffer.size() >= connection.headBytes + bodyBytes ? Verdict::Ready : Verdict::Wait;
    }

    // Answers `status` and closes, after letting the client see the answer.
    Verdict refuse(Connection &connection, int status, const std::string &message)
    {
        const std::string body = _errorBody(status, requestPath(connection.buffer), message);
        const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + ErrorBody::reasonPhrase(status)
                                   + "\r\nContent-Type: application/json\r\nContent-Length: "
                                   + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // Small enough for the socket's buffer, which holds nothing else.
        [[maybe_unused]] const ssize_t sent = ::send(connection.fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(connection.fd, SHUT_WR);
        connection.buffer = std::string();
        connection.lingering = true;
        connection.lingerUntil = Clock::now() + lingerTime;
        return Verdict::Refused;
    }

    const Limits _limits;
    const ErrorBodyMaker _errorBody;
    const Dispatch _dispatch;
    const int _wake;
    std::thread _thread;
    std::mutex _mutex;
    bool _stopping = false;
    std::vector<ConnectionPtr> _incoming;
};

GuardedHttpServer::GuardedHttpServer(std::size_t workers, Limits limits, ErrorBodyMaker errorBody)
    : _limits(limits), _workers(std::make_unique<httplib::ThreadPool>(workers))
{
    new_task_queue = [] { return new InlineQueue; };
    set_payload_max_length(limits.maxBodyBytes);
    _intake = std::make_unique<Intake>(_limits, std::move(errorBody), [this](ConnectionPtr connection) {
        _workers->enqueue([this, connection] { serve(connection); });
    });
}

GuardedHttpServer::~GuardedHttpServer()
{
    shutDown();
}

void GuardedHttpServer::shutDown()
{
    stop();
    _intake->stop();
    if (_workers) {
        _workers->shutdown();
        _workers.reset();
    }
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock)
{
    auto connection = std::make_shared<Connection>(_pendingBytes);
    connection->fd = sock;
    connection->startWaiting();
    _intake->add(std::move(connection));
    return true;
}

void GuardedHttpServer::serve(ConnectionPtr connection)
{
    const std::optional<std::string> authorization
        = rawHeaderValue(std::string_view(connection->buffer).substr(0, connection->headBytes), "Authorization");
    ++connection->served;
    const bool last = connection->served >= keep_alive_max_count_ || connection->peerDone || _intake->stopping();
    bool closed = false;
    const auto milliseconds = [](time_t seconds, time_t microseconds) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(seconds)
                                                                     + std::chrono::microseconds(microseconds));
    };
    ConnectionStream stream(*connection, _limits, _pendingBytes, milliseconds(read_timeout_sec_, read_timeout_usec_),
                            milliseconds(write_timeout_sec_, write_timeout_usec_));
    const bool answered = process_request(stream, last, closed, [&authorization](httplib::Request &request) {
        // The library percent-decodes header values; the token is compared as it was sent.
        if (authorization) {
            request.headers.erase("Authorization");
            request.headers.emplace("Authorization", *authorization);
        }
    });
    connection->closeAfterAnswer = closed || last;
    if (!answered || (connection->closeAfterAnswer && connection->pending.empty())) {
        ::close(connection->fd);
        return;
    }
    connection->buffer = stream.takeUnread();
    // With part of the answer still to send, the intake sends it before it reads the next request.
    if (connection->pending.empty())
        connection->startWaiting();
    _intake->add(std::move(connection));
}
