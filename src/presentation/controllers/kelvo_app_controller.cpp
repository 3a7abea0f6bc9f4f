/*
 * Holds the program-wide language, theme and display currency, backed by QSettings under the
 * header's keys. onInit either restores them or, while the first_use flag is not yet true, sends
 * the preferred-language request, whose answer _applyPrefLang applies and stores together with the
 * flag. Each setter emits its own change signal only when the value really differs. A language
 * change, or a theme change made through changeTheme, also emits appearanceChanged after that
 * signal. The currency is written both as a name and as a symbol code, but only the name is read
 * back.
 */
#include "presentation/controllers/kelvo_app_controller.h"

#include "core/async/future_then.h"
#include "core/config/language_tag.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "l10n/languages.h"
#include "utils/notifier.h"
#include "utils/uncaught_errors.h"

#include <QSettings>

namespace {

const QString darkText = QStringLiteral("dark");
const QString lightText = QStringLiteral("light");
const QString fallbackCurrencySymbol = QStringLiteral("USD_IST");

} // namespace

KelvoAppController::KelvoAppController(QSettings *preferences, FetchPrefLangUseCase *useCase,
                                       Notifier *notifier)
    : QObject(nullptr)
    , _preferences(preferences)
    , _fetchPrefLangUseCase(useCase)
    , _notifier(notifier)
{
    // Checked only in debug builds; every method dereferences these pointers without a test.
    Q_ASSERT(_preferences && _fetchPrefLangUseCase && _notifier);
}

void KelvoAppController::onInit()
{
    // An absent or non-true flag counts as a first run, so the language comes from the service and
    // nothing is restored from the preferences here.
    if (!_preferences->value(firstUseKey).toBool()) {
        fetchPrefLang();
    } else {
        QString language = _preferences->value(appLocaleKey).toString();
        if (language.isEmpty())
            language = Languages::fallback().code;
        _applyLocale(AppLocale(language));
        loadSelectedCurrency();
    }

    // Read in both branches: any stored text other than "dark", an absent key included, gives
    // Light. Only themeModeChanged is emitted here, not appearanceChanged.
    const ThemeMode stored = _preferences->value(themeModeKey).toString() == darkText
        ? ThemeMode::Dark
        : ThemeMode::Light;
    if (stored != _themeMode) {
        _themeMode = stored;
        emit themeModeChanged();
    }
}

void KelvoAppController::setSelectedCurrency(CurrencyConvertorType type)
{
    if (type == _selectedCurrency)
        return;
    _selectedCurrency = type;
    emit selectedCurrencyChanged();
}

QVariantList KelvoAppController::languages()
{
    QVariantList result;
    for (const Language &language : Languages::all()) {
        result.append(QVariantMap{{QStringLiteral("code"), language.code},
                                  {QStringLiteral("label"), language.label},
                                  {QStringLiteral("nativeName"), language.nativeName}});
    }
    return result;
}

void KelvoAppController::changeLocale(const QString &locale)
{
    const AppLocale chosen = AppLocale::fromName(locale);
    _applyLocale(chosen);
    // Stores the code that the parsed AppLocale reports, not the text as passed.
    _preferences->setValue(appLocaleKey, chosen.languageCode());
}

void KelvoAppController::changeTheme(ThemeMode mode)
{
    // Stored before the comparison, so choosing the current mode still writes it.
    _preferences->setValue(themeModeKey, mode == ThemeMode::Dark ? darkText : lightText);
    if (mode == _themeMode)
        return;
    _themeMode = mode;
    emit themeModeChanged();
    emit appearanceChanged();
}

void KelvoAppController::toggleTheme()
{
    changeTheme(_themeMode == ThemeMode::Light ? ThemeMode::Dark : ThemeMode::Light);
}

void KelvoAppController::saveSelectedCurrency(CurrencyConvertorType type)
{
    _preferences->setValue(savedCurrencyDropDownTypeKey, CurrencyConvertorTypes::name(type));
    _preferences->setValue(savedCurrencyTypeKey, CurrencyConvertorTypes::symbolCode(type));
}

void KelvoAppController::loadSelectedCurrency()
{
    const QVariant stored = _preferences->value(savedCurrencyDropDownTypeKey);
    // No key stored: the default from the header stays.
    if (!stored.isValid())
        return;
    // fromName yields nothing for an unknown name, which leaves the current currency as it is.
    if (const auto type = CurrencyConvertorTypes::fromName(stored.toString()))
        setSelectedCurrency(*type);
}

QFuture<void> KelvoAppController::fetchPrefLang()
{
    return Async::then(_fetchPrefLangUseCase->call(), this,
                       [this](const ApiResult<PrefLangResponse> &result) {
                           result.fold(
                               // Nothing is stored, so the next start asks again.
                               [this](const ErrorResponse &error) {
                                   _notifier->showSnackBar(error.displayMessage());
                               },
                               [this](const PrefLangResponse &answer) { _applyPrefLang(answer); });
                       });
}

void KelvoAppController::_applyPrefLang(const PrefLangResponse &answer)
{
    // Marked first, so a currency that fails below still stops the next start from asking again.
    _preferences->setValue(firstUseKey, true);

    // An absent language, or one that LanguageTag rejects, ends up empty and takes the fallback
    // language; a kept one is lower-cased before parsing.
    const QString language = LanguageTag::plausibleOrEmpty(answer.lang().value_or(QString())).toLower();
    const AppLocale locale = language.isEmpty() ? AppLocale(Languages::fallback().code)
                                                : AppLocale::fromName(language);
    _applyLocale(locale);
    _preferences->setValue(appLocaleKey, locale.languageCode());

    QString symbol = answer.currency().value_or(QString());
    // An absent or empty currency is read as the fallback symbol USD_IST.
    if (symbol.isEmpty())
        symbol = fallbackCurrencySymbol;
    QString error;
    const auto type = CurrencyConvertorTypes::fromSymbol(symbol, &error);
    if (!type) {
        // The language stays applied and stored; the display currency stays as it was.
        UncaughtErrors::report(error);
        return;
    }
    // Set first so the views update, then stored as both name and symbol code.
    setSelectedCurrency(*type);
    saveSelectedCurrency(*type);
}

void KelvoAppController::_applyLocale(const AppLocale &locale)
{
    if (locale == _locale)
        return;
    _locale = locale;
    emit localeChanged();
    emit appearanceChanged();
}

void KelvoAppController::setCounterDisplay(CounterDisplayController *display)
{
    if (display == _counterDisplay)
        return;
    _counterDisplay = display;
    emit counterDisplayChanged();
}
