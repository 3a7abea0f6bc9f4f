#pragma once

#include "core/network/http_client_error.h"

#include <QNetworkReply>

// The one table that maps Qt's network errors to the kinds of failure the program tells apart.
[[nodiscard]] HttpErrorKind kindOfNetworkError(QNetworkReply::NetworkError error);
