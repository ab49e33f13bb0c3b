/*
 * Tests an HTTP client that is polled from a frame loop, against a real server on the loopback
 * address. Each test has its own server and client. Get only starts a request; its callback runs
 * inside a later Update, so the tests poll until the result has come or ten seconds have passed.
 * They cover how failures are classified, the body size cap, the redirect rules, cancelling, and
 * what happens to open requests when the client is destroyed. Requests with an ftp address serve
 * as ones that fail at once, without the network.
 */
#include "engine/web/WebRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::WebError;
using engine::WebRequestOptions;
using engine::WebRequests;
using engine::WebResult;

// A multiple of the 1000-byte pieces sent by /chunked, so that body comes to exactly this size
// after 100 pieces.
constexpr size_t BigBody = 100000;

// A real HTTP server on 127.0.0.1, on a port the system picks.
class TestServer {
public:
    // Registers the handlers first, then binds, and only then starts the listening thread. It
    // returns once the server is running, so a test can neither send a request nor destroy the
    // server too early.
    TestServer() {
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            // Holds the answer for 5 s, far beyond the 0.3 s timeout used against it. The
            // destructor can end the wait early, so a test does not have to sit it out.
            _wake.wait_for(lock, std::chrono::seconds(5), [this] { return _stopping; });
            res.set_content("late", "text/plain");
        });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(BigBody, 'x'), "application/octet-stream");
        });
        _server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 // The library calls the provider again and again
                                                 // with the bytes sent so far. At offset 100000 it
                                                 // reports the end. A chunked answer announces no
                                                 // length, so the client can find out its size only
                                                 // by counting.
                                                 if (offset >= BigBody) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 const std::string piece(1000, 'y');
                                                 return sink.write(piece.data(), piece.size());
                                             });
        });
        _server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string piece(1000, 'z');
                // Does not report an end, so the answer goes on until a write fails because the
                // client has closed the connection.
                return sink.write(piece.data(), piece.size());
            });
        });
        Redirect("/to-hello", "/hello");
        Redirect("/to-absolute", "http://127.0.0.1:{port}/hello");
        Redirect("/to-other-host", "http://localhost:{port}/hello");
        Redirect("/to-https", "https://127.0.0.1:{port}/hello");
        // /hops/N redirects N times before it answers.
        _server.Get(R"(/hops/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // /hops/5 answers with /hops/4 and so on down to /hops/0: five redirects and six
            // requests.
            const int left = std::stoi(req.matches[1]);
            if (left == 0) return res.set_content("arrived", "text/plain");
            res.set_redirect("/hops/" + std::to_string(left - 1));
        });
        // The port is stored before the thread starts, so the handlers can read it without the
        // lock.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        {
            // The flag changes under the lock, or a handler that has just checked it and is about
            // to sleep could miss the wake-up. The waiting handlers are released before the server
            // is stopped and its thread joined, which would otherwise wait for them.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int Port() const { return _port; }

private:
    void Redirect(const std::string& from, std::string to) {
        // The port is filled in when a request comes, because these handlers are registered before
        // the server is bound. The target is captured by value, as the parameter is gone by then.
        _server.Get(from, [this, to](const httplib::Request&, httplib::Response& res) {
            std::string target = to;
            const auto at = target.find("{port}");
            // 6 is the length of "{port}". A target without it, such as "/hello", is used
            // unchanged.
            if (at != std::string::npos) target.replace(at, 6, std::to_string(_port));
            res.set_redirect(target);
        });
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
};

// A port nothing listens on: bound by the system, then closed.
int ClosedPort() {
    // The address is zeroed, so it asks for port 0 and the system picks a free one; getsockname
    // then tells which. The socket does not listen, so a connection to that port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class WebRequestsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A proxy set in the environment would otherwise take the loopback requests and change
        // their results. Both spellings are set because clients differ in which one they read.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
    }

    // Polls like the frame loop until the callback ran (or 10 s passed); the result it got.
    std::optional<WebResult> Fetch(const std::string& url, WebRequestOptions options = {}) {
        std::optional<WebResult> result;
        int calls = 0;
        _web.Get(url, options, [&](WebResult r) {
            result = std::move(r);
            ++calls;
        });
        Pump([&] { return calls > 0; });
        // A few more updates after the first callback, to give a wrongly repeated one the chance
        // to show up in the count.
        for (int i = 0; i < 3; ++i)
            _web.Update();
        EXPECT_LE(calls, 1) << "one callback per request";
        return result;
    }
    // Updates until the condition holds or the deadline passes, without telling which, so callers
    // check the outcome themselves. The short sleep leaves the server and the transfers time to
    // move on.
    template <class Predicate> void Pump(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            _web.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Members are destroyed in reverse order, so the client goes first, while the server it may
    // still be talking to is up.
    TestServer _server;
    WebRequests _web;
};

