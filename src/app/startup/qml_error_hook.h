#pragma once

class QQmlEngine;

// Writes every warning and error the QML engine reports to the log (file and line as the
// stack), then prints it on the console as the engine would have.
namespace QmlErrorHook {
void install(QQmlEngine &engine);
}
