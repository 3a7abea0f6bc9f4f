/*
 * Draws generated pictures in memory and encodes them as PNG bytes, using zlib only for
 * compression and checksums. currencyPng fills a 64-pixel disc in a colour taken from a hash of
 * the symbol, then stamps up to three badge characters from a built-in 5×7 font. letterPng fills a
 * 320×120 horizontal gradient between two colours taken from the id. Both write RGBA bytes through
 * putPixel and pass them to encodePng, which wraps the rows in IHDR, IDAT and IEND chunks.
 */
#include "currency_picture.h"

#include "random_walk.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

struct Glyph
{
    char ch;
    // Row r of a glyph is rows[r]; bits 4 down to 0 are columns 0 to 4, matching the mask 0x10 >>
    // column used when drawing.
    std::array<std::uint8_t, 7> rows; // 5 bits each, the leftmost pixel in bit 4
};

// A 5×7 pixel font for the characters a badge uses.
constexpr Glyph font[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'$', {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04}},
};

// Linear search over the font, returning nullptr for any character it lacks, lowercase letters
// included.
const Glyph *glyphFor(char c)
{
    for (const auto &glyph : font) {
        if (glyph.ch == c)
            return &glyph;
    }
    return nullptr;
}

struct Colour
{
    std::uint8_t r, g, b;
};

// A saturated, mid-dark colour picked by hash so white text stays readable.
Colour colourFor(std::uint64_t hash)
{
    // The integer part of hue picks a sector of the colour wheel in the switch below, and the
    // fraction places the colour within that sector.
    const double hue = walkhash::uniform(hash) * 6.0;
    const double value = 0.55 + 0.2 * walkhash::uniform(walkhash::mix(hash));
    const double saturation = 0.65;
    const double chroma = value * saturation;
    // HSV to RGB: chroma is the strongest channel, x the middle one, and m is added to all three
    // to reach the value. With value 0.6, chroma is 0.39 and m is 0.21; at hue 0.5, x is 0.195,
    // giving red 153, green 103, blue 54.
    const double x = chroma * (1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    // The default branch also covers sector 5.
    default: r = chroma; b = x; break;
    }
    const double m = value - chroma;
    const auto channel = [m](double c) { return static_cast<std::uint8_t>(std::lround((c + m) * 255.0)); };
    return {channel(r), channel(g), channel(b)};
}

// The pixel starts (y * width + x) * 4 bytes in, as red, green, blue, alpha. Nothing here checks
// bounds, so x and y must lie inside the image.
void putPixel(std::string &rgba, int width, int x, int y, Colour colour, std::uint8_t alpha)
{
    const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    rgba[offset] = static_cast<char>(colour.r);
    rgba[offset + 1] = static_cast<char>(colour.g);
    rgba[offset + 2] = static_cast<char>(colour.b);
    rgba[offset + 3] = static_cast<char>(alpha);
}

// A PNG chunk is a four-byte big-endian length of the data alone, then the type, the data, and a
// CRC-32 over type and data together.
void appendChunk(std::string &png, const char *type, const std::string &data)
{
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<char>((length >> shift) & 0xFF));
    std::string body(type, 4);
    body += data;
    png += body;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef *>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<char>((crc >> shift) & 0xFF));
}

} // namespace

std::string CurrencyPicture::encodePng(int width, int height, const std::string &rgba)
{
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        // Each PNG scanline begins with its filter type; 0 leaves the bytes unchanged, so raw
        // holds height rows of width*4+1 bytes.
        raw.push_back('\0'); // no filter
        raw.append(rgba, static_cast<size_t>(y) * static_cast<size_t>(width) * 4, static_cast<size_t>(width) * 4);
    }
    // compressBound is the largest output deflate can produce, so the buffer always suffices; the
    // string is then cut to the size compress2 reports.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(compressedSize, '\0');
    compress2(reinterpret_cast<Bytef *>(compressed.data()), &compressedSize,
              reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()), 9);
    compressed.resize(compressedSize);

    std::string header;
    // Width, then height, each written as four bytes with the most significant first, as IHDR
    // requires.
    for (const std::uint32_t value : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace

    // The fixed eight-byte PNG signature must open the file.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", std::string());
    return png;
}

std::string CurrencyPicture::currencyPng(const std::string &symbol, const std::string &badge)
{
    constexpr int size = 64;
    std::string rgba(size * size * 4, '\0');
    const Colour fill = colourFor(walkhash::hashText(symbol));
    // The centre falls between pixels 31 and 32, which keeps the disc symmetric.
    const double centre = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double distance = std::hypot(x - centre, y - centre);
            // One pixel of soft edge keeps the disc from looking jagged.
            const double coverage = std::clamp(31.0 - distance, 0.0, 1.0);
            if (coverage > 0.0)
                putPixel(rgba, size, x, y, fill, static_cast<std::uint8_t>(std::lround(coverage * 255.0)));
        }
    }

    const std::string label = badge.substr(0, 3);
    // One or two characters are drawn at three times font size, three at twice. For three
    // characters, glyphs are 10 wide with gaps of 2, the text is 34 wide, and it starts at left
    // 15, top 25. For two, the figures are 15, 3, 33, 15 and 21.
    const int scale = label.size() <= 2 ? 3 : 2;
    const int glyphWidth = 5 * scale;
    const int gap = scale;
    const int textWidth = static_cast<int>(label.size()) * glyphWidth + (static_cast<int>(label.size()) - 1) * gap;
    const int left = (size - textWidth) / 2;
    const int top = (size - 7 * scale) / 2;
    const Colour white{255, 255, 255};
    for (size_t i = 0; i < label.size(); ++i) {
        // A character without a glyph leaves its slot blank but still takes its width, since
        // positions come from i.
        const Glyph *glyph = glyphFor(label[i]);
        if (!glyph)
            continue;
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (!(glyph->rows[static_cast<size_t>(row)] & (0x10 >> column)))
                    continue;
                // Each font pixel becomes a scale-by-scale block of opaque white.
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        putPixel(rgba, size, left + static_cast<int>(i) * (glyphWidth + gap) + column * scale + dx,
                                 top + row * scale + dy, white, 255);
                    }
                }
            }
        }
    }
    return encodePng(size, size, rgba);
}

std::string CurrencyPicture::letterPng(int id)
{
    constexpr int width = 320;
    constexpr int height = 120;
    std::string rgba(width * height * 4, '\0');
    // Adding 7 to the id before mixing gives a second hash for the other end of the gradient.
    const Colour from = colourFor(walkhash::mix(static_cast<std::uint64_t>(id)));
    const Colour to = colourFor(walkhash::mix(static_cast<std::uint64_t>(id) + 7));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // t runs from 0 at the left column to 1 at the right, so the outer columns are exactly
            // from and to.
            const double t = static_cast<double>(x) / (width - 1);
            const auto blend = [t](std::uint8_t a, std::uint8_t b) {
                // The uint8_t operands promote to int, so b - a may be negative and the blend
                // still moves from a toward b.
                return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
            };
            putPixel(rgba, width, x, y, {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b)}, 255);
        }
    }
    return encodePng(width, height, rgba);
}
