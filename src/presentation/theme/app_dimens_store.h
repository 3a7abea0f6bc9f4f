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

    Q_PROPERTY(double space3xs READ space3xs NOTIFY changed)
    Q_PROPERTY(double space2xs READ space2xs NOTIFY changed)
    Q_PROPERTY(double spaceXs READ spaceXs NOTIFY changed)
    Q_PROPERTY(double spaceS READ spaceS NOTIFY changed)
    Q_PROPERTY(double spaceM READ spaceM NOTIFY changed)
    Q_PROPERTY(double spaceL READ spaceL NOTIFY changed)
    Q_PROPERTY(double spaceXl READ spaceXl NOTIFY changed)
    Q_PROPERTY(double space2xl READ space2xl NOTIFY changed)
    Q_PROPERTY(double space3xl READ space3xl NOTIFY changed)
    Q_PROPERTY(double space4xl READ space4xl NOTIFY changed)
    Q_PROPERTY(double space5xl READ space5xl NOTIFY changed)
    Q_PROPERTY(double space6xl READ space6xl NOTIFY changed)
    Q_PROPERTY(double fontXs READ fontXs NOTIFY changed)
    Q_PROPERTY(double fontS READ fontS NOTIFY changed)
    Q_PROPERTY(double fontM READ fontM NOTIFY changed)
    Q_PROPERTY(double fontL READ fontL NOTIFY changed)
    Q_PROPERTY(double fontXl READ fontXl NOTIFY changed)
    Q_PROPERTY(double font2xl READ font2xl NOTIFY changed)
    Q_PROPERTY(double font3xl READ font3xl NOTIFY changed)
    Q_PROPERTY(double font4xl READ font4xl NOTIFY changed)
    Q_PROPERTY(double font5xl READ font5xl NOTIFY changed)
    Q_PROPERTY(double font6xl READ font6xl NOTIFY changed)
    Q_PROPERTY(double font7xl READ font7xl NOTIFY changed)
    Q_PROPERTY(double iconS READ iconS NOTIFY changed)
    Q_PROPERTY(double iconM READ iconM NOTIFY changed)
    Q_PROPERTY(double iconL READ iconL NOTIFY changed)
    Q_PROPERTY(double controlHeight READ controlHeight NOTIFY changed)
    Q_PROPERTY(double progressStroke READ progressStroke NOTIFY changed)
    Q_PROPERTY(double borderThin READ borderThin NOTIFY changed)
    Q_PROPERTY(double shadowOffset READ shadowOffset NOTIFY changed)
    Q_PROPERTY(double placeholderBarWidth READ placeholderBarWidth NOTIFY changed)
    Q_PROPERTY(double binPlaceholderHeight READ binPlaceholderHeight NOTIFY changed)
    Q_PROPERTY(double ibanPlaceholderHeight READ ibanPlaceholderHeight NOTIFY changed)
    Q_PROPERTY(double vatPlaceholderHeight READ vatPlaceholderHeight NOTIFY changed)
    Q_PROPERTY(double swiftPlaceholderHeight READ swiftPlaceholderHeight NOTIFY changed)
    Q_PROPERTY(double letterBannerHeight READ letterBannerHeight NOTIFY changed)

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


#define KELVO_DIMEN_GETTER(name) [[nodiscard]] double name() const { return _current.name; }
    KELVO_DIMEN_GETTER(space3xs) KELVO_DIMEN_GETTER(space2xs) KELVO_DIMEN_GETTER(spaceXs)
    KELVO_DIMEN_GETTER(spaceS) KELVO_DIMEN_GETTER(spaceM) KELVO_DIMEN_GETTER(spaceL)
    KELVO_DIMEN_GETTER(spaceXl) KELVO_DIMEN_GETTER(space2xl) KELVO_DIMEN_GETTER(space3xl)
    KELVO_DIMEN_GETTER(space4xl) KELVO_DIMEN_GETTER(space5xl) KELVO_DIMEN_GETTER(space6xl)
    KELVO_DIMEN_GETTER(fontXs) KELVO_DIMEN_GETTER(fontS) KELVO_DIMEN_GETTER(fontM)
    KELVO_DIMEN_GETTER(fontL) KELVO_DIMEN_GETTER(fontXl) KELVO_DIMEN_GETTER(font2xl)
    KELVO_DIMEN_GETTER(font3xl) KELVO_DIMEN_GETTER(font4xl) KELVO_DIMEN_GETTER(font5xl)
    KELVO_DIMEN_GETTER(font6xl) KELVO_DIMEN_GETTER(font7xl)
    KELVO_DIMEN_GETTER(iconS) KELVO_DIMEN_GETTER(iconM) KELVO_DIMEN_GETTER(iconL)
    KELVO_DIMEN_GETTER(controlHeight) KELVO_DIMEN_GETTER(progressStroke)
    KELVO_DIMEN_GETTER(borderThin) KELVO_DIMEN_GETTER(shadowOffset)
    KELVO_DIMEN_GETTER(placeholderBarWidth) KELVO_DIMEN_GETTER(binPlaceholderHeight)
    KELVO_DIMEN_GETTER(ibanPlaceholderHeight) KELVO_DIMEN_GETTER(vatPlaceholderHeight)
    KELVO_DIMEN_GETTER(swiftPlaceholderHeight) KELVO_DIMEN_GETTER(letterBannerHeight)
#undef KELVO_DIMEN_GETTER

    [[nodiscard]] QString currentDeviceTypeText() const;
    [[nodiscard]] bool isTablet() const { return _deviceType == DeviceType::Tablet; }

signals:
    void changed();

private:
    AppDimens _current;
    std::optional<DeviceType> _deviceType;
};
