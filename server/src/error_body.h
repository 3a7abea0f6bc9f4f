#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// The service's error answer: {"statusCode", "timestamp", "path", "error":
// {"statusCode", "message", "error"}}, and safe JSON serialisation.
class ErrorBody
{
public:
    static nlohmann::ordered_json make(int status, const std::string &path, const std::string &message,
                                       std::int64_t nowMillis);
    static const char *reasonPhrase(int status);

    // Serialises without throwing: bytes that are not UTF-8 become U+FFFD.
    static std::string dump(const nlohmann::ordered_json &json);
};