TEST_F(WebRequestsTest, SuccessDeliversStatusAndBody) {
    auto result = Fetch(_server.Url("/hello"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, WebError::None);
    EXPECT_TRUE(result->Ok());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->Text(), "hello world");
    EXPECT_TRUE(result->message.empty());
    EXPECT_EQ(_web.Pending(), 0u);
}

TEST_F(WebRequestsTest, ErrorsAreClassified) {
    WebRequestOptions quick;
    quick.timeoutSeconds = 0.3;
    WebRequestOptions capped;
    capped.maxBodyBytes = 1000;
    capped.timeoutSeconds = 5;
    // The expected results also fix what is kept on failure: an HTTP error keeps its status and
    // body, a body over the cap keeps status 200 but loses its bytes, and a request with no answer
    // has status 0.
    struct Case {
        std::string url;
        WebRequestOptions options;
        WebError error;
        long status;
        std::string body;
    } cases[] = {
        {_server.Url("/missing"), {}, WebError::HttpError, 404, "nothing here"},
        {_server.Url("/slow"), quick, WebError::Timeout, 0, ""},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello",
         {},
         WebError::ConnectionFailed,
         0,
         ""},
        {_server.Url("/big"), capped, WebError::TooLarge, 200, ""},     // refused on its announced length
        {_server.Url("/chunked"), capped, WebError::TooLarge, 200, ""}, // stopped by the write cap
        {_server.Url("/endless"), capped, WebError::TooLarge, 200, ""}, // would never end unless stopped
        {"ftp://127.0.0.1/file", {}, WebError::Other, 0, ""},
        {"not a url at all", {}, WebError::Other, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto result = Fetch(c.url, c.options);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, c.error) << engine::WebErrorName(result->error) << ": " << result->message;
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->Text(), c.body);
        // Every failure in the table must explain itself, whatever its class.
        EXPECT_FALSE(result->message.empty());
    }
}

TEST_F(WebRequestsTest, SizeCapAllowsABodyOfExactlyTheCap) {
    WebRequestOptions options;
    // The cap is inclusive: 100000 bytes pass under a limit of 100000. The chunked answer makes
    // the client count the bytes as they arrive.
    options.maxBodyBytes = BigBody;
    auto result = Fetch(_server.Url("/chunked"), options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, WebError::None);
    EXPECT_EQ(result->body.size(), BigBody);
}

TEST_F(WebRequestsTest, RedirectsFollowedOnlyToHttpsOrTheSameHost) {
    // A relative target, a full address on the same host, and five hops, the most that is
    // followed; /hops/6 below is one too many.
    for (const char* path : {"/to-hello", "/to-absolute", "/hops/5"}) {
        SCOPED_TRACE(path);
        auto result = Fetch(_server.Url(path));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, WebError::None) << result->message;
        EXPECT_EQ(result->status, 200);
        EXPECT_NE(result->Text(), "");
    }

    // Plain HTTP to another host name is refused, even though localhost usually means the same
    // machine as 127.0.0.1.
    auto other = Fetch(_server.Url("/to-other-host"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->error, WebError::Other);
    EXPECT_NE(other->message.find("refused"), std::string::npos) << other->message;

    // Followed: the TLS handshake with a plain-HTTP server then fails.
    auto secure = Fetch(_server.Url("/to-https"));
    ASSERT_TRUE(secure);
    // The result carries the address reached last, which proves that the redirect was followed
    // before the request failed.
    EXPECT_EQ(secure->url, "https://127.0.0.1:" + std::to_string(_server.Port()) + "/hello");
    EXPECT_NE(secure->error, WebError::None);

    auto tooMany = Fetch(_server.Url("/hops/6"));
    ASSERT_TRUE(tooMany);
    EXPECT_EQ(tooMany->error, WebError::Other);
    EXPECT_NE(tooMany->message.find("redirects"), std::string::npos) << tooMany->message;
}

