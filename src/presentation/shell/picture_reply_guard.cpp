/*
 * Inspects a network picture reply as its bytes arrive, and aborts or drains it when its format,
 * declared dimensions or byte count is out of bounds. The constructor hooks the reply's header,
 * data and finish signals. check() peeks at the buffered bytes without consuming them and asks
 * verdict() for a decision. It then marks the reply accepted, waits for more bytes, or calls
 * refuse(); once accepted, only the byte limit is still enforced.
 */
#include "picture_reply_guard.h"

#include "utils/log_categories.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>

namespace {

// Raster formats whose readers read nothing but the body. Any other (SVG above all) is refused.
bool isPlainRaster(const QByteArray &format)
{
    static const QByteArrayList formats{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    // Matching ignores case, so "PNG" counts as "png".
    return formats.contains(format.toLower());
}

} // namespace

void PictureReplyGuard::watch(QNetworkReply *reply)
{
    new PictureReplyGuard(reply);
}

PictureReplyGuard::PictureReplyGuard(QNetworkReply *reply)
    : QObject(reply), _reply(reply)
{
    // Connected before the engine connects to the same reply, so each check runs first.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        bool known = false;
        // A missing or unparsable Content-Length leaves known false; the body limit is then
        // enforced only by check().
        const qint64 length = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxPictureBytes)
            refuse(QStringLiteral("it is larger than %1 bytes").arg(maxPictureBytes));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] { check(false); });
    connect(reply, &QNetworkReply::finished, this, [this] { check(true); });
}

std::optional<QString> PictureReplyGuard::verdict(const QByteArray &head, bool complete)
{
    QByteArray bytes = head;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // While the reply is still arriving and fewer than maxHeaderBytes have come, an unreadable
    // format or size means wait: e.g. 10 KB of an unfinished download with no readable size
    // returns nothing.
    const bool mayGrow = !complete && head.size() < maxHeaderBytes;
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return mayGrow ? std::nullopt : std::optional(QStringLiteral("it is not a picture"));
    if (!isPlainRaster(format))
        return QStringLiteral("pictures in the format \"%1\" are not shown from the network")
            .arg(QString::fromLatin1(format));
    const QSize size = reader.size();
    if (!size.isValid())
        return mayGrow ? std::nullopt : std::optional(QStringLiteral("its size cannot be read"));
    if (size.width() > maxPictureSide || size.height() > maxPictureSide)
        return QStringLiteral("its size %1 x %2 exceeds %3 on a side")
            .arg(size.width())
            .arg(size.height())
            .arg(maxPictureSide);
    // The empty text is the acceptance that check() turns into _accepted.
    return QString();
}

void PictureReplyGuard::check(bool finished)
{
    // A failed reply is left to the engine's own error handling.
    if (_refused || (finished && _reply->error() != QNetworkReply::NoError))
        return;
    const qint64 available = _reply->bytesAvailable();
    if (available > maxPictureBytes) {
        refuse(QStringLiteral("it is larger than %1 bytes").arg(maxPictureBytes));
        return;
    }
    if (_accepted)
        return;
    const std::optional<QString> reason
        = verdict(_reply->peek(finished ? available : qMin(available, maxHeaderBytes)), finished);
    if (!reason)
        return;
    if (reason->isEmpty())
        _accepted = true;
    else
        refuse(*reason);
}

void PictureReplyGuard::refuse(const QString &reason)
{
    if (_refused)
        return;
    _refused = true;
    qCWarning(lcUi).noquote() << "Picture refused:" << reason << "-"
                              << _reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (!_reply->isFinished()) {
        _reply->abort();
        return;
    }
    // Complete already: the engine reads the body after this, and finds nothing to decode.
    _reply->readAll();
}
