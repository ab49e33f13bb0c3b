/*
 * Carries out HTTP and HTTPS GETs through one curl multi handle and hands each outcome to its
 * callback. Get registers a request and Start opens a transfer for it; Update then polls curl,
 * passes finished transfers to Complete, and ends with Deliver running the callbacks that are due.
 * Complete either settles the request through Finish or, on a redirect, sends it through Start
 * again as a new transfer. Finish only queues the id, so a request stays in the map until Deliver
 * takes it out. Every route to Finish has already released the curl handle, through Detach or
 * because none was made yet.
 */
#include "engine/web/WebRequests.h"

#include "engine/Log.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr int MaxRedirects = 5;
using Clock = std::chrono::steady_clock;

struct UrlParts {
    std::string scheme;
    std::string host;
    int port = 0;
};

bool ParseUrl(const std::string& url, UrlParts& parts) {
    CURLU* handle = curl_url();
    if (!handle) return false;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    const bool ok = curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                    curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                    curl_url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (ok) {
        parts.scheme = scheme;
        parts.host = host;
        parts.port = std::atoi(port);
        std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(), [](unsigned char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(handle);
    return ok;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}

// Names and addresses that never leave the machine: "localhost" and its subdomains, 127.0.0.0/8, ::1.
bool IsLoopbackHost(const std::string& host) {
    static const std::string suffix = ".localhost";
    // Expects a lowercase host. IPv6 is matched in both spellings because curl's URL parser keeps
    // the brackets, while a connect-to target may be written without them.
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    if (host.size() > suffix.size() && host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0)
        return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

} // namespace

std::string_view WebErrorName(WebError error) {
    switch (error) {
    case WebError::None:
        return "None";
    case WebError::Timeout:
        return "Timeout";
    case WebError::ConnectionFailed:
        return "ConnectionFailed";
    case WebError::TooLarge:
        return "TooLarge";
    case WebError::Cancelled:
        return "Cancelled";
    case WebError::HttpError:
        return "HttpError";
    case WebError::Other:
        return "Other";
    }
    return "?";
}

// State of one Get across all its redirect hops. It is held by pointer in the map so that its
// address stays fixed: curl keeps raw pointers to it and to its error buffer while a transfer
// runs.
struct WebRequests::Request {
    RequestId id = 0;
    std::string originalHost;
    WebRequestOptions options;
    Callback callback;
    Clock::time_point started;
    CURL* easy = nullptr;
    int redirects = 0;
    bool tooLarge = false;
    bool done = false;
    std::uint64_t deliverFrom = 0; // the first Update allowed to run the callback
    WebResult result;
    char curlError[CURL_ERROR_SIZE] = {};
    curl_slist* connectTo = nullptr;

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& request = *static_cast<Request*>(self);
        const size_t bytes = size * count;
        const size_t cap = request.options.maxBodyBytes;
        // Checked before appending, so the body never exceeds the cap; a cap of 0 means no limit.
        // With a cap of 100 and 90 bytes held, 10 more are accepted, while 20 more stop the
        // transfer.
        if (cap > 0 && request.result.body.size() + bytes > cap) {
            // Lets Complete tell this deliberate stop from any other write error.
            request.tooLarge = true;
            return 0; // makes curl stop with a write error
        }
        request.result.body.insert(request.result.body.end(), data, data + bytes);
        return bytes;
    }
};

WebRequests::WebRequests() {
    curl_global_init(CURL_GLOBAL_DEFAULT); // counted; paired with the cleanup below
    _multi = curl_multi_init();
    if (!_multi) LogError("Web", "curl multi handle unavailable; every request will fail");
}

WebRequests::~WebRequests() {
    // Easy handles must leave the multi handle before it is cleaned up, and curl's global cleanup
    // comes last.
    for (auto& [id, request] : _requests)
        Detach(*request);
    _requests.clear();
    if (_multi) curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

WebRequests::RequestId WebRequests::Get(std::string url, WebRequestOptions options, Callback callback) {
    auto request = std::make_unique<Request>();
    // Incremented before use, so the first id is 1 and 0 stays free.
    request->id = ++_nextId;
    request->options = options;
    request->callback = std::move(callback);
    request->started = Clock::now();
    request->result.url = std::move(url);
    UrlParts parts;
    if (ParseUrl(request->result.url, parts)) request->originalHost = parts.host;
    auto& added = *request;
    // Must be in the map before Start, which can finish the request at once: Deliver finds
    // requests by id. The reference stays valid because only the owning pointer moves.
    _requests.emplace(added.id, std::move(request));
    if (!Start(added)) Finish(added, WebError::Other, "cannot start a request for " + added.result.url);
    return added.id;
}

// Returns true when the request has been dealt with, which includes being finished here by a
// timeout or a refusal. False means nothing was finished and no handle is left, so the caller must
// call Finish.
bool WebRequests::Start(Request& request) {
    if (!_multi) return false;
    double limit = 0;
    if (request.options.timeoutSeconds > 0) {
        // Measured from Get, not from this hop, so the timeout covers the whole redirect chain:
        // with 10 seconds allowed and 4 spent, the next hop gets 6.
        const double elapsed = std::chrono::duration<double>(Clock::now() - request.started).count();
        limit = request.options.timeoutSeconds - elapsed;
        if (limit <= 0) {
            Finish(request, WebError::Timeout, "timed out after redirects");
            return true;
        }
    }
    UrlParts target;
    const bool parsed = ParseUrl(request.result.url, target);
    const ConnectTo* mapped = parsed ? FindConnectTo(target.host, target.port) : nullptr;
    // A URL that cannot be parsed is refused too, as its host is unknown. An outside name passes
    // only if its connect-to entry leads to this machine.
    if (_loopbackOnly && (!parsed || (!IsLoopbackHost(target.host) && !(mapped && IsLoopbackHost(mapped->toHost))))) {
        const std::string why = "refused " + (parsed ? target.host : request.result.url) +
                                ": this run reaches only hosts on this machine";
        LogWarning("Web", why);
        Finish(request, WebError::ConnectionFailed, why);
        return true;
    }
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    if (mapped) {
        const std::string entry = mapped->host + ":" + std::to_string(mapped->port) + ":" + mapped->toHost + ":" +
                                  std::to_string(mapped->toPort);
        request.connectTo = curl_slist_append(nullptr, entry.c_str());
        curl_easy_setopt(easy, CURLOPT_CONNECT_TO, request.connectTo);
    }
    // A proxy is a host of its own: a loopback-only run or a mapped name never goes through one.
    if (_loopbackOnly || mapped) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    request.easy = easy;
    request.curlError[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, request.result.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError);
    // Keeps curl from using signals for its timeouts, which is unsuitable in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are followed here, hop by hop, so that each target can be checked before it is asked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Curl reads 0 as no timeout, so a remainder of 0.3 ms, which rounds to 0, is raised to 1.
    if (limit > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(limit * 1000.0)));
    // Lets curl give up early when the server declares too large a length; Write enforces the cap
    // on the bytes that actually arrive.
    if (request.options.maxBodyBytes > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.options.maxBodyBytes));
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        Detach(request);
        return false;
    }
    // Counts hops, not requests: a Get that follows two redirects adds three.
    ++_transfersStarted;
    return true;
}

