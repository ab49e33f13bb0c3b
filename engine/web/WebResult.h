#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WebError {
    None,
    Timeout,          // the time-out passed before the answer was complete
    ConnectionFailed, // no connection: refused, unknown host, connection dropped
    TooLarge,         // the body passed the size cap; the transfer was stopped
    Cancelled,        // WebRequests::Cancel
    HttpError,        // an answer with status >= 400; body and status are kept
    Other,            // anything else: bad address, refused redirect, certificate, protocol
};

std::string_view WebErrorName(WebError error);

struct WebRequestOptions {
    double timeoutSeconds = 15; // for the whole request, redirects included; 0 or less: none
    size_t maxBodyBytes = 0;    // 0: no cap
    bool allowRedirects = true; // to https, or to the original host, at most 5 in a row
};

struct WebResult {
    WebError error = WebError::Other;
    long status = 0; // HTTP status of the last answer; 0 when there was none
    std::vector<uint8_t> body;
    std::string message; // empty when error is None
    std::string url;     // the address last asked, after redirects

    bool Ok() const { return error == WebError::None; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
};

} // namespace engine
