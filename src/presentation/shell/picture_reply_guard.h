#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QNetworkReply;

// Looks at a network picture before the QML engine decodes it, and refuses one that is not a
// plain raster picture of a sane size:
// - a format the program does not take from the network: an SVG may name local files, even a
//   named pipe, and other hosts, and its renderer reads them on the engine's only
//   picture-loading thread;
// - one whose declared width or height exceeds maxPictureSide: the engine checks only the
//   decoded size against its allocation limit, not the size it scales to;
// - a body larger than maxPictureBytes.
// A refused reply ends with an error (or, when it is complete already, gives the engine no bytes
// to decode), and the view shows its error state. Only the header is read, never the picture.
class PictureReplyGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxPictureSide = 4096;
    // Far beyond a currency's icon or a letter's banner, which are tens of kilobytes.
    static constexpr qint64 maxPictureBytes = 8 * 1024 * 1024;
    // How far into the body a header is looked for: past a JPEG's metadata segments.
    static constexpr qint64 maxHeaderBytes = 256 * 1024;

    // Watches `reply` from now on; the guard lives as long as the reply.
    static void watch(QNetworkReply *reply);

    // Why a body whose first bytes are `head` is refused; the empty text when it may be decoded;
    // nothing when more bytes are needed to tell (`complete`: `head` is the whole body).
    [[nodiscard]] static std::optional<QString> verdict(const QByteArray &head, bool complete);

private:
    explicit PictureReplyGuard(QNetworkReply *reply);
    void check(bool finished);
    void refuse(const QString &reason);

    QNetworkReply *_reply;
    bool _accepted = false;
    bool _refused = false;
};
