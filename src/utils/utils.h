#pragma once

#include "package_info.h"

#include <QFuture>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ShareService;
class SnackBarService;

// Process-wide services that pages call directly: the transient notification, sharing a text,
// opening an address and the program's package information. Everything runs on the UI thread.
class Utils
{
public:
    Utils() = delete;

    // Shows a notification with `message` at the top of the window, unless one is showing.
    static void showSnackBar(const QString &message);
    [[nodiscard]] static SnackBarService *snackBarService();

    // Offers `text` through the share service. Never fails: a failure is written to the console
    // as "❌ Share failed: <reason>" and the future still completes.
    static QFuture<void> shareContent(const QString &text);
    [[nodiscard]] static ShareService *shareService();
    // Replaces the share service (e.g. by a platform share picker); null restores the sheet.
    static void setShareService(std::unique_ptr<ShareService> service);

    // Hands a web ("http", "https") or e-mail ("mailto") address to the operating system. Every
    // other address, and one that cannot be parsed or opened, is refused and logged; the future
    // then holds false.
    static QFuture<bool> openUrl(const QString &address);
    [[nodiscard]] static bool isOpenableUrl(const QUrl &url);
    // Who opens accepted addresses; the desktop's default handler unless replaced.
    using UrlHandler = std::function<bool(const QUrl &)>;
    static void setUrlHandler(UrlHandler handler);

    // Reads the program's package information into packageInfo(); completes with true.
    static QFuture<bool> initDeviceInfo();
    // Empty until initDeviceInfo() has run.
    [[nodiscard]] static std::optional<PackageInfo> packageInfo();
};
