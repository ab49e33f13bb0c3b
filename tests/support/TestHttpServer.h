#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// What a scripted server answers.
struct HttpReply {
    enum class Kind { Body, Hang, Redirect, Endless };
    Kind kind = Kind::Body;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string location; // Redirect

    static HttpReply Ok(std::string body, std::string contentType = "application/json") {
        HttpReply reply;
        reply.body = std::move(body);
        reply.contentType = std::move(contentType);
        return reply;
    }
    static HttpReply Status(int status, std::string body = {}) {
        HttpReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    // Answers only once the server stops: past any time-out of the client.
    static HttpReply Hang() {
        HttpReply reply;
        reply.kind = Kind::Hang;
        return reply;
    }
    static HttpReply RedirectTo(std::string location) {
        HttpReply reply;
        reply.kind = Kind::Redirect;
        reply.status = 302;
        reply.location = std::move(location);
        return reply;
    }
    // A body that never ends unless the client stops reading.
    static HttpReply Endless() {
        HttpReply reply;
        reply.kind = Kind::Endless;
        return reply;
    }
};

// A real HTTP server on 127.0.0.1, on a port the system picks. Routes given at creation come first; every
// other GET answers the scripted reply. Every path asked is recorded.
class TestHttpServer {
public:
    using Routes = std::function<void(httplib::Server&, TestHttpServer&)>;

    using Journal = std::function<void(const std::string& path)>;

    // `journal`, when given, hears each scripted request's path, on the server's thread.
    explicit TestHttpServer(Routes routes = {}, Journal journal = {});
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Script(HttpReply reply);
    std::vector<std::string> Requests() const;
    void ClearRequests();

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // For a handler that must not answer: returns when the server stops, or after `longest`.
    void WaitForStop(std::chrono::seconds longest);

private:
    void Answer(const HttpReply& reply, httplib::Response& res);

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    HttpReply _script = HttpReply::Status(404);
    std::vector<std::string> _requests;
    Journal _journal;
};

// A port nothing listens on: bound by the system, then closed.
int ClosedPort();

// One server per mirror label of a made-up host on this machine, each reached through the web requests'
// connect-to table, so "cdn.<host>", "krt.<host>" and so on each answer from their own server. A label
// marked refused gets a port nothing listens on.
class TestMirrors {
public:
    explicit TestMirrors(std::string host = "mirrors.localhost") : _host(std::move(host)) {}

    TestHttpServer& Server(const std::string& label);
    void Refuse(const std::string& label) { _refused.push_back(label); }
    // Fills the table of `web` (an engine::WebRequests) for every label made or refused so far.
    template <class Web> void Connect(Web& web) {
        for (auto& [label, server] : _servers)
            web.SetConnectTo(label + "." + _host, 80, "127.0.0.1", server->Port());
        for (const auto& label : _refused)
            web.SetConnectTo(label + "." + _host, 80, "127.0.0.1", ClosedPort());
    }
    // The host setting of the web loader: plain http, for this machine only.
    std::string HostSetting() const { return "http://" + _host; }
    // "cdn /halvorn/Android/PlatformData.json" for every request of every server, in the order asked.
    std::vector<std::string> Requests() const;
    void ClearRequests();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _journal;
    std::string _host;
    std::map<std::string, std::unique_ptr<TestHttpServer>> _servers;
    std::vector<std::string> _refused;
};

} // namespace testsupport
