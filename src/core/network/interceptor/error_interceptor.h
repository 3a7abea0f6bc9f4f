#pragma once

#include "core/network/http_client_error.h"

// The place where a failed exchange could be rewritten before the API client sees it. Failures
// pass unchanged today; the hook stays so that, say, a token refresh has an obvious home.
class ErrorInterceptor
{
public:
    void onError(HttpClientError &) const { }
};
