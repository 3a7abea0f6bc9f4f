#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class Navigator;

// The splash page's only job: after a short delay, replace the whole stack by the home page, so
// the splash can never be returned to.
class SplashPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the splash route's binding.")

public:
    SplashPageController(Navigator &navigator, std::chrono::milliseconds delay, QObject *parent = nullptr);

    // Starts the delay; runs once, when the controller is made.
    void onInit();

private:
    Navigator &_navigator;
    QTimer _delay;
};
