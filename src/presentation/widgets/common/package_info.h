#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the program knows about its own build: name, version text and build number. A QML value
// type (`Utils.packageInfo`).
class PackageInfo
{
    Q_GADGET
    QML_VALUE_TYPE(packageInfo)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString buildNumber MEMBER buildNumber)
    Q_PROPERTY(QString shortVersion READ shortVersion)

public:
    QString appName;
    QString version;
    QString buildNumber;

    // The version text up to its first "-" ("1.2.3-beta" gives "1.2.3"), or all of it.
    [[nodiscard]] QString shortVersion() const { return version.section(QLatin1Char('-'), 0, 0); }

    friend bool operator==(const PackageInfo &, const PackageInfo &) = default;
};
