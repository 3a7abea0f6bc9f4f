#pragma once

#include "package_info.h"

#include <QFuture>
#include <QObject>

#include <optional>

// The program's package information (name, version, build number), read once at start-up in the
// background; the drawer's footer shows the version.
class PackageInfoReader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Reads the package information into packageInfo(); completes with true.
    QFuture<bool> initDeviceInfo();
    // Empty until initDeviceInfo() has run.
    [[nodiscard]] std::optional<PackageInfo> packageInfo() const { return _packageInfo; }

signals:
    void packageInfoChanged();

private:
    std::optional<PackageInfo> _packageInfo;
};
