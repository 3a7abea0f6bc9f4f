#pragma once

#include "l10n/app_locale.h"
#include "l10n/app_localization_keys.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The string table of one language: the texts that pages and controllers show, read by key. The
// texts live in the kelvo_<language>.ts files and are compiled into the binary; QML reads the same
// entries with qsTrId("key").
class AppLocalizations
{
public:
    // The table in force: whatever AppTranslator has installed in the application. Before any
    // table is installed every entry reads empty, which shows the fault instead of hiding it.
    [[nodiscard]] static AppLocalizations of();

    [[nodiscard]] static QStringList keys();

    // The language of this table; empty for the table in force.
    [[nodiscard]] QString languageCode() const { return _languageCode; }
    // The entry for key, or an empty text when the table has no such entry.
    [[nodiscard]] QString text(const char *key) const;

#define KELVO_L10N_ACCESSOR(key) \
    [[nodiscard]] QString key() const { return text(#key); }
    KELVO_L10N_KEYS(KELVO_L10N_ACCESSOR)
#undef KELVO_L10N_ACCESSOR

private:
    friend AppLocalizations lookupAppLocalizations(const AppLocale &locale);
    friend class AppTranslator;

    AppLocalizations(QString languageCode, std::shared_ptr<QTranslator> translator);

    QString _languageCode;
    std::shared_ptr<QTranslator> _translator; // null: read through the application's translators
};

// A new table for the locale's language code, compared exactly and case-sensitively with the codes
// of the languages the program speaks (languages.h). Throws std::invalid_argument for any other language: callers ask
// AppLocalizationsDelegate::isSupported first, so reaching it is a programming error.
[[nodiscard]] AppLocalizations lookupAppLocalizations(const AppLocale &locale);
