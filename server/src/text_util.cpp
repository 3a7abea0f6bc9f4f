/*
 * String helpers for ASCII case, trimming, character-class tests, splitting, percent-decoding,
 * UTF-8 repair and accent-folded search keys. All of them work on raw bytes: case mapping and the
 * class tests know only ASCII, and only searchKey and sanitizeUtf8 look at multi-byte UTF-8
 * sequences.
 */
#include "text_util.h"

#include <cctype>
#include <utility>

namespace text {

std::string trim(std::string_view s)
{
    // Only space, tab, CR and LF count as blank; other whitespace, such as a form feed, is kept.
    const auto isBlank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isBlank(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && isBlank(static_cast<unsigned char>(s[end - 1])))
        --end;
    return std::string(s.substr(begin, end - begin));
}

std::string toUpperAscii(std::string_view s)
{
    // Bytes outside a to z, including every UTF-8 byte, are copied unchanged.
    std::string out(s);
    for (char &c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string toLowerAscii(std::string_view s)
{
    std::string out(s);
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool isDigits(std::string_view s)
{
    // An empty string does not count as digits, so an empty --port or --seed value is refused.
    if (s.empty())
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool isUpperAlpha(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

bool isUpperAlnum(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

std::vector<std::string> split(std::string_view s, char separator)
{
    // Keeps empty parts: "a,,b" gives a, an empty part and b, and an empty input gives one empty
    // part; there is always one more part than there are separators.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t pos = s.find(separator, start);
        if (pos == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

namespace {

// Two-byte UTF-8 Latin letters (U+00C0..U+017F) folded to their base letter.
char foldLatin(unsigned code)
{
    static const std::pair<unsigned, char> table[] = {
        {0xC0, 'a'}, {0xC1, 'a'}, {0xC2, 'a'}, {0xC3, 'a'}, {0xC4, 'a'}, {0xC5, 'a'}, {0xC7, 'c'},
        {0xC8, 'e'}, {0xC9, 'e'}, {0xCA, 'e'}, {0xCB, 'e'}, {0xCC, 'i'}, {0xCD, 'i'}, {0xCE, 'i'},
        {0xCF, 'i'}, {0xD1, 'n'}, {0xD2, 'o'}, {0xD3, 'o'}, {0xD4, 'o'}, {0xD5, 'o'}, {0xD6, 'o'},
        {0xD8, 'o'}, {0xD9, 'u'}, {0xDA, 'u'}, {0xDB, 'u'}, {0xDC, 'u'}, {0xDD, 'y'}, {0xDF, 's'},
        {0xE0, 'a'}, {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'}, {0xE4, 'a'}, {0xE5, 'a'}, {0xE7, 'c'},
        {0xE8, 'e'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xEC, 'i'}, {0xED, 'i'}, {0xEE, 'i'},
        {0xEF, 'i'}, {0xF1, 'n'}, {0xF2, 'o'}, {0xF3, 'o'}, {0xF4, 'o'}, {0xF5, 'o'}, {0xF6, 'o'},
        {0xF8, 'o'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFB, 'u'}, {0xFC, 'u'}, {0xFD, 'y'}, {0xFF, 'y'},
        {0x104, 'a'}, {0x105, 'a'}, {0x106, 'c'}, {0x107, 'c'}, {0x10C, 'c'}, {0x10D, 'c'},
        {0x10E, 'd'}, {0x10F, 'd'}, {0x118, 'e'}, {0x119, 'e'}, {0x11A, 'e'}, {0x11B, 'e'},
        {0x11E, 'g'}, {0x11F, 'g'}, {0x130, 'i'}, {0x131, 'i'}, {0x141, 'l'}, {0x142, 'l'},
        {0x143, 'n'}, {0x144, 'n'}, {0x147, 'n'}, {0x148, 'n'}, {0x150, 'o'}, {0x151, 'o'},
        {0x158, 'r'}, {0x159, 'r'}, {0x15A, 's'}, {0x15B, 's'}, {0x15E, 's'}, {0x15F, 's'},
        {0x160, 's'}, {0x161, 's'}, {0x162, 't'}, {0x163, 't'}, {0x164, 't'}, {0x165, 't'},
        {0x16E, 'u'}, {0x16F, 'u'}, {0x170, 'u'}, {0x171, 'u'}, {0x179, 'z'}, {0x17A, 'z'},
        {0x17B, 'z'}, {0x17C, 'z'}, {0x17D, 'z'}, {0x17E, 'z'},
    };
    // Linear scan of the table; 0 means the code point is not folded.
    for (const auto &[from, to] : table) {
        if (from == code)
            return to;
    }
    return 0;
}

// Returns -1 for a character that is not a hex digit, so percentDecode can leave a bad escape as
// it is.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string searchKey(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(std::tolower(c)));
            continue;
        }
        // A two-byte lead byte followed by another byte is decoded to a code point, e.g. C3 A9
        // gives (0x03 << 6) | 0x29 = 0xE9. If the table folds it, both bytes become one letter;
        // otherwise the lead byte is copied and the next byte is handled on its own.
        if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            const auto c2 = static_cast<unsigned char>(s[i + 1]);
            const unsigned code = ((c & 0x1Fu) << 6) | (c2 & 0x3Fu);
            if (const char folded = foldLatin(code)) {
                out.push_back(folded);
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string percentDecode(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Needs two bytes after the percent sign; a short or non-hex escape such as "%4" or "%zz"
        // is copied literally, and '+' is never turned into a space.
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = hexValue(s[i + 1]);
            const int lo = hexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

std::string sanitizeUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        if (c < 0x80)
            length = 1;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            length = 2;
        else if ((c & 0xF0) == 0xE0)
            length = 3;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            length = 4;
        // A sequence is kept only when all its continuation bytes are present and each has the
        // 10xxxxxx form.
        bool ok = length > 0 && i + length <= s.size();
        for (size_t k = 1; ok && k < length; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.append(s.substr(i, length));
            i += length;
        } else {
            // A bad byte is replaced by one three-byte sequence and skipped alone, so the byte
            // after it is tried as a fresh start.
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return out;
}

} // namespace text
