/*
 * Holds the live layout-metric table behind the QML AppDimens singleton. create() hands the engine
 * the instance start-up installed. The window overloads measure a window, either now or after its
 * next frame. The size overload rescales the table, records the device class and emits the single
 * signal every token property notifies on.
 */
#include "app_dimens_store.h"

#include "presentation/singleton/qml_instance.h"
#include "utils/log_categories.h"

#include <QJSEngine>
#include <QPointer>
#include <QWindow>

#include <memory>

AppDimensStore::AppDimensStore(QObject *parent)
    : QObject(parent)
{
}

AppDimensStore *AppDimensStore::create(QQmlEngine *, QJSEngine *)
{
    return QmlInstance<AppDimensStore>::forEngine();
}

void AppDimensStore::initAppDimen(QWindow *window)
{
    if (!window) {
        // With no window, the table and the device class stay unchanged and no signal is emitted.
        qCWarning(lcTheme) << "initAppDimen: no window to measure; the layout metrics stay as they are";
        return;
    }
    // QWindow's size is already in logical pixels (physical size / device pixel ratio).
    initAppDimen(QSizeF(window->size()));
}

void AppDimensStore::initAppDimenAfterNextFrame(QQuickWindow *window)
{
    if (!window) {
        qCWarning(lcTheme) << "initAppDimenAfterNextFrame: no window; the layout metrics stay as they are";
        return;
    }
    // frameSwapped comes from the render thread; the queued connection brings it back here.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this,
                          [this, connection, target = QPointer<QQuickWindow>(window)] {
                              // A later frame whose queued call was already posted finds the
                              // handle cleared and does nothing.
                              if (!*connection)
                                  return;
                              disconnect(*connection);
                              *connection = {};
                              // The QPointer skips the measurement when the window was destroyed
                              // before the queued call ran.
                              if (target)
                                  initAppDimen(target.data());
                          },
                          Qt::QueuedConnection);
}

void AppDimensStore::initAppDimen(QSizeF logicalSize)
{
    qCDebug(lcTheme).noquote() << QStringLiteral("Device Size ==========> Size(%1, %2)")
                              .arg(logicalSize.width())
                              .arg(logicalSize.height());
    _current = AppDimens::scaledFor(logicalSize.width());
    _deviceType = AppDimens::deviceTypeFor(logicalSize.width());
    emit changed();
}

QString AppDimensStore::currentDeviceTypeText() const
{
    return _deviceType ? deviceTypeText(*_deviceType) : QString();
}
