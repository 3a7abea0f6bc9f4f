#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The home page's state: which of its three tabs is shown and the app bar's title. The tab views
// themselves are made by the page; selecting a tab gives it a fresh view built from the same
// controllers.
class HomePageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home route's binding.")

    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString appBarTitle READ appBarTitle NOTIFY appBarTitleChanged)
    // Grows each time a tab is selected, so the page can build the tab's view afresh even when
    // the same tab is selected again.
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectedIndexChanged)

public:
    // The tabs, in the bottom bar's order.
    enum BottomNavigationType { Calculator, CurrencyBoard, Tools };
    Q_ENUM(BottomNavigationType)

    explicit HomePageController(QObject *parent = nullptr);

    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    [[nodiscard]] QString appBarTitle() const { return _appBarTitle; }
    [[nodiscard]] int selectionCount() const { return _selectionCount; }

    Q_INVOKABLE void setAppBarTitle(const QString &title);
    // Shows tab `index` (0 to 2) with a fresh view; any other index changes nothing.
    Q_INVOKABLE void selectPage(int index);

signals:
    void selectedIndexChanged();
    void appBarTitleChanged();

private:
    int _selectedIndex = CurrencyBoard;
    int _selectionCount = 0;
    QString _appBarTitle;
};
