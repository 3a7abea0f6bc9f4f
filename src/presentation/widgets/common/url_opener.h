#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

#include <functional>

// Opens an address with the operating system, for the contact page, the letter banner's link and
// the share sheet's e-mail. Only web ("http", "https") and e-mail ("mailto") addresses leave the
// program: a server's letter chooses the link, and it must not start whatever program the system
// ties to some other scheme.
class UrlOpener
{
public:
    // Who opens accepted addresses: the desktop's default handler unless replaced.
    using Handler = std::function<bool(const QUrl &)>;

    UrlOpener();

    // Hands `address` to the handler, an e-mail address with its recipients, subject and body
    // only. Every other address, and one that cannot be parsed or
    // opened, is refused and logged; the future then holds false.
    QFuture<bool> open(const QString &address);
    [[nodiscard]] static bool isOpenable(const QUrl &url);

    // Null restores the desktop's handler.
    void setHandler(Handler handler);

private:
    Handler _handler;
};
