#include "utils_bridge.h"

#include "utils/utils.h"

UtilsBridge::UtilsBridge(QObject *parent)
    : QObject(parent)
{
}

void UtilsBridge::showSnackBar(const QString &message)
{
    Utils::showSnackBar(message);
}

void UtilsBridge::shareContent(const QString &text)
{
    Utils::shareContent(text);
}

void UtilsBridge::openUrl(const QString &address)
{
    Utils::openUrl(address);
}

void UtilsBridge::initDeviceInfo()
{
    Utils::initDeviceInfo();
    emit packageInfoChanged();
}

bool UtilsBridge::hasPackageInfo() const
{
    return Utils::packageInfo().has_value();
}

PackageInfo UtilsBridge::packageInfo() const
{
    return Utils::packageInfo().value_or(PackageInfo{});
}
