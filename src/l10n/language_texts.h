#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The texts of one language, read without installing anything: a second window can speak a
// language other than the program's (the counter display, read by customers while the clerk works
// in another), so its texts cannot come through the application's translators, which hold the
// program's language alone. Both tables are read, the program's own texts first.
class LanguageTexts
{
public:
    // A code the program does not speak reads in the fallback language.
    explicit LanguageTexts(const QString &languageCode);
    ~LanguageTexts();
    LanguageTexts(LanguageTexts &&) noexcept;
    LanguageTexts &operator=(LanguageTexts &&) noexcept;

    [[nodiscard]] QString languageCode() const { return _languageCode; }
    // The entry for `key`; empty when neither table holds it.
    [[nodiscard]] QString text(const char *key) const;

private:
    QString _languageCode;
    std::unique_ptr<QTranslator> _main;
    std::unique_ptr<QTranslator> _own;
};
