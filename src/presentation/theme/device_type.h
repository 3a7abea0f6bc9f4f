#pragma once

#include <QString>

// Width class of the window, from narrow to wide; decided when the layout metrics are scaled.
enum class DeviceType { smallPhone, mediumPhone, largePhone, tablet, largeTablet };

// "DeviceType." followed by the value's name, e.g. "DeviceType.tablet".
[[nodiscard]] inline QString deviceTypeText(DeviceType type)
{
    switch (type) {
    case DeviceType::smallPhone: return QStringLiteral("DeviceType.smallPhone");
    case DeviceType::mediumPhone: return QStringLiteral("DeviceType.mediumPhone");
    case DeviceType::largePhone: return QStringLiteral("DeviceType.largePhone");
    case DeviceType::tablet: return QStringLiteral("DeviceType.tablet");
    case DeviceType::largeTablet: return QStringLiteral("DeviceType.largeTablet");
    }
    return {};
}
