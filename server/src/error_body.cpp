/*
 * Builds the service's JSON error answer and serialises JSON without throwing. make puts the
 * status, a formatted timestamp and the path at the top level, and nests the status again under
 * "error" with its reason phrase and the message. The path and the message pass through
 * sanitizeUtf8 first. dump writes the compact form and replaces bytes that are not UTF-8.
 */
#include "error_body.h"

#include "text_util.h"
#include "time_util.h"

nlohmann::ordered_json ErrorBody::make(int status, const std::string &path, const std::string &message,
                                       std::int64_t nowMillis)
{
    nlohmann::ordered_json error;
    error["statusCode"] = status;
    error["message"] = text::sanitizeUtf8(message);
    error["error"] = reasonPhrase(status);
    nlohmann::ordered_json body;
    body["statusCode"] = status;
    body["timestamp"] = timeutil::formatTimestamp(nowMillis);
    body["path"] = text::sanitizeUtf8(path);
    body["error"] = std::move(error);
    return body;
}

const char *ErrorBody::reasonPhrase(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Codes missing from the list fall back by range: 418 gives "Client Error", 599 gives "Server
    // Error", and anything below 400, such as 200 or 302, gives "OK".
    default: return status >= 500 ? "Server Error" : status >= 400 ? "Client Error" : "OK";
    }
}

std::string ErrorBody::dump(const nlohmann::ordered_json &json)
{
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
