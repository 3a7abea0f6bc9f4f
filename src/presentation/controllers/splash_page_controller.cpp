/*
 * Starts a single-shot timer on onInit; its timeout clears the navigator's stack down to
 * /home_page, once, after the delay given at construction.
 */
#include "splash_page_controller.h"

#include "presentation/navigation/navigator.h"

SplashPageController::SplashPageController(Navigator &navigator, std::chrono::milliseconds delay, QObject *parent)
    : QObject(parent)
    , _navigator(navigator)
{
    _delay.setSingleShot(true);
    _delay.setInterval(delay);
    connect(&_delay, &QTimer::timeout, this, [this] { _navigator.offAll(QStringLiteral("/home_page")); });
}

void SplashPageController::onInit()
{
    _delay.start();
}
