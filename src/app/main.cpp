#include "app/startup/app_startup.h"
#include "app/startup/kelvo_application.h"
#include "utils/log_categories.h"

#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    KelvoApplication app(argc, argv);
    // The console lines are the program's own texts; the category is for QT_LOGGING_RULES, not for
    // the reader. QT_MESSAGE_PATTERN still wins when set.
    qSetMessagePattern(QStringLiteral("%{message}"));

    const auto parsed = AppSettings::parse(app.arguments(), QProcessEnvironment::systemEnvironment());
    if (!parsed.settings) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.output.toLocal8Bit().constData());
        return parsed.exitCode;
    }

    AppStartup startup(*parsed.settings);
    QObject::connect(&startup, &AppStartup::failed, &app, [](const QString &reason) {
        qCCritical(lcStartup).noquote() << "KELVO could not start:" << reason;
        QCoreApplication::exit(1);
    });
    startup.start();
    return app.exec();
}
