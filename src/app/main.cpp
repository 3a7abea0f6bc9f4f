#include "app/startup/app_startup.h"
#include "app/startup/kelvo_application.h"

#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    KelvoApplication app(argc, argv);

    const auto parsed = AppSettings::parse(app.arguments(), QProcessEnvironment::systemEnvironment());
    if (!parsed.settings) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.output.toLocal8Bit().constData());
        return parsed.exitCode;
    }

    AppStartup startup(*parsed.settings);
    QObject::connect(&startup, &AppStartup::failed, &app, [](const QString &reason) {
        std::fprintf(stderr, "KELVO could not start: %s\n", reason.toLocal8Bit().constData());
        QCoreApplication::exit(1);
    });
    startup.start();
    return app.exec();
}