void WebRequests::Update() {
    // Raised before polling, so that Finish and Deliver compare against the number of this Update.
    ++_updateSerial;
    if (_multi && !_requests.empty()) {
        _inUpdatePoll = true;
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // The result code is read before Complete runs, because removing the easy handle there
            // invalidates the message. A redirect hop added in this loop is first driven by the
            // next Update.
            if (request) Complete(*request, message->data.result);
        }
        _inUpdatePoll = false;
    }
    Deliver();
}

void WebRequests::Complete(Request& request, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
    request.result.status = status;

    if (code == CURLE_OK && status >= 300 && status < 400 && request.options.allowRedirects) {
        char* location = nullptr;
        curl_easy_getinfo(request.easy, CURLINFO_REDIRECT_URL, &location);
        if (location) {
            // Copied because curl owns the string and Detach frees it along with the handle.
            const std::string target = location;
            UrlParts parts;
            // A redirect may lead to any https host, but to http only on the host first asked for,
            // not on that of the previous hop.
            const bool allowed =
                ParseUrl(target, parts) &&
                (parts.scheme == "https" || (parts.scheme == "http" && parts.host == request.originalHost));
            Detach(request);
            if (!allowed) return Finish(request, WebError::Other, "redirect to " + target + " refused");
            // The fifth redirect raises the count to 5 and is followed; a sixth ends the request.
            if (request.redirects == MaxRedirects)
                return Finish(request, WebError::Other,
                              "more than " + std::to_string(MaxRedirects) + " redirects");
            ++request.redirects;
            request.result.url = target;
            // Drops the redirect response's own body, which would otherwise precede the final one
            // and count towards the cap.
            request.result.body.clear();
            if (!Start(request)) Finish(request, WebError::Other, "cannot follow the redirect to " + target);
            return;
        }
    }

    const std::string detail = request.curlError[0] ? request.curlError : curl_easy_strerror(code);
    Detach(request);
    if ((request.tooLarge && code == CURLE_WRITE_ERROR) || code == CURLE_FILESIZE_EXCEEDED)
        return Finish(request, WebError::TooLarge,
                      "body larger than " + std::to_string(request.options.maxBodyBytes) + " bytes");
    switch (code) {
    case CURLE_OK:
        // A 3xx lands here as a success when redirects are not allowed or it names no target; the
        // caller sees it in the status.
        if (status >= 400)
            return Finish(request, WebError::HttpError, "HTTP status " + std::to_string(status));
        return Finish(request, WebError::None, {});
    case CURLE_OPERATION_TIMEDOUT:
        return Finish(request, WebError::Timeout, detail);
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return Finish(request, WebError::ConnectionFailed, detail);
    default:
        return Finish(request, WebError::Other, detail);
    }
}

