/*
 * Holds which tab is selected and the app bar title, and emits a title change only when the text
 * differs.
 */
#include "home_page_controller.h"

HomePageController::HomePageController(QObject *parent) : QObject(parent) { }

void HomePageController::setAppBarTitle(const QString &title)
{
    if (title == _appBarTitle)
        return;
    _appBarTitle = title;
    emit appBarTitleChanged();
}

// Selecting the tab already shown still bumps the count and emits, so the page rebuilds its view.
void HomePageController::selectPage(int index)
{
    if (index < Calculator || index > Tools)
        return;
    _selectedIndex = index;
    ++_selectionCount;
    emit selectedIndexChanged();
}
