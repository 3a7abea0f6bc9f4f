#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// cpp-httplib with every client bounded before a worker is spent on it.
//
// The library as Debian ships it (0.11) reads a request's head on a worker thread with no limit
// on the number of header lines and no deadline for the whole head, so one client streaming
// header lines grows the server's memory without end, and a few that send a line now and then
// hold every worker. It also answers only the first of pipelined requests (the bytes it read
// ahead die with each request's stream) and percent-decodes header values.
//
// Here one thread waits for every connection's request head with poll(), under a size limit and
// a deadline, and hands only complete requests to the workers. A worker runs the library's own
// parsing and routing on a stream that first serves the bytes already read and keeps what was
// read beyond the request for the next one on the connection. What the client does not take at
// once of an answer is kept and sent by the same thread as the client reads, under a deadline,
// so a slow reader holds no worker either.
class GuardedHttpServer : public httplib::Server
{
public:
    struct Limits
    {
        // Request line and header lines together, and the number of header lines.
        std::size_t maxHeadBytes = 64 * 1024;
        std::size_t maxHeaderLines = 100;
        // A request's body (the API takes none; the control path takes its settings in the query).
        std::size_t maxBodyBytes = 64 * 1024;
        // A request's head and body must have arrived this long after the wait for it began
        // (the connection was accepted, or its previous answer was sent).
        std::chrono::milliseconds requestDeadline{10000};
        // A kept-alive connection that starts no new request in this time is closed quietly.
        std::chrono::milliseconds idleTimeout{5000};
        // Connections waiting for a request at once; more are closed at once.
        std::size_t maxWaitingConnections = 512;
        // A client must have taken its answer this long after the answer began, or it is
        // dropped; of a larger answer, each answerProgressBytes (a client reading steadily gets
        // the time it needs, one that stops is let go). A client that reads slowly or not at all
        // holds no worker meanwhile.
        std::chrono::milliseconds answerDeadline{10000};
        std::size_t answerProgressBytes = 256 * 1024;
        // The most of an answer a connection keeps in memory for a client that reads slowly, and
        // the most all connections keep together; beyond either, the worker waits for the
        // client, within the answer's deadline.
        std::size_t maxPendingBytes = 2 * 1024 * 1024;
        std::size_t maxPendingBytesTotal = 64 * 1024 * 1024;
    };

    // The JSON body of an answer given before routing (status, the request's path or empty,
    // a message).
    using ErrorBodyMaker = std::function<std::string(int status, const std::string &path, const std::string &message)>;

    GuardedHttpServer(std::size_t workers, Limits limits, ErrorBodyMaker errorBody);
    ~GuardedHttpServer() override;

    GuardedHttpServer(const GuardedHttpServer &) = delete;
    GuardedHttpServer &operator=(const GuardedHttpServer &) = delete;

    // Stops listening, closes every connection waiting for a request and waits for the
    // requests in progress. Idempotent.
    void shutDown();

    class Intake;
    class PendingOutput;
    struct Connection;

private:
    // Called by the library for each accepted socket, on the accepting thread.
    bool process_and_close_socket(socket_t sock) override;
    // On a worker: answers the request at the head of `connection`, then hands the connection
    // back to the intake or closes it.
    void serve(std::shared_ptr<Connection> connection);

    Limits _limits;
    std::atomic<std::size_t> _pendingBytes{0};
    std::unique_ptr<Intake> _intake;
    std::unique_ptr<httplib::ThreadPool> _workers;
};
