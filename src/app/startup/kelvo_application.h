#pragma once

#include <QGuiApplication>

// The application object. An exception that escapes an event handler is written to the log as
// "Uncaught Platform Error" and the event loop goes on, instead of the program ending.
class KelvoApplication : public QGuiApplication
{
public:
    KelvoApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
