#pragma once

#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QTranslator;

// Puts one string table in force for the whole application: installs its translator together
// with Qt's own translations of the standard controls, sets the layout direction, and makes the
// QML engine re-evaluate every qsTrId binding, so a language switch needs no restart.
class AppTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY languageChanged)

public:
    explicit AppTranslator(QObject *parent = nullptr);
    ~AppTranslator() override;

    // The engine whose bindings are re-translated on every change; not owned.
    void setEngine(QQmlEngine *engine);

    // Shows the table that AppLocalizationsDelegate::resolve picks for locale, matching an absent
    // locale against the system's preferred languages.
    void load(const AppLocale &locale);
    void load(const AppLocale &locale, const QStringList &preferredLanguages);

    // The language of the table in force; empty before the first load.
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] Qt::LayoutDirection layoutDirection() const;

signals:
    void languageChanged();

private:
    void removeTranslators();

    std::optional<AppLocalizations> _table;
    std::vector<std::unique_ptr<QTranslator>> _qtTranslators;
    std::unique_ptr<QTranslator> _ownTexts;
    QPointer<QQmlEngine> _engine;
};
