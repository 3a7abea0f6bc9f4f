#pragma once

#include <QString>
#include <QStringView>

// A language code that comes from outside (the service's proposal on the first run) is kept only
// when it can be a language tag: "fa", "fa_IR", "zh-Hant-TW", "es-419". Anything else (a long
// text, blanks, markup, another script) is not stored.
namespace LanguageTag {

// The longest tag accepted; BCP 47 implementations are asked to take tags of at least 35.
inline constexpr qsizetype maxLength = 35;

// ASCII letters, digits, "-" and "_", from 1 to maxLength characters.
[[nodiscard]] bool isPlausible(QStringView text);
// `text` when it is plausible, otherwise the empty text.
[[nodiscard]] QString plausibleOrEmpty(const QString &text);

} // namespace LanguageTag
