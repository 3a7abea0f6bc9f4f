/*
 * Maps a Qt network reply error to an HttpErrorKind, whose retry decision isRetried then makes.
 */
#include "core/network/network_error_kinds.h"

HttpErrorKind kindOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    // The peer could not be reached or went away: worth another attempt.
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    // Proxy failures, including a proxy demanding authentication, count as connection errors and
    // so are retried.
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return HttpErrorKind::ConnectionError;
    // Qt's own socket time-out, which fires while connecting.
    case QNetworkReply::TimeoutError:
        return HttpErrorKind::ConnectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpErrorKind::BadCertificate;
    // GetRun's own aborts are classified earlier from _abortedAs, so this kind covers only aborts
    // it did not record.
    case QNetworkReply::OperationCanceledError:
        return HttpErrorKind::Cancelled;
    // Any other error becomes Unknown, which is still retried.
    default:
        return HttpErrorKind::Unknown;
    }
}
