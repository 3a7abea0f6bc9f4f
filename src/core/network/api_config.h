#pragma once

#include <QString>
#include <QUrl>

// Where the Finance API is and how to prove who we are. Both come from settings, never from
// the source.
struct ApiConfig
{
    QUrl baseUrl;
    QString accessToken;

    // The full address of an endpoint: the base address followed by the path.
    [[nodiscard]] QString endpoint(const QString &path) const;

    // Why no request may be sent with this configuration, or the empty text when it is sound:
    // no base address, a token that would cross the network unencrypted, or settings holding a
    // control character.
    [[nodiscard]] QString refusalReason(const QUrl &requestUrl) const;

    [[nodiscard]] static bool isLoopbackHost(const QString &host);
    // A control character (a line break above all) in a setting would reach a request's header or
    // address as it stands: the token "abc\r\nX-Injected: yes" would send a header of its own.
    [[nodiscard]] static bool holdsControlCharacter(const QString &text);

    // What may be printed or logged of an address: everything but its user name and password.
    [[nodiscard]] static QUrl withoutUserInfo(const QUrl &url);
    // The same for addresses inside a text, such as a toolkit's error message or an address that
    // did not parse.
    [[nodiscard]] static QString scrubUserInfo(QString text);
};
