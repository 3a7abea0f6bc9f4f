/*
 * Defines the six categories declared in the header, each under its kelvo.* rule name.
 */
#include "utils/log_categories.h"

Q_LOGGING_CATEGORY(lcNetwork, "kelvo.network")
Q_LOGGING_CATEGORY(lcLog, "kelvo.log")
Q_LOGGING_CATEGORY(lcTheme, "kelvo.theme")
Q_LOGGING_CATEGORY(lcNavigation, "kelvo.navigation")
Q_LOGGING_CATEGORY(lcUi, "kelvo.ui")
Q_LOGGING_CATEGORY(lcStartup, "kelvo.startup")
