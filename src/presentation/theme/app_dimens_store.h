#pragma once

#include "app_dimens.h"

#include <QObject>
#include <QSizeF>
#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The current table of layout metrics, which every view reads as the QML singleton `AppDimens`
// (the instance that start-up owns). It holds the defaults until `initAppDimen` scales it for the window; every property
// notifies then, so a view bound to a token follows the scaling.
class AppDimensStore : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppDimens)
    QML_SINGLETON

    // moc expands the list, so QML sees one notifying property per token.
#define KELVO_TOKEN_PROPERTY(name, value) Q_PROPERTY(double name READ name NOTIFY changed)
    KELVO_LAYOUT_TOKENS(KELVO_TOKEN_PROPERTY)
#undef KELVO_TOKEN_PROPERTY

    // "DeviceType.<name>" of the most recent scaling, or empty before the first one.
    Q_PROPERTY(QString currentDeviceType READ currentDeviceTypeText NOTIFY changed)
    // The only class that changes a layout (the board's columns, the calculator's tab labels).
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)

public:
    // No default argument on purpose: QML would make its own default-constructed store instead
    // of asking create() for the one start-up owns.
    explicit AppDimensStore(QObject *parent);
    static AppDimensStore *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] const AppDimens &current() const { return _current; }
    [[nodiscard]] std::optional<DeviceType> currentDeviceType() const { return _deviceType; }

    // Scales the table for the window's logical size. Runs once after the root view's first
    // frame; resizing later keeps the table. Each run starts again from the defaults.
    Q_INVOKABLE void initAppDimen(QWindow *window);
    void initAppDimen(QSizeF logicalSize);
    // Runs initAppDimen(window) on this thread once the window has drawn its next frame.
    Q_INVOKABLE void initAppDimenAfterNextFrame(QQuickWindow *window);

#define KELVO_TOKEN_GETTER(name, value) [[nodiscard]] double name() const { return _current.name; }
    KELVO_LAYOUT_TOKENS(KELVO_TOKEN_GETTER)
#undef KELVO_TOKEN_GETTER

    [[nodiscard]] QString currentDeviceTypeText() const;
    [[nodiscard]] bool isTablet() const { return _deviceType == DeviceType::Tablet; }

signals:
    void changed();

private:
    AppDimens _current;
    std::optional<DeviceType> _deviceType;
};
