#pragma once

#include "app_theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppDimensStore;
class QJSEngine;
class QQmlEngine;

// The one builder of the program's theme, which every view reads as the QML singleton `Theme`.
// It builds the theme from the brightness, the language and the layout metrics, and builds it
// again whenever one of them changes; every binding to it follows at once, so switching the theme
// recolours all pages together. The application controller feeds it brightness and language.
class ThemeHolder : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(AppTheme current READ current NOTIFY currentChanged)
    // Shortcuts into `current`, for shorter bindings.
    Q_PROPERTY(bool dark READ dark NOTIFY currentChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY currentChanged)
    Q_PROPERTY(AppPalette palette READ palette NOTIFY currentChanged)
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme NOTIFY currentChanged)
    Q_PROPERTY(TextTheme textTheme READ textTheme NOTIFY currentChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY currentChanged)
    // Families forced regardless of the language: text entry and numbers, and the icon font.
    Q_PROPERTY(QString latinFamily READ latinFamily CONSTANT)
    Q_PROPERTY(QString persianFamily READ persianFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

public:
    // `dimens` must outlive the holder.
    explicit ThemeHolder(AppDimensStore *dimens, QObject *parent = nullptr);
    static ThemeHolder *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] AppTheme current() const { return _current; }

    // Builds and installs the theme for a brightness and a language code.
    Q_INVOKABLE void apply(bool dark, const QString &languageCode);
    // A theme built from the current layout metrics, without installing it.
    Q_INVOKABLE AppTheme build(bool dark, const QString &languageCode) const;

    [[nodiscard]] bool dark() const { return _current.dark; }
    [[nodiscard]] QString fontFamily() const { return _current.fontFamily; }
    [[nodiscard]] AppPalette palette() const { return _current.palette; }
    [[nodiscard]] ColorScheme colorScheme() const { return _current.colorScheme; }
    [[nodiscard]] TextTheme textTheme() const { return _current.textTheme; }
    [[nodiscard]] QColor textColor() const { return _current.textColor; }
    [[nodiscard]] QString latinFamily() const;
    [[nodiscard]] QString persianFamily() const;
    [[nodiscard]] QString iconFamily() const;

signals:
    void currentChanged();

private:
    void setCurrent(const AppTheme &theme);
    void rebuildForScaledMetrics();

    AppDimensStore *_dimens;
    AppTheme _current;
};
