/*
 * Declares the engine-owned QML singleton that stands in front of the start-up Utils. It is
 * registered under the QML name Utils and exposes the same two package properties with one notify
 * signal.
 */
#pragma once

#include "presentation/widgets/common/package_info.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Utils;
class QJSEngine;
class QQmlEngine;

// `Utils` for the views: notification, sharing, opening an address and the package information,
// all through the instance that start-up owns.
class UtilsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Utils)
    QML_SINGLETON

    Q_PROPERTY(bool hasPackageInfo READ hasPackageInfo NOTIFY packageInfoChanged)
    Q_PROPERTY(PackageInfo packageInfo READ packageInfo NOTIFY packageInfoChanged)

public:
    // `utils` may be null; `parent` owns the bridge.
    explicit UtilsBridge(Utils *utils, QObject *parent = nullptr);
    static UtilsBridge *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // These four calls do nothing while no live Utils is held.
    Q_INVOKABLE void showSnackBar(const QString &message);
    Q_INVOKABLE void shareContent(const QString &text);
    Q_INVOKABLE void openUrl(const QString &address);
    Q_INVOKABLE void initDeviceInfo();

    [[nodiscard]] bool hasPackageInfo() const;
    [[nodiscard]] PackageInfo packageInfo() const;

signals:
    void packageInfoChanged();

private:
    // Becomes null by itself when the Utils object is destroyed, which is what the null checks in
    // the source rely on.
    QPointer<Utils> _utils;
};
