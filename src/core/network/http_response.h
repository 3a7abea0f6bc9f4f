#pragma once

#include "core/json/json_value.h"

#include <QUrl>

// A successful exchange (status 200 to 299) as the client hands it on.
struct HttpResponse
{
    QUrl requestUrl;
    int statusCode = 0;
    // Decoded JSON for a JSON answer, a JSON string for any other text, null for no body.
    JsonValue body;
};
