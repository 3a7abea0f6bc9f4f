#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace DeviceTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(DeviceType)

// Width class of the window, from narrow to wide; decided when the layout metrics are scaled.
enum class DeviceType { SmallPhone, MediumPhone, LargePhone, Tablet, LargeTablet };
Q_ENUM_NS(DeviceType)

} // namespace DeviceTypes

using DeviceTypes::DeviceType;

// "DeviceType." followed by the value's name as the metrics have always printed it, e.g.
// "DeviceType.tablet".
[[nodiscard]] inline QString deviceTypeText(DeviceType type)
{
    switch (type) {
    case DeviceType::SmallPhone: return QStringLiteral("DeviceType.smallPhone");
    case DeviceType::MediumPhone: return QStringLiteral("DeviceType.mediumPhone");
    case DeviceType::LargePhone: return QStringLiteral("DeviceType.largePhone");
    case DeviceType::Tablet: return QStringLiteral("DeviceType.tablet");
    case DeviceType::LargeTablet: return QStringLiteral("DeviceType.largeTablet");
    }
    return {};
}
