#include "url_opener.h"

#include "utils/log_categories.h"
#include "utils/log_service.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void refuse(const QString &reason)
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

UrlOpener::UrlOpener() : _handler(openWithDesktop) { }

bool UrlOpener::isOpenable(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return true;
    // A web address needs somewhere to go.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QFuture<bool> UrlOpener::open(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) {
        refuse(QStringLiteral("the address cannot be parsed"));
        return QtFuture::makeReadyFuture(false);
    }
    if (!isOpenable(url)) {
        // Only the scheme is logged: the rest of an address may carry personal data.
        refuse(QStringLiteral("refused an address with the scheme \"%1\"").arg(url.scheme()));
        return QtFuture::makeReadyFuture(false);
    }
    const QUrl opened = url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0 ? withOnlySubjectAndBody(url) : url;
    if (!_handler(opened)) {
        refuse(QStringLiteral("the system could not open a \"%1\" address").arg(url.scheme()));
        return QtFuture::makeReadyFuture(false);
    }
    return QtFuture::makeReadyFuture(true);
}

void UrlOpener::setHandler(Handler handler)
{
    _handler = handler ? std::move(handler) : Handler(openWithDesktop);
}
