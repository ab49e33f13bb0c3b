#pragma once
#include "engine/web/WebResult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Asynchronous HTTP(S) GETs over one curl multi handle, driven by Update() once a frame on the main
// thread without ever waiting on the network. Certificates are verified; only http and https are spoken.
//
// Callbacks: every Get gets exactly one callback, always from inside a later Update(), never from inside
// Get() or Cancel(), even when the request fails at once.
// Cancel(id): the transfer stops at once and its callback runs once, with WebError::Cancelled, from the
// next Update() (unless its result had been delivered already, in which case Cancel does nothing).
// Destroying WebRequests drops every request without calling back. Neither may be destroyed from
// inside one of its callbacks.
//
// Loopback only (headless runs and tests): every host that is not on this machine, nor sent to it by the
// connect-to table, is refused before any name lookup, answered as ConnectionFailed with a log line.
// The connect-to table sends a host and port to another address without a lookup of the first, so tests
// can answer any name from a server on 127.0.0.1.
class WebRequests {
public:
    using RequestId = std::uint64_t; // never 0
    using Callback = std::function<void(WebResult)>;

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    RequestId Get(std::string url, WebRequestOptions options, Callback callback);
    // True when the request was still waiting for its callback.
    bool Cancel(RequestId id);
    void SetLoopbackOnly(bool loopbackOnly) { _loopbackOnly = loopbackOnly; }
    bool LoopbackOnly() const { return _loopbackOnly; }
    // Requests to host:port go to toHost:toPort instead; replaces an earlier entry for host:port. Requests
    // under way keep the table they started with.
    void SetConnectTo(std::string host, int port, std::string toHost, int toPort);
    void ClearConnectTo() { _connectTo.clear(); }
    // True when a request for `url` would be refused by the loopback rule.
    bool IsRefusedHost(const std::string& url) const;
    // Transfers handed to curl since creation: refused requests never count.
    std::uint64_t TransfersStarted() const { return _transfersStarted; }

    // Requests whose callback has not run yet.
    size_t Pending() const { return _requests.size(); }

    void Update();

private:
    struct Request;

    bool Start(Request& request);
    void Complete(Request& request, int curlCode);
    void Finish(Request& request, WebError error, std::string message);
    void Detach(Request& request);
    void Deliver();

    struct ConnectTo {
        std::string host;
        int port = 0;
        std::string toHost;
        int toPort = 0;
    };
    const ConnectTo* FindConnectTo(const std::string& host, int port) const;

    void* _multi = nullptr;
    bool _loopbackOnly = false;
    std::vector<ConnectTo> _connectTo;
    std::uint64_t _transfersStarted = 0;
    std::map<RequestId, std::unique_ptr<Request>> _requests;
    std::vector<RequestId> _ready; // in the order they finished
    RequestId _nextId = 0;
    std::uint64_t _updateSerial = 0;
    bool _inUpdatePoll = false; // finishing while Update polls curl: delivered by that same Update
};

} // namespace engine
