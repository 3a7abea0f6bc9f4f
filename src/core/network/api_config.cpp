/*
 * Builds endpoint addresses from the configured base URL and decides whether a request may carry
 * the access token. The configuration is checked before the request address, and only HTTPS or
 * plain HTTP to a loopback host is accepted. The remaining helpers strip user names and passwords
 * from addresses before they are shown.
 */
#include "core/network/api_config.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

QString ApiConfig::endpoint(const QString &path) const
{
    QString base = baseUrl.toString(QUrl::FullyEncoded);
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

QString ApiConfig::refusalReason(const QUrl &requestUrl) const
{
    if (baseUrl.isEmpty() || !baseUrl.isValid())
        return QStringLiteral("The Finance API address is not configured (set KELVO_API_BASE_URL or --api-base-url)");
    // Start-up refuses such settings already; this guards every other way a configuration is made.
    if (holdsControlCharacter(accessToken))
        return QStringLiteral("The access token holds a control character such as a line break; nothing is sent");
    if (!requestUrl.isValid() || requestUrl.host().isEmpty())
        return QStringLiteral("Invalid request address: %1").arg(scrubUserInfo(requestUrl.toString()));
    const QString scheme = requestUrl.scheme().toLower();
    if (scheme == u"https")
        return {};
    if (scheme == u"http" && isLoopbackHost(requestUrl.host()))
        return {};
    return QStringLiteral("Refusing to send the access token to %1 without HTTPS; use an https:// address")
        .arg(requestUrl.host());
}

bool ApiConfig::isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool ApiConfig::holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        // Other_Control covers the C0 and C1 controls and DEL; line and paragraph separators are
        // added because they are categorised as separators, not controls.
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

QUrl ApiConfig::withoutUserInfo(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo);
}

QString ApiConfig::scrubUserInfo(QString text)
{
    // "//" then anything up to an "@" that stays within the authority.
    static const QRegularExpression userInfo(QStringLiteral(R"(//[^/?#\s]*@)"));
    return text.replace(userInfo, QStringLiteral("//"));
}
