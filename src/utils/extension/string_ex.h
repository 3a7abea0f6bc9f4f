#pragma once

#include <QString>

#include <optional>

// Arabic-Indic (U+0660..U+0669) and Persian (U+06F0..U+06F9) digits become the ASCII digit of
// the same value; every other character is kept. Each replacement is one UTF-16 code unit for
// one, so offsets into the text (a caret) stay valid.
[[nodiscard]] QString toEnglishDigits(const QString &text);

// The text without white space at both ends, or nothing when that leaves it empty.
[[nodiscard]] std::optional<QString> nullIfEmpty(const QString &text);
[[nodiscard]] std::optional<QString> nullIfEmpty(const std::optional<QString> &text);
