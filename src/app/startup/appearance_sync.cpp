#include "app/startup/appearance_sync.h"

#include "l10n/languages.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/theme/theme_holder.h"

#include <QLocale>

AppearanceSync::AppearanceSync(KelvoAppController &app, ThemeHolder &theme, QObject *parent)
    : QObject(parent)
    , _app(app)
    , _theme(theme)
{
    connect(&_app, &KelvoAppController::localeChanged, this, [this] {
        applyLanguage();
        applyTheme();
    });
    connect(&_app, &KelvoAppController::themeModeChanged, this, &AppearanceSync::applyTheme);
    applyLanguage();
    applyTheme();
}

void AppearanceSync::applyLanguage()
{
    const AppLocale locale(_app.locale());
    // Formatting first: the bindings that the new table re-evaluates format dates with it. While
    // nothing is chosen the system's own formatting stays.
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(Languages::formattingLocaleOf(locale.languageCode())));
    _translator.load(locale);
}

void AppearanceSync::applyTheme()
{
    // The themes pick their fonts by language; English's until one is chosen.
    const QString language = _app.locale().isEmpty() ? Languages::fallback().code : _app.locale();
    _theme.apply(_app.themeMode() == KelvoAppController::ThemeMode::Dark, language);
}
