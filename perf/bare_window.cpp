// The cheapest Qt Quick program that shows a 1024 x 700 window: the floor under KELVO's own
// start-up time, measured with the same milestone.
#include "utils/startup_trace.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1024; height: 700; visible: true }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bool seen = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&seen] {
        if (!seen) {
            seen = true;
            StartupTrace::milestone(QStringLiteral("first-frame"));
        }
    }, Qt::QueuedConnection);
    return app.exec();
}
