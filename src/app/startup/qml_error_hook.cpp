/*
 * Sends the QML engine's warnings to the log service. install turns off the engine's own console
 * output, then logs each reported error with a url:line:column location and afterwards prints its
 * full text to the console.
 */
#include "app/startup/qml_error_hook.h"

#include "utils/log_categories.h"
#include "utils/log_service.h"

#include <QQmlEngine>
#include <QQmlError>

namespace QmlErrorHook {

void install(QQmlEngine &engine)
{
    // Without this, each warning would reach the console twice: once from the engine and once from
    // the continuation below.
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors) {
            const QString where = QStringLiteral("%1:%2:%3")
                                      .arg(error.url().toString())
                                      .arg(error.line())
                                      .arg(error.column());
            const QString text = error.toString();
            // The console copy follows the log entry, so the file never misses what was shown.
            LogService::logError(QStringLiteral("Qt Quick UI error"), error.description(), where)
                .then([text] { qCWarning(lcUi).noquote() << text; });
        }
    });
}

} // namespace QmlErrorHook
