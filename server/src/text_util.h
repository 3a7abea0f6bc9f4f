#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers shared by the look-ups. All of them treat their input as
// bytes: a query can hold anything, including text that is not valid UTF-8.
namespace text {

std::string trim(std::string_view s);
std::string toUpperAscii(std::string_view s);
std::string toLowerAscii(std::string_view s);
bool isDigits(std::string_view s);
bool isUpperAlpha(std::string_view s);
bool isUpperAlnum(std::string_view s);
std::vector<std::string> split(std::string_view s, char separator);

// Lower-cases and strips the accents of Latin letters so that "is bankasi" finds
// "İş Bankası" and "zurich" finds "Zürich". Bytes it does not know pass unchanged.
std::string searchKey(std::string_view s);

// Decodes %XX escapes (used in fault specs given on the command line).
std::string percentDecode(std::string_view s);

// Replaces bytes that are not valid UTF-8 so that echoed input never breaks JSON.
std::string sanitizeUtf8(std::string_view s);

} // namespace text
