#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// UTC calendar arithmetic without the C library's time-zone state, so that
// worker threads never race on it.
namespace timeutil {

std::int64_t daysFromCivil(int year, unsigned month, unsigned day);
void civilFromDays(std::int64_t days, int &year, unsigned &month, unsigned &day);

// "2025-01-31" → days since 1970-01-01; nothing for anything else.
std::optional<std::int64_t> parseDate(std::string_view text);
std::string formatDate(std::int64_t days);

// Epoch seconds ("1735732800") or ISO 8601 ("2025-01-01T12:00:00Z", offset or
// no zone = UTC, fractions ignored) → epoch milliseconds.
std::optional<std::int64_t> parseInstant(std::string_view text);

// "2025-01-01T12:00:00.000Z"
std::string formatTimestamp(std::int64_t epochMillis);
// "2025-01-01T12:00:00Z"
std::string formatSeconds(std::int64_t epochSeconds);

std::int64_t nowMillis();

} // namespace timeutil
