/*
 * Decides which failure kinds earn another attempt, names each kind for the log, and formats an
 * error as one log line.
 */
#include "core/network/http_client_error.h"

// Time-outs, connection errors and Unknown are retried. Certificate failures, bad responses (which
// include any status outside 2xx) and cancels are not.
bool isRetried(HttpErrorKind kind)
{
    switch (kind) {
    case HttpErrorKind::ConnectionTimeout:
    case HttpErrorKind::SendTimeout:
    case HttpErrorKind::ReceiveTimeout:
    case HttpErrorKind::ConnectionError:
    case HttpErrorKind::Unknown:
        return true;
    case HttpErrorKind::BadCertificate:
    case HttpErrorKind::BadResponse:
    case HttpErrorKind::Cancelled:
        return false;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

QString httpErrorKindName(HttpErrorKind kind)
{
    switch (kind) {
    case HttpErrorKind::ConnectionTimeout: return QStringLiteral("connectionTimeout");
    case HttpErrorKind::SendTimeout: return QStringLiteral("sendTimeout");
    case HttpErrorKind::ReceiveTimeout: return QStringLiteral("receiveTimeout");
    case HttpErrorKind::ConnectionError: return QStringLiteral("connectionError");
    case HttpErrorKind::Unknown: return QStringLiteral("unknown");
    case HttpErrorKind::BadCertificate: return QStringLiteral("badCertificate");
    case HttpErrorKind::BadResponse: return QStringLiteral("badResponse");
    // Note the name is "cancel", not "cancelled".
    case HttpErrorKind::Cancelled: return QStringLiteral("cancel");
    }
    return QStringLiteral("unknown");
}

QString HttpClientError::toString() const
{
    QString text = QStringLiteral("HttpClientError [%1]: %2").arg(httpErrorKindName(kind), clientMessage);
    // The suffix appears only when a status exists. For example: "HttpClientError [badResponse]:
    // The server answered with status 404 (status 404)".
    if (statusCode)
        text += QStringLiteral(" (status %1)").arg(*statusCode);
    return text;
}
