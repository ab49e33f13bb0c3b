/*
 * Runs a real HTTP server on its own thread, so tests can meet good, late, redirected and endless
 * answers. A request is recorded and the current script copied under the lock, then answered
 * without it. TestMirrors keeps one such server per label and merges their requests into one
 * journal.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

TestHttpServer::TestHttpServer(Routes routes, Journal journal) : _journal(std::move(journal)) {
    if (routes) routes(_server, *this);
    // Registered after the caller's routes, because httplib takes the first pattern that matches.
    _server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        HttpReply reply;
        {
            // The lock must end before Answer: a hanging reply takes the same mutex in WaitForStop
            // and would deadlock.
            std::lock_guard lock(_mutex);
            _requests.push_back(req.path);
            reply = _script;
        }
        if (_journal) _journal(req.path);
        Answer(reply, res);
    });
    // One request per connection: a client's idle connection would otherwise hold the stop for seconds.
    _server.set_keep_alive_max_count(1);
    // Binding here, before the thread starts, makes the port known by the time the constructor
    // returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    {
        // Hanging handlers are released before the join, which would otherwise wait for them.
        // Setting the flag under the lock keeps a waiter from missing the notification.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _server.stop();
    _thread.join();
}

void TestHttpServer::Script(HttpReply reply) {
    std::lock_guard lock(_mutex);
    _script = std::move(reply);
}

std::vector<std::string> TestHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

void TestHttpServer::WaitForStop(std::chrono::seconds longest) {
    std::unique_lock lock(_mutex);
    _wake.wait_for(lock, longest, [this] { return _stopping; });
}

void TestHttpServer::Answer(const HttpReply& reply, httplib::Response& res) {
    switch (reply.kind) {
    case HttpReply::Kind::Hang:
        WaitForStop(std::chrono::seconds(30));
        res.status = 200;
        res.set_content("late", "text/plain");
        return;
    case HttpReply::Kind::Redirect:
        res.set_redirect(reply.location, reply.status);
        return;
    case HttpReply::Kind::Endless:
        // The provider never signals an end, so httplib keeps calling it until a write fails.
        res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
            const std::string piece(1000, 'z');
            return sink.write(piece.data(), piece.size());
        });
        return;
    case HttpReply::Kind::Body:
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType);
        return;
    }
}

int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, which lets the system pick one; getsockname then reads it back.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TestHttpServer& TestMirrors::Server(const std::string& label) {
    // Made on first use. The map holds pointers, so references handed out stay valid as labels are
    // added.
    auto& server = _servers[label];
    if (!server)
        server = std::make_unique<TestHttpServer>(TestHttpServer::Routes{}, [this, label](const std::string& path) {
            std::lock_guard lock(_mutex);
            _journal.push_back(label + " " + path);
        });
    return *server;
}

std::vector<std::string> TestMirrors::Requests() const {
    std::lock_guard lock(_mutex);
    return _journal;
}

void TestMirrors::ClearRequests() {
    std::lock_guard lock(_mutex);
    // Empties the merged journal; each server's own list of requests stays.
    _journal.clear();
}

} // namespace testsupport
