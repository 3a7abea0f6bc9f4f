#pragma once

#include "core/enum/currency_convertor_type.h"
#include "l10n/app_locale.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CounterDisplayController;
class FetchPrefLangUseCase;
class Notifier;
class PrefLangResponse;
class QSettings;

// The settings that apply to the whole program: the interface language, the theme and the display
// currency. Restores them from the preferences at start, stores every change, and on the very
// first run asks the Finance API for the preferred language and display currency. It only holds
// the choice and says when it changes; start-up puts the language and the theme into effect.
class KelvoAppController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application controller is created once, at start-up.")

    // The chosen language code ("fa"); empty while none is chosen (a first run before the answer).
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(CurrencyConvertorTypes::CurrencyConvertorType selectedCurrency READ selectedCurrency
                   WRITE setSelectedCurrency NOTIFY selectedCurrencyChanged)
    // The languages the menu offers, in its order: maps of "code", "label" and "nativeName".
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    // The customers' window, which start-up makes beside this controller; null where none is.
    Q_MOC_INCLUDE("presentation/controllers/counter_display_controller.h")
    Q_PROPERTY(CounterDisplayController *counterDisplay READ counterDisplay NOTIFY counterDisplayChanged)

public:
    enum class ThemeMode { Light, Dark };
    Q_ENUM(ThemeMode)

    static inline const QString firstUseKey = QStringLiteral("first_use");
    static inline const QString appLocaleKey = QStringLiteral("app_locale");
    static inline const QString themeModeKey = QStringLiteral("app_theme_mode");
    static inline const QString savedCurrencyDropDownTypeKey =
        QStringLiteral("saved_currency_drop_down_type");
    static inline const QString savedCurrencyTypeKey = QStringLiteral("saved_currency_type");

    // None is owned; all outlive the controller.
    // No parent: its owner holds it, and a stray pointer (a theme) must not become one.
    KelvoAppController(QSettings *preferences, FetchPrefLangUseCase *useCase, Notifier *notifier);

    // Restores language, display currency and theme, or on a first run asks the service.
    void onInit();

    [[nodiscard]] QString locale() const { return _locale.languageCode(); }
    [[nodiscard]] ThemeMode themeMode() const { return _themeMode; }
    [[nodiscard]] CurrencyConvertorType selectedCurrency() const { return _selectedCurrency; }
    void setSelectedCurrency(CurrencyConvertorType type);
    [[nodiscard]] static QVariantList languages();
    [[nodiscard]] CounterDisplayController *counterDisplay() const { return _counterDisplay; }
    // Not owned; it outlives the controller's views.
    void setCounterDisplay(CounterDisplayController *display);

    // Applies the language and stores its code.
    Q_INVOKABLE void changeLocale(const QString &locale);
    Q_INVOKABLE void changeTheme(ThemeMode mode);
    Q_INVOKABLE void toggleTheme();
    // Stores the display currency (its name and its symbol code); callers set it first.
    Q_INVOKABLE void saveSelectedCurrency(CurrencyConvertorTypes::CurrencyConvertorType type);
    // Takes the stored display currency; an absent or unknown stored name changes nothing.
    Q_INVOKABLE void loadSelectedCurrency();
    // The first-run request; the future finishes once its answer has been applied or shown, and
    // ends cancelled when the controller is gone before the answer.
    QFuture<void> fetchPrefLang();

signals:
    void localeChanged();
    void themeModeChanged();
    void selectedCurrencyChanged();
    void counterDisplayChanged();
    // The language or the theme changed, after localeChanged or themeModeChanged (whose
    // receivers put the change into effect). The views re-read themselves in place; a page whose
    // build would have run an operation (the calculator's init, the open chart sheet's init)
    // runs it again on this signal.
    void appearanceChanged();

private:
    void _applyLocale(const AppLocale &locale);
    void _applyPrefLang(const PrefLangResponse &answer);

    QSettings *_preferences;
    FetchPrefLangUseCase *_fetchPrefLangUseCase;
    Notifier *_notifier;
    AppLocale _locale;
    ThemeMode _themeMode = ThemeMode::Light;
    CurrencyConvertorType _selectedCurrency = CurrencyConvertorTypes::defaultType;
    CounterDisplayController *_counterDisplay = nullptr;
};
