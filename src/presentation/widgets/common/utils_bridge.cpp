/*
 * Lets QML call the start-up Utils instance through a guarded pointer. Each call and property read
 * is forwarded only while that instance exists; otherwise the call is dropped or a default answer
 * is given.
 */
#include "utils_bridge.h"

#include "presentation/singleton/qml_instance.h"
#include "presentation/widgets/common/utils.h"

#include <QQmlEngine>

UtilsBridge::UtilsBridge(Utils *utils, QObject *parent)
    : QObject(parent)
    , _utils(utils)
{
    // With no Utils at construction, nothing is connected, so packageInfoChanged never fires for
    // this bridge.
    if (_utils)
        connect(_utils, &Utils::packageInfoChanged, this, &UtilsBridge::packageInfoChanged);
}

// The engine is the parent, so it deletes the bridge. The Utils pointer may be null, and every
// member below allows for that.
UtilsBridge *UtilsBridge::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    // One bridge per engine, owned by it; the services behind it belong to start-up.
    return new UtilsBridge(QmlInstance<Utils>::forEngine(), qmlEngine);
}

void UtilsBridge::showSnackBar(const QString &message)
{
    // This guard, and each like it below, turns the call into a no-op once Utils is gone, because
    // the QPointer has then cleared itself.
    if (_utils)
        _utils->showSnackBar(message);
}

void UtilsBridge::shareContent(const QString &text)
{
    if (_utils)
        _utils->shareContent(text);
}

void UtilsBridge::openUrl(const QString &address)
{
    if (_utils)
        _utils->openUrl(address);
}

void UtilsBridge::initDeviceInfo()
{
    if (_utils)
        _utils->initDeviceInfo();
}

bool UtilsBridge::hasPackageInfo() const
{
    // Without Utils this answers false rather than dereferencing a null pointer.
    return _utils && _utils->packageInfo().has_value();
}

PackageInfo UtilsBridge::packageInfo() const
{
    // Both a missing Utils and a missing value give the default PackageInfo.
    return _utils ? _utils->packageInfo().value_or(PackageInfo{}) : PackageInfo{};
}
