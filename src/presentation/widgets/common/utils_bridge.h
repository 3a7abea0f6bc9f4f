#pragma once

#include "utils/package_info.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// `Utils` for the views: notification, sharing, opening an address and the package information.
class UtilsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Utils)
    QML_SINGLETON

    Q_PROPERTY(bool hasPackageInfo READ hasPackageInfo NOTIFY packageInfoChanged)
    Q_PROPERTY(PackageInfo packageInfo READ packageInfo NOTIFY packageInfoChanged)

public:
    explicit UtilsBridge(QObject *parent = nullptr);

    Q_INVOKABLE void showSnackBar(const QString &message);
    Q_INVOKABLE void shareContent(const QString &text);
    Q_INVOKABLE void openUrl(const QString &address);
    Q_INVOKABLE void initDeviceInfo();

    [[nodiscard]] bool hasPackageInfo() const;
    [[nodiscard]] PackageInfo packageInfo() const;

signals:
    void packageInfoChanged();
};
