#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The tools tab's controller. The tab holds no state; the controller exists so that the tab has
// the same lifecycle as every other page (it lives with the home page).
class ToolsPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home route's binding.")

public:
    using QObject::QObject;
};