TEST_F(WebRequestsTest, RedirectNotFollowedWhenNotAllowed) {
    WebRequestOptions options;
    options.allowRedirects = false;
    auto result = Fetch(_server.Url("/to-hello"), options);
    ASSERT_TRUE(result);
    // With redirects off, the 302 itself is the answer: no error, and the address is still the one
    // asked for.
    EXPECT_EQ(result->error, WebError::None);
    EXPECT_EQ(result->status, 302);
    EXPECT_EQ(result->url, _server.Url("/to-hello"));
}

TEST_F(WebRequestsTest, CallbackRunsInALaterUpdateNeverInsideGet) {
    int calls = 0;
    std::optional<WebResult> result;
    _web.Get("ftp://127.0.0.1/file", {}, [&](WebResult r) {
        ++calls;
        result = std::move(r);
    });
    EXPECT_EQ(calls, 0) << "even a request that fails at once";
    // A request counts as pending until its callback has run, even when its failure is already
    // certain.
    EXPECT_EQ(_web.Pending(), 1u);
    _web.Update();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, WebError::Other);
}

TEST_F(WebRequestsTest, CancelCallsBackOnceWithCancelledInTheNextUpdate) {
    std::vector<WebError> errors;
    const auto id = _web.Get(_server.Url("/slow"), {}, [&](WebResult r) { errors.push_back(r.error); });
    // Some updates first, so that the request is under way rather than merely queued when it is
    // cancelled.
    for (int i = 0; i < 5; ++i)
        _web.Update();
    EXPECT_TRUE(_web.Cancel(id));
    EXPECT_TRUE(errors.empty()) << "not from inside Cancel";
    _web.Update();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], WebError::Cancelled);
    for (int i = 0; i < 5; ++i)
        _web.Update();
    // Neither the cancelled transfer nor its late answer may lead to a second callback.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(_web.Cancel(id)) << "delivered already";
    // An id that no request of this client has.
    EXPECT_FALSE(_web.Cancel(12345));
}

TEST_F(WebRequestsTest, CancelFromACallbackWaitsForTheNextUpdate) {
    // Both finish in the same Update; the first callback cancels the second before it was delivered.
    std::vector<std::string> log;
    // Declared before the first request because that callback reads it by reference. It is set by
    // the time the callback runs, as callbacks wait for Update.
    WebRequests::RequestId second = 0;
    _web.Get("ftp://127.0.0.1/a", {}, [&](WebResult) {
        log.push_back("first");
        EXPECT_TRUE(_web.Cancel(second));
    });
    second = _web.Get("ftp://127.0.0.1/b", {}, [&](WebResult r) {
        log.push_back(r.error == WebError::Cancelled ? "second cancelled" : "second delivered");
    });
    _web.Update();
    // The second request had failed too, but after the cancel its result is held back and arrives
    // in the next Update as cancelled.
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    _web.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second cancelled"}));
}

TEST_F(WebRequestsTest, DestroyingDropsRequestsWithoutCallbacks) {
    int calls = 0;
    {
        // The inner scope destroys the client while /slow is still waiting on the server, so one
        // request has been delivered and one is open at that moment.
        WebRequests web;
        web.Get(_server.Url("/slow"), {}, [&](WebResult) { ++calls; });
        web.Get("ftp://127.0.0.1/file", {}, [&](WebResult) { ++calls; });
        for (int i = 0; i < 3; ++i) {
            web.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(calls, 1) << "only the request that failed at once";
    }
    // Destroying the client must not have called back for the open request.
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestsTest, ManyRequestsAtOnceEachGetTheirOwnResult) {
    std::vector<std::string> texts(8);
    int calls = 0;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value, since the callbacks run after the loop has ended. The
        // requests may finish in any order, and each still writes to its own place.
        _web.Get(_server.Url(i % 2 ? "/hello" : "/missing"), {}, [&texts, &calls, i](WebResult r) {
            texts[static_cast<size_t>(i)] = std::string(r.Text());
            ++calls;
        });
    }
    EXPECT_EQ(_web.Pending(), 8u);
    Pump([&] { return calls == 8; });
    ASSERT_EQ(calls, 8);
    // Odd requests asked for /hello and even ones for /missing, so a mix-up between neighbours
    // would show in the texts.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(texts[static_cast<size_t>(i)], i % 2 ? "hello world" : "nothing here") << i;
}

} // namespace
