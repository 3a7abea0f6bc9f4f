#pragma once

#include <string>

// The small pictures the server hands out: a coloured disc with a currency's
// badge text, and a plain banner for letters. PNG, so every image loader reads them.
class CurrencyPicture
{
public:
    static std::string currencyPng(const std::string &symbol, const std::string &badge);
    static std::string letterPng(int id);

    // Encodes 8-bit RGBA pixels (width × height × 4 bytes) as PNG.
    static std::string encodePng(int width, int height, const std::string &rgba);
};
