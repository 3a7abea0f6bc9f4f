#pragma once

#include <QString>
#include <QStringView>

// A locale as the string table sees it: a language subtag and an optional country subtag. Unlike
// QLocale it keeps exactly what it was given, so "he" stays "he" (QLocale would invent "he_IL")
// and an unknown language such as "xx" is not turned into the C locale.
class AppLocale
{
public:
    AppLocale() = default;
    // Withdrawn codes are replaced by their successors ("iw" becomes "he"); case is kept.
    explicit AppLocale(const QString &languageCode, const QString &countryCode = {});

    // Reads "fa", "fa_IR", "fa-IR" or "zh_Hant_TW"; a script subtag is skipped.
    [[nodiscard]] static AppLocale fromName(QStringView name);

    [[nodiscard]] QString languageCode() const { return _languageCode; }
    [[nodiscard]] QString countryCode() const { return _countryCode; }
    [[nodiscard]] bool isEmpty() const { return _languageCode.isEmpty(); }
    // "fa_IR", or "fa" when there is no country.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const AppLocale &, const AppLocale &) = default;

private:
    QString _languageCode;
    QString _countryCode;
};