void WebRequests::Finish(Request& request, WebError error, std::string message) {
    request.result.error = error;
    request.result.message = std::move(message);
    if (error == WebError::TooLarge || error == WebError::Cancelled) request.result.body.clear();
    // What finishes inside Update is delivered by it; what finishes elsewhere (Get, Cancel, a callback)
    // waits for the next one.
    request.deliverFrom = _updateSerial + (_inUpdatePoll ? 0 : 1);
    // Cancelling a finished but undelivered request comes here a second time: the outcome is
    // replaced, but the id is not queued again, which keeps it to one callback.
    if (!request.done) _ready.push_back(request.id);
    request.done = true;
}

void WebRequests::Detach(Request& request) {
    if (request.easy) {
        // The handle leaves the multi handle before it is destroyed, and the connect-to list is
        // freed only after the transfer that uses it.
        if (_multi) curl_multi_remove_handle(_multi, request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }
    curl_slist_free_all(request.connectTo);
    request.connectTo = nullptr;
}

void WebRequests::SetConnectTo(std::string host, int port, std::string toHost, int toPort) {
    host = Lower(std::move(host));
    toHost = Lower(std::move(toHost));
    for (auto& entry : _connectTo) {
        if (entry.host == host && entry.port == port) {
            entry.toHost = std::move(toHost);
            entry.toPort = toPort;
            return;
        }
    }
    _connectTo.push_back(ConnectTo{std::move(host), port, std::move(toHost), toPort});
}

const WebRequests::ConnectTo* WebRequests::FindConnectTo(const std::string& host, int port) const {
    for (const auto& entry : _connectTo)
        if (entry.host == host && entry.port == port) return &entry;
    return nullptr;
}

// Applies the same rule as Start, so the answer matches what a Get would meet under the current
// settings.
bool WebRequests::IsRefusedHost(const std::string& url) const {
    if (!_loopbackOnly) return false;
    UrlParts parts;
    if (!ParseUrl(url, parts)) return true;
    if (IsLoopbackHost(parts.host)) return false;
    const auto* mapped = FindConnectTo(parts.host, parts.port);
    return !(mapped && IsLoopbackHost(mapped->toHost));
}

bool WebRequests::Cancel(RequestId id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) return false;
    auto& request = *it->second;
    Detach(request);
    request.result.status = 0;
    Finish(request, WebError::Cancelled, "cancelled");
    return true;
}

void WebRequests::Deliver() {
    std::vector<RequestId> batch;
    // Callbacks may call Get or Cancel, which append to the ready list, so the loop walks a batch
    // of its own.
    batch.swap(_ready);
    for (RequestId id : batch) {
        auto it = _requests.find(id);
        if (it == _requests.end()) continue;
        // Reached when a callback earlier in this batch cancelled this request; it goes back in
        // the queue for the next Update.
        if (it->second->deliverFrom > _updateSerial) {
            _ready.push_back(id);
            continue;
        }
        // Taken out of the map before the callback runs, so Pending no longer counts it,
        // cancelling its id returns false, and map changes made by the callback cannot affect it.
        auto request = std::move(it->second);
        _requests.erase(it);
        if (request->callback) request->callback(std::move(request->result));
    }
}

} // namespace engine
