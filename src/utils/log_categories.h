#pragma once

#include <QLoggingCategory>

// The program's console output, one category per concern, so that QT_LOGGING_RULES can quiet
// one of them (e.g. "kelvo.network.info=false" hides the request lines) without touching the rest.
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)    // kelvo.network: one line per request
Q_DECLARE_LOGGING_CATEGORY(lcLog)        // kelvo.log: the file log's own trouble
Q_DECLARE_LOGGING_CATEGORY(lcTheme)      // kelvo.theme: fonts and layout metrics
Q_DECLARE_LOGGING_CATEGORY(lcNavigation) // kelvo.navigation: routes
Q_DECLARE_LOGGING_CATEGORY(lcUi)         // kelvo.ui: views, controllers and the desktop services
Q_DECLARE_LOGGING_CATEGORY(lcStartup)    // kelvo.startup: settings and start-up failures
