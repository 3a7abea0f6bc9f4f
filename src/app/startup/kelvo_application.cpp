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
    // Qt Quick packs small pictures (the board's flags) into one shared texture, 1024 x 1024 by
    // default: 4 MB of video memory, or of the process's own where the renderer is software
    // (a remote desktop), however few pictures it holds. The board's fifty flags fill under a third
    // of 512 x 512; a picture that does not fit gets a texture of its own. Read when the first
    // window's renderer starts, so set here; a value given by the user wins.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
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
