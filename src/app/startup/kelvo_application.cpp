#include "app/startup/kelvo_application.h"

#include "utils/uncaught_errors.h"

#include <QQuickStyle>

KelvoApplication::KelvoApplication(int &argc, char **argv) : QGuiApplication(argc, argv)
{
    setApplicationName(QStringLiteral("KELVO"));
    setOrganizationName(QStringLiteral("KELVO"));
    setApplicationVersion(QStringLiteral(KELVO_VERSION));
    // One style on every platform: the native macOS style refuses the customisation the
    // controls need. It must be chosen before any QML is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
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
