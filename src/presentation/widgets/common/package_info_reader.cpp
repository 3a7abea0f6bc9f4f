/*
 * Fills the package information at once from the application name and the compiled-in version,
 * then signals and returns a finished future.
 */
#include "package_info_reader.h"

#include <QCoreApplication>

QFuture<bool> PackageInfoReader::initDeviceInfo()
{
    PackageInfo info;
    info.appName = QCoreApplication::applicationName();
    if (info.appName.isEmpty())
        info.appName = QStringLiteral("KELVO");
    info.version = QStringLiteral(KELVO_PROJECT_VERSION);
    // Everything after the first "+" of the version; without one it is empty.
    info.buildNumber = info.version.section(QLatin1Char('+'), 1);
    _packageInfo = info;
    emit packageInfoChanged();
    return QtFuture::makeReadyFuture(true);
}
