#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The program's own texts: the few that the main string table does not hold (a warning added
// for office use, ...). Kept in their own Linguist files (own/kelvo_own_<language>.ts) so the main
// table stays exactly the product's list; AppTranslator installs this table beside the main one,
// so QML reads the entries with qsTrId("key") like any other.
#define KELVO_OWN_TEXT_KEYS(X) \
    X(ratesNotCurrent)             \
    X(shareCopy)                   \
    X(shareEmail)                  \
    X(shareClose)                  \
    X(dateYear)                    \
    X(dateMonth)                   \
    X(dateDay)                     \
    X(storeUnavailable)            \
    X(storeSetAside)               \
    X(forgetStoredRates)           \
    X(storedRatesForgotten)        \
    X(todayHistory)                \
    X(historyPrice)                \
    X(historyFirst)                \
    X(historyHighest)              \
    X(historyLowest)               \
    X(historyLatest)               \
    X(storedHistory)               \
    X(editCut)                     \
    X(editCopy)                    \
    X(editPaste)                   \
    X(editSelectAll)               \
    X(percentUnreadable)           \
    X(candleOpen)                  \
    X(candleClose)                 \
    X(resultsNotShown)             \
    X(tabCalculator)               \
    X(tabBoard)                    \
    X(tabTools)                    \
    X(navBack)                     \
    X(navMenu)                     \
    X(shareResult)                 \
    X(counterDisplay)              \
    X(weBuy)                       \
    X(weSell)                      \
    X(displayScreen)               \
    X(displayWindow)               \
    X(displayTheme)                \
    X(displayPage)

class OwnLocalizations
{
public:
    [[nodiscard]] static QStringList keys();

    // The compiled table of a language the program speaks; null for any other code.
    [[nodiscard]] static std::unique_ptr<QTranslator> translatorFor(const QString &languageCode);

    // The entry for key in the table in force; empty when no table holds it.
    [[nodiscard]] static QString text(const char *key);

#define KELVO_OWN_TEXT_ACCESSOR(key) \
    [[nodiscard]] static QString key() { return text(#key); }
    KELVO_OWN_TEXT_KEYS(KELVO_OWN_TEXT_ACCESSOR)
#undef KELVO_OWN_TEXT_ACCESSOR
};
