#include "utils.h"

#include "sheet_share_service.h"
#include "snack_bar_service.h"
#include "utils/log_categories.h"
#include "utils/log_service.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrlQuery>

namespace {

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void refuseUrl(const QString &reason)
{
    qCWarning(lcUi).noquote() << "openUrl:" << reason;
    LogService::logError(QStringLiteral("Could not open an address"), reason);
}

// A mail address keeps its recipients, subject and body. Some mail clients honour more of what a
// "mailto:" address may ask for ("attach=/etc/passwd", extra recipients in "cc" and "bcc"), and
// a letter from the server must not attach the user's files to a message.
QUrl withOnlySubjectAndBody(const QUrl &url)
{
    QUrlQuery kept;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyEncoded)) {
        const QString name = QUrl::fromPercentEncoding(key.toUtf8()).toLower();
        if ((name == u"subject" || name == u"body") && !kept.hasQueryItem(name))
            kept.addQueryItem(name, value);
    }
    QUrl result = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!kept.isEmpty())
        result.setQuery(kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return result;
}

} // namespace

Utils::Utils(QObject *parent)
    : QObject(parent)
    , _snackBar(std::make_unique<SnackBarService>(nullptr))
    , _urlHandler(openWithDesktop)
{
    setShareService(nullptr);
}

Utils::~Utils() = default;

void Utils::showSnackBar(const QString &message)
{
    _snackBar->show(message);
}

QFuture<void> Utils::shareContent(const QString &text)
{
    return _share->share(text).then([](const QString &error) {
        if (!error.isEmpty())
            qCDebug(lcUi).noquote() << QStringLiteral("❌ Share failed: ") + error;
    });
}

void Utils::setShareService(std::unique_ptr<ShareService> service)
{
    if (service) {
        _share = std::move(service);
        return;
    }
    // The sheet e-mails through the same guarded opener as every other address.
    _share = std::make_unique<SheetShareService>([this](const QString &address) { openUrl(address); });
}

bool Utils::isOpenableUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return true;
    // A web address needs somewhere to go.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QFuture<bool> Utils::openUrl(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) {
        refuseUrl(QStringLiteral("the address cannot be parsed"));
        return QtFuture::makeReadyFuture(false);
    }
    if (!isOpenableUrl(url)) {
        // Only the scheme is logged: the rest of an address may carry personal data.
        refuseUrl(QStringLiteral("refused an address with the scheme \"%1\"").arg(url.scheme()));
        return QtFuture::makeReadyFuture(false);
    }
    const QUrl opened = url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0 ? withOnlySubjectAndBody(url) : url;
    if (!_urlHandler(opened)) {
        refuseUrl(QStringLiteral("the system could not open a \"%1\" address").arg(url.scheme()));
        return QtFuture::makeReadyFuture(false);
    }
    return QtFuture::makeReadyFuture(true);
}

void Utils::setUrlHandler(UrlHandler handler)
{
    _urlHandler = handler ? std::move(handler) : UrlHandler(openWithDesktop);
}

QFuture<bool> Utils::initDeviceInfo()
{
    PackageInfo info;
    info.appName = QCoreApplication::applicationName();
    if (info.appName.isEmpty())
        info.appName = QStringLiteral("KELVO");
    info.version = QStringLiteral(KELVO_PROJECT_VERSION);
    info.buildNumber = info.version.section(QLatin1Char('+'), 1);
    _packageInfo = info;
    emit packageInfoChanged();
    return QtFuture::makeReadyFuture(true);
}
