#pragma once

#include "utils/package_info.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The package information as a QML value type.
struct PackageInfoForeign
{
    Q_GADGET
    QML_FOREIGN(PackageInfo)
    QML_VALUE_TYPE(packageInfo)
};
