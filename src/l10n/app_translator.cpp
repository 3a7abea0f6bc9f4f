/*
 * Puts one language in force for the whole application. It swaps the previous Qt catalogues, the
 * program's own texts and its table for those of the resolved language, then updates the layout
 * direction and the QML engine and signals the change. The destructor removes whatever is still
 * installed.
 */
#include "l10n/app_translator.h"

#include "l10n/app_localizations_delegate.h"
#include "l10n/languages.h"
#include "l10n/own_localizations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace {

// Qt's catalogues for the texts of its own controls (dialog buttons, context menus, ...). Debian
// ships them for some of the seven languages only; a missing one just leaves Qt's English.
const char *const qtCatalogues[] = {"qtbase", "qtdeclarative"};

} // namespace

AppTranslator::AppTranslator(QObject *parent)
    : QObject(parent)
{
}

AppTranslator::~AppTranslator()
{
    removeTranslators();
}

void AppTranslator::setEngine(QQmlEngine *engine)
{
    _engine = engine;
    // An engine attached after a load still receives the current language.
    if (_engine && _table)
        _engine->setUiLanguage(_table->languageCode());
}

void AppTranslator::load(const AppLocale &locale)
{
    load(locale, QLocale::system().uiLanguages());
}

void AppTranslator::load(const AppLocale &locale, const QStringList &preferredLanguages)
{
    const QString language = AppLocalizationsDelegate::resolve(locale, preferredLanguages);
    // Reloading the language already in force does nothing: there is no reinstall, no
    // retranslation and no signal.
    if (_table && _table->languageCode() == language)
        return;

    // Loaded before anything is removed, so a throw here leaves the current translators installed.
    AppLocalizations table = AppLocalizationsDelegate::load(AppLocale(language));
    removeTranslators();

    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : qtCatalogues) {
        auto translator = std::make_unique<QTranslator>();
        // Looks for files such as "qtbase_fa" in Qt's translations directory. A catalogue that
        // fails to load is discarded.
        if (translator->load(QStringLiteral("%1_%2").arg(QLatin1String(catalogue), language),
                             qtDirectory)) {
            QCoreApplication::installTranslator(translator.get());
            _qtTranslators.push_back(std::move(translator));
        }
    }
    _ownTexts = OwnLocalizations::translatorFor(language);
    if (_ownTexts)
        QCoreApplication::installTranslator(_ownTexts.get());
    // Installed last, so it is asked first.
    QCoreApplication::installTranslator(table._translator.get());
    // Kept so that removeTranslators can later reach the installed translator through it. The
    // shared pointer keeps the translator alive meanwhile.
    _table = std::move(table);

    // Only a GUI application has a layout direction to set.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Languages::directionOf(language));
    if (_engine) {
        // Qt.uiLanguage: what the views read where the table has no entry (month names).
        _engine->setUiLanguage(language);
        _engine->retranslate();
    }
    emit languageChanged();
}

QString AppTranslator::languageCode() const
{
    return _table ? _table->languageCode() : QString();
}

Qt::LayoutDirection AppTranslator::layoutDirection() const
{
    return Languages::directionOf(languageCode());
}

// Each translator is removed from the application before its owning pointer is released. The table
// stays until the next load replaces it.
void AppTranslator::removeTranslators()
{
    if (_table)
        QCoreApplication::removeTranslator(_table->_translator.get());
    for (const auto &translator : _qtTranslators)
        QCoreApplication::removeTranslator(translator.get());
    _qtTranslators.clear();
    if (_ownTexts)
        QCoreApplication::removeTranslator(_ownTexts.get());
    _ownTexts.reset();
}
