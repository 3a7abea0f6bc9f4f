#pragma once

#include "package_info.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PackageInfoReader;
class QJSEngine;
class QQmlEngine;
class ShareService;
class UrlOpener;

// `Utils` for the views: sharing a report, opening an address and the package information. It
// forwards what the views call to the services that start-up owns beside it (UiServices) and owns
// none of them; controllers report through their Notifier, the snack bar service, not through here.
class Utils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool hasPackageInfo READ hasPackageInfo NOTIFY packageInfoChanged)
    Q_PROPERTY(PackageInfo packageInfo READ packageInfo NOTIFY packageInfoChanged)

public:
    // All three outlive this object.
    Utils(ShareService &share, UrlOpener &urls, PackageInfoReader &package, QObject *parent = nullptr);
    // The QML singleton: the instance start-up installed, kept in C++ ownership.
    static Utils *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Offers `text` through the share service. Never fails: a failure is written to the console
    // as "❌ Share failed: <reason>".
    Q_INVOKABLE void shareContent(const QString &text);
    // Opens a web or e-mail address; anything else is refused and logged (UrlOpener).
    Q_INVOKABLE void openUrl(const QString &address);

    [[nodiscard]] bool hasPackageInfo() const;
    [[nodiscard]] PackageInfo packageInfo() const;

signals:
    void packageInfoChanged();

private:
    ShareService &_share;
    UrlOpener &_urls;
    PackageInfoReader &_package;
};
