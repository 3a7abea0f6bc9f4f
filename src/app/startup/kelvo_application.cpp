#include "app/startup/kelvo_application.h"

#include "utils/uncaught_errors.h"

KelvoApplication::KelvoApplication(int &argc, char **argv) : QGuiApplication(argc, argv)
{
    setApplicationName(QStringLiteral("KELVO"));
    setOrganizationName(QStringLiteral("KELVO"));
    setApplicationVersion(QStringLiteral(KELVO_VERSION));
}

bool KelvoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        UncaughtErrors::report(std::current_exception());
        return false;
    }
}
