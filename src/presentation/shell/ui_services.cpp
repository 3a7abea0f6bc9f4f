/*
 * Points each QML singleton's instance slot at this set's member when built, and clears the slots
 * in reverse order when destroyed, so create() finds no instance once the set is gone.
 */
#include "ui_services.h"

#include "presentation/singleton/qml_instance.h"

UiServices::UiServices()
{
    QmlInstance<AppDimensStore>::install(&_dimens);
    QmlInstance<ThemeHolder>::install(&_theme);
    QmlInstance<SnackBarService>::install(&_snackBar);
    QmlInstance<SheetShareService>::install(&_shareSheet);
    QmlInstance<Utils>::install(&_utils);
}

UiServices::~UiServices()
{
    QmlInstance<Utils>::install(nullptr);
    QmlInstance<SheetShareService>::install(nullptr);
    QmlInstance<SnackBarService>::install(nullptr);
    QmlInstance<ThemeHolder>::install(nullptr);
    QmlInstance<AppDimensStore>::install(nullptr);
}
