#include "theme_holder.h"

#include "app_dimens_store.h"
#include "app_themes.h"

#include "presentation/singleton/qml_instance.h"

#include <QJSEngine>

ThemeHolder::ThemeHolder(AppDimensStore *dimens, QObject *parent)
    : QObject(parent)
    , _dimens(dimens)
    , _current(AppThemes::build(false, QStringLiteral("en"), dimens->current()))
{
    // A theme is a value built from the metrics of its moment. The first one is built before the
    // window is measured, so its text styles would keep the unscaled sizes while every control is
    // scaled; build the installed theme again whenever the metrics change.
    connect(_dimens, &AppDimensStore::changed, this,
            &ThemeHolder::rebuildForScaledMetrics);
}

ThemeHolder *ThemeHolder::create(QQmlEngine *, QJSEngine *)
{
    return QmlInstance<ThemeHolder>::forEngine();
}

void ThemeHolder::setCurrent(const AppTheme &theme)
{
    if (theme == _current)
        return;
    _current = theme;
    emit currentChanged();
}

void ThemeHolder::apply(bool dark, const QString &languageCode)
{
    setCurrent(build(dark, languageCode));
}

AppTheme ThemeHolder::build(bool dark, const QString &languageCode) const
{
    return AppThemes::build(dark, languageCode, _dimens->current());
}

void ThemeHolder::rebuildForScaledMetrics()
{
    setCurrent(build(_current.dark, _current.languageCode));
}

QString ThemeHolder::latinFamily() const
{
    return AppThemes::latinFamily;
}

QString ThemeHolder::persianFamily() const
{
    return AppThemes::persianFamily;
}

QString ThemeHolder::iconFamily() const
{
    return AppThemes::iconFamily;
}
