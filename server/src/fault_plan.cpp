/*
 * Turns fault settings into Fault values, stores them and hands them out per request path. parse
 * takes key/value pairs, from control-path query parameters or from parseSpec's command-line form,
 * and returns either a Fault or an error text. set, clear, take and describe all work on one
 * mutex-guarded map, where "*" is a catch-all behind exact paths. take counts each use against an
 * optional limit and erases a fault once it is spent. sleepFor and shutdown share that mutex with
 * a condition variable, so injected delays end as soon as the server stops.
 */
#include "fault_plan.h"

#include "text_util.h"

namespace {

// modeName and parse both use this table, so these spellings are the only ones parse accepts.
constexpr std::pair<FaultPlan::Mode, const char *> modeNames[] = {
    {FaultPlan::Mode::None, "none"},
    {FaultPlan::Mode::Error, "error"},
    {FaultPlan::Mode::Message, "message"},
    {FaultPlan::Mode::Text, "text"},
    {FaultPlan::Mode::Null, "null"},
    {FaultPlan::Mode::Malformed, "malformed"},
    {FaultPlan::Mode::Truncated, "truncated"},
    {FaultPlan::Mode::WrongTypes, "wrong-types"},
    {FaultPlan::Mode::Stall, "stall"},
    {FaultPlan::Mode::Drop, "drop"},
    {FaultPlan::Mode::Oversized, "oversized"},
    {FaultPlan::Mode::Huge, "huge"},
};

// Rejects text that text::isDigits rejects and text longer than 12 characters, so stoll never sees
// a value outside int64 range before the bounds check. With max 600000, "600000" passes and
// "600001" yields nullopt.
std::optional<std::int64_t> parseCount(const std::string &text, std::int64_t min, std::int64_t max)
{
    if (!text::isDigits(text) || text.size() > 12)
        return std::nullopt;
    const std::int64_t value = std::stoll(text);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace

const char *FaultPlan::modeName(Mode mode)
{
    for (const auto &[value, name] : modeNames) {
        if (value == mode)
            return name;
    }
    // Fallback for a mode that has no entry in the table.
    return "none";
}

int FaultPlan::effectiveStatus(const Fault &fault)
{
    // An explicit status always wins. Otherwise Error, Message and Text default to 500 and every
    // other mode to 200, so mode=null with no status reports 200.
    if (fault.status != 0)
        return fault.status;
    switch (fault.mode) {
    case Mode::Error:
    case Mode::Message:
    case Mode::Text:
        return 500;
    default:
        return 200;
    }
}

FaultPlan::Parsed FaultPlan::parse(const std::string &path, const Settings &settings)
{
    Parsed result;
    // Only the literal "*" may skip the leading slash; an empty path is refused.
    if (path.empty() || (path != "*" && path[0] != '/')) {
        result.error = "A fault needs a path starting with / (or * for every path).";
        return result;
    }
    Fault fault;
    fault.path = path;
    bool modeGiven = false;
    // Settings apply in order, so a later duplicate key overwrites an earlier one, and the first
    // invalid setting ends parsing with its error.
    for (const auto &[key, value] : settings) {
        // Structured bindings are named through init-captures: clang before 16 cannot capture them.
        const auto bad = [&result, &key = key, &value = value](const std::string &what) {
            result.error = "Fault setting " + key + "=" + text::sanitizeUtf8(value) + ": " + what;
            return result;
        };
        // Skipped because the control endpoint forwards every query parameter, including the path
        // already given as the argument.
        if (key == "path") {
            continue;
        } else if (key == "mode") {
            bool known = false;
            for (const auto &[mode, name] : modeNames) {
                if (value == name) {
                    fault.mode = mode;
                    known = true;
                }
            }
            if (!known)
                return bad("unknown mode; use none, error, message, text, null, malformed, truncated, wrong-types, "
                           "stall, drop, oversized or huge");
            // modeGiven lets an explicit mode, even mode=none, survive the status-based default
            // below. For example, status=503 alone becomes Error, while status=204 alone becomes
            // None, so the usual answer goes out with 204.
            modeGiven = true;
        } else if (key == "status") {
            const auto status = parseCount(value, 100, 599);
            if (!status)
                return bad("a status is a number from 100 to 599");
            fault.status = static_cast<int>(*status);
        } else if (key == "message") {
            fault.message = value;
        } else if (key == "latency") {
            const auto latency = parseCount(value, 0, 600000);
            if (!latency)
                return bad("latency is a number of milliseconds up to 600000");
            fault.latencyMs = static_cast<int>(*latency);
        } else if (key == "seconds") {
            const auto seconds = parseCount(value, 0, 3600);
            if (!seconds)
                return bad("seconds is a number up to 3600");
            fault.stallSeconds = static_cast<int>(*seconds);
        } else if (key == "bytes") {
            const auto bytes = parseCount(value, 1, static_cast<std::int64_t>(maxOversizedBytes));
            if (!bytes)
                return bad("bytes is a number from 1 to " + std::to_string(maxOversizedBytes));
            fault.bytes = static_cast<std::size_t>(*bytes);
        } else if (key == "rows") {
            const auto rows = parseCount(value, 0, 2000000);
            if (!rows)
                return bad("rows is a number up to 2000000");
            fault.rows = static_cast<std::size_t>(*rows);
        } else if (key == "times") {
            // The cap is 2^40. Without times, remaining stays empty and the fault never runs out.
            const auto times = parseCount(value, 1, std::int64_t{1} << 40);
            if (!times)
                return bad("times is a positive number");
            fault.remaining = *times;
        } else {
            result.error = "Unknown fault setting \"" + text::sanitizeUtf8(key)
                           + "\"; use mode, status, message, latency, seconds, bytes, rows or times.";
            return result;
        }
    }
    // A bare status reads as "answer with this error".
    if (!modeGiven && fault.status != 0)
        fault.mode = fault.status >= 200 && fault.status < 300 ? Mode::None : Mode::Error;
    // "*" is allowed here because the server falls back to the usual answer when a wildcard huge
    // fault meets any path other than the board.
    if (fault.mode == Mode::Huge && path != "/FinanceApi/Home/currencies" && path != "*") {
        result.error = "mode=huge only applies to /FinanceApi/Home/currencies.";
        return result;
    }
    result.fault = fault;
    return result;
}

FaultPlan::Parsed FaultPlan::parseSpec(const std::string &spec)
{
    // Splits at the first colon, so the path cannot hold one but values can.
    // "/FinanceApi/iban:status=500,times=2" gives the path "/FinanceApi/iban" and two settings.
    const size_t colon = spec.find(':');
    if (colon == std::string::npos) {
        Parsed result;
        result.error = "A fault is written PATH:key=value,key=value (for example /FinanceApi/iban:status=500).";
        return result;
    }
    Settings settings;
    const std::string list = spec.substr(colon + 1);
    // Keys and values are percent-decoded only after splitting on ',' and '=', so %2C and %3D
    // carry literal commas and equals signs. An item without '=' becomes a key with an empty
    // value. An empty list yields a Mode::None fault with no latency.
    if (!list.empty()) {
        for (const auto &item : text::split(list, ',')) {
            const size_t equals = item.find('=');
            if (equals == std::string::npos)
                settings.emplace_back(text::percentDecode(item), std::string());
            else
                settings.emplace_back(text::percentDecode(item.substr(0, equals)), text::percentDecode(item.substr(equals + 1)));
        }
    }
    return parse(spec.substr(0, colon), settings);
}

void FaultPlan::set(Fault fault)
{
    std::lock_guard lock(_mutex);
    // One fault per path: a new one replaces the old, counter included.
    _faults[fault.path] = std::move(fault);
}

bool FaultPlan::clear(const std::string &path)
{
    std::lock_guard lock(_mutex);
    return _faults.erase(path) > 0;
}

void FaultPlan::clearAll()
{
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::optional<FaultPlan::Fault> FaultPlan::take(const std::string &path)
{
    std::lock_guard lock(_mutex);
    auto it = _faults.find(path);
    // An exact-path fault fully shadows the wildcard, and a wildcard with times is counted down by
    // requests on every path.
    if (it == _faults.end())
        it = _faults.find("*");
    if (it == _faults.end())
        return std::nullopt;
    // The copy is taken before the decrement. With times=2, the first request leaves 1, the second
    // reaches 0 and erases the entry, and the third finds no fault.
    Fault fault = it->second;
    if (it->second.remaining && --*it->second.remaining <= 0)
        _faults.erase(it);
    return fault;
}

nlohmann::ordered_json FaultPlan::describe() const
{
    std::lock_guard lock(_mutex);
    auto list = nlohmann::ordered_json::array();
    // std::map order lists "*" before every "/" path because '*' sorts below '/'. seconds, bytes
    // and rows appear only for the modes that use them.
    for (const auto &[path, fault] : _faults) {
        nlohmann::ordered_json item;
        item["path"] = path;
        item["mode"] = modeName(fault.mode);
        // Reports the effective status, so a stored 0 shows as the mode's default.
        item["status"] = effectiveStatus(fault);
        item["message"] = text::sanitizeUtf8(fault.message);
        item["latency"] = fault.latencyMs;
        if (fault.mode == Mode::Stall)
            item["seconds"] = fault.stallSeconds;
        if (fault.mode == Mode::Oversized)
            item["bytes"] = fault.bytes;
        if (fault.mode == Mode::Huge)
            item["rows"] = fault.rows;
        if (fault.remaining)
            item["times"] = *fault.remaining;
        list.push_back(std::move(item));
    }
    return list;
}

void FaultPlan::sleepFor(std::chrono::milliseconds duration)
{
    std::unique_lock lock(_mutex);
    // The predicate is checked before waiting, so after shutdown every later sleep returns at
    // once; it also absorbs spurious wake-ups.
    _wake.wait_for(lock, duration, [this] { return _stopping; });
}

void FaultPlan::shutdown()
{
    {
        // The flag is set under the mutex before notifying, so a waiter cannot test the flag and
        // then miss the wake-up.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
}
