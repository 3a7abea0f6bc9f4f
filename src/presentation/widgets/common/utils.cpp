/*
 * Forwards the views' requests to the share service, the address opener and the package reader,
 * all held by reference. Its two QML properties read the package reader and are refreshed by that
 * reader's own change signal.
 */
#include "utils.h"

#include "package_info_reader.h"
#include "presentation/singleton/qml_instance.h"
#include "share_service.h"
#include "url_opener.h"
#include "utils/log_categories.h"

Utils::Utils(ShareService &share, UrlOpener &urls, PackageInfoReader &package, QObject *parent)
    : QObject(parent)
    , _share(share)
    , _urls(urls)
    , _package(package)
{
    // Both QML properties share this one notify signal, so a single change from the reader makes
    // QML re-read both.
    connect(&_package, &PackageInfoReader::packageInfoChanged, this, &Utils::packageInfoChanged);
}

Utils *Utils::create(QQmlEngine *, QJSEngine *)
{
    return QmlInstance<Utils>::forEngine();
}

void Utils::shareContent(const QString &text)
{
    // An empty error text means the share went through. Only a non-empty one is logged, and the
    // caller is never told either way.
    _share.share(text).then([](const QString &error) {
        if (!error.isEmpty())
            qCDebug(lcUi).noquote() << QStringLiteral("❌ Share failed: ") + error;
    });
}

void Utils::openUrl(const QString &address)
{
    // The answered future is dropped, so QML learns nothing of a refusal; UrlOpener does the
    // logging.
    _urls.open(address);
}

bool Utils::hasPackageInfo() const
{
    return _package.packageInfo().has_value();
}

PackageInfo Utils::packageInfo() const
{
    // Before the reader has anything, QML gets a default PackageInfo. hasPackageInfo is what tells
    // that case apart from a real one.
    return _package.packageInfo().value_or(PackageInfo{});
}
