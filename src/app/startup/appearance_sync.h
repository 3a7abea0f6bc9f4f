#pragma once

#include "l10n/app_translator.h"

#include <QObject>

class KelvoAppController;
class QQmlEngine;
class ThemeHolder;

// Puts the application controller's choice of language and theme into effect. A language installs
// its string table (every qsTrId binding of the engine re-read, the application's direction set)
// and the locale that formats dates; language and brightness rebuild the theme, whose fonts
// depend on the language. Until a language is chosen (a first run before the service answered),
// the system's best match among the program's languages is shown.
//
// The controller only stores the choice. Start-up owns one of these beside it, made right after it
// and before any view, so a change is in effect before a view re-reads itself.
class AppearanceSync : public QObject
{
    Q_OBJECT
public:
    // Neither is owned; both outlive this object.
    AppearanceSync(KelvoAppController &app, ThemeHolder &theme, QObject *parent = nullptr);

    // The engine whose texts are re-read on a change of language; not owned.
    void setEngine(QQmlEngine *engine) { _translator.setEngine(engine); }
    [[nodiscard]] const AppTranslator &translator() const { return _translator; }

private:
    void applyLanguage();
    void applyTheme();

    KelvoAppController &_app;
    ThemeHolder &_theme;
    AppTranslator _translator;
};
