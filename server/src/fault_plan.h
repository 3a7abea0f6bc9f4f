#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Faults injected per path for tests and demos. Thread-safe: handlers on the
// server's worker threads take faults while the control path changes them.
class FaultPlan
{
public:
    enum class Mode {
        None, // only the added latency
        Error, // status with an ErrorResponse-shaped JSON body
        Message, // status with {"message": ...}
        Text, // status with a plain-text body
        Null, // status (default 200) with the JSON body null
        Malformed, // 200 with a body that is not JSON
        Truncated, // 200 with a Content-Length larger than what is sent, then close
        WrongTypes, // 200 with the usual answer, numbers as texts, texts as numbers, booleans as texts
        Stall, // accept the request, answer nothing for N seconds, then close
        Drop, // close the connection without an answer
        Oversized, // 200 with the usual answer padded to N bytes
        Huge, // the board with N extra rows
    };

    // The most an oversized answer may be. Such an answer is streamed, not built, but the client
    // under test holds it whole; 64 MB is well past anything the program must cope with.
    static constexpr std::size_t maxOversizedBytes = 64 * 1024 * 1024;

    struct Fault
    {
        std::string path; // an exact path, or "*" for every API path
        Mode mode = Mode::None;
        int status = 0; // 0: the mode's default
        std::string message = "Injected failure";
        int latencyMs = 0;
        int stallSeconds = 30;
        std::size_t bytes = 10 * 1024 * 1024;
        std::size_t rows = 100000;
        std::optional<std::int64_t> remaining; // apply to this many more requests; always when empty
    };

    struct Parsed
    {
        std::optional<Fault> fault;
        std::string error;
    };

    using Settings = std::vector<std::pair<std::string, std::string>>;

    // Settings: mode, status, message, latency (ms), seconds, bytes, rows, times.
    static Parsed parse(const std::string &path, const Settings &settings);
    // "PATH:key=value,key=value" as given on the command line; values may use %XX escapes.
    static Parsed parseSpec(const std::string &spec);

    static const char *modeName(Mode mode);
    static int effectiveStatus(const Fault &fault);

    void set(Fault fault);
    bool clear(const std::string &path);
    void clearAll();

    // The fault for this request, if any; counts the request against "times".
    std::optional<Fault> take(const std::string &path);

    [[nodiscard]] nlohmann::ordered_json describe() const;

    // Sleeps, but returns early once shutdown() is called so the server can stop.
    void sleepFor(std::chrono::milliseconds duration);
    void shutdown();

private:
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::string, Fault> _faults;
};
