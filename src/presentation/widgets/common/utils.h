#pragma once

#include "package_info.h"
#include "utils/notifier.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ShareService;
class SnackBarService;

// The services that pages reach through `Utils`: the transient notification, sharing a text,
// opening an address and the program's package information. Start-up owns the one instance of
// the program; everything runs on the UI thread.
class Utils : public QObject, public Notifier
{
    Q_OBJECT
public:
    explicit Utils(QObject *parent = nullptr);
    ~Utils() override;

    // Shows a notification with `message` at the top of the window, unless one is showing.
    void showSnackBar(const QString &message) override;
    [[nodiscard]] SnackBarService *snackBarService() const { return _snackBar.get(); }

    // Offers `text` through the share service. Never fails: a failure is written to the console
    // as "❌ Share failed: <reason>" and the future still completes.
    QFuture<void> shareContent(const QString &text);
    [[nodiscard]] ShareService *shareService() const { return _share.get(); }
    // Replaces the share service (e.g. by a platform share picker); null restores the sheet.
    void setShareService(std::unique_ptr<ShareService> service);

    // Hands a web ("http", "https") or e-mail ("mailto") address to the operating system; an
    // e-mail address goes with its recipients, subject and body only. Every other address, and
    // one that cannot be parsed or opened, is refused and logged; the future then holds false.
    QFuture<bool> openUrl(const QString &address);
    [[nodiscard]] static bool isOpenableUrl(const QUrl &url);
    // Who opens accepted addresses; the desktop's default handler unless replaced.
    using UrlHandler = std::function<bool(const QUrl &)>;
    void setUrlHandler(UrlHandler handler);

    // Reads the program's package information into packageInfo(); completes with true.
    QFuture<bool> initDeviceInfo();
    // Empty until initDeviceInfo() has run.
    [[nodiscard]] std::optional<PackageInfo> packageInfo() const { return _packageInfo; }

signals:
    void packageInfoChanged();

private:
    std::unique_ptr<SnackBarService> _snackBar;
    std::unique_ptr<ShareService> _share;
    UrlHandler _urlHandler;
    std::optional<PackageInfo> _packageInfo;
};
