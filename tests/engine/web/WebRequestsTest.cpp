/*
 * Runs the HTTP client against a small server on this machine and checks what its callbacks
 * receive and when. Routes sets up the answers the tests need: plain, missing, slow, oversized,
 * endless and redirecting. The fixture starts that server and one client, and Fetch turns a
 * callback request into a plain result by calling Update until the callback has run. Tests about
 * timing call Get, Cancel and Update directly, because the contract they check is that callbacks
 * come from Update, not from Get or Cancel. Hosts outside this machine appear only in addresses
 * the client is expected to refuse.
 */
#include "engine/web/WebRequests.h"

#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using engine::WebError;
using engine::WebRequestOptions;
using engine::WebRequests;
using engine::WebResult;

// Shared by /big and /chunked. It must stay a multiple of 1000, the piece size of /chunked, or
// that route would send more than this many bytes.
constexpr size_t BigBody = 100000;

// The routes these tests ask for, on the shared test server.
void Routes(httplib::Server& server, testsupport::TestHttpServer& self) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello world", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nothing here", "text/plain");
    });
    // Holds its answer back for up to five seconds, far longer than the 0.3 s limit in the timeout
    // case, and gives the cancel and destroy tests a request that is still running.
    server.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
        self.WaitForStop(std::chrono::seconds(5));
        res.set_content("late", "text/plain");
    });
    // The body is set whole, so the response announces its length and a client can refuse it
    // before reading any of it.
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(BigBody, 'x'), "application/octet-stream");
    });
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
            // The offset counts the bytes already sent: 100 pieces of 1000 bring it to 100000, and
            // the next call ends the body. No total length is announced, so a client has to count
            // as it reads.
            if (offset >= BigBody) {
                sink.done();
                return true;
            }
            const std::string piece(1000, 'y');
            return sink.write(piece.data(), piece.size());
        });
    });
    // Never calls done(), so the body ends only when the client hangs up and write() reports
    // failure.
    server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
            const std::string piece(1000, 'z');
            return sink.write(piece.data(), piece.size());
        });
    });
    // The target is copied into the handler, which outlives this call. The port is filled in on
    // each request and not while the routes are being registered; 6 is the length of "{port}".
    auto redirect = [&](const std::string& from, std::string to) {
        server.Get(from, [&self, to](const httplib::Request&, httplib::Response& res) {
            std::string target = to;
            const auto at = target.find("{port}");
            if (at != std::string::npos) target.replace(at, 6, std::to_string(self.Port()));
            res.set_redirect(target);
        });
    };
    redirect("/to-hello", "/hello");
    redirect("/to-absolute", "http://127.0.0.1:{port}/hello");
    redirect("/to-other-host", "http://localhost:{port}/hello");
    redirect("/to-https", "https://127.0.0.1:{port}/hello");
    redirect("/to-outside", "https://example.org/hello");
    // /hops/N redirects N times before it answers.
    server.Get(R"(/hops/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // /hops/2 leads to /hops/1, then /hops/0, which answers: two redirects for N = 2.
        const int left = std::stoi(req.matches[1]);
        if (left == 0) return res.set_content("arrived", "text/plain");
        res.set_redirect("/hops/" + std::to_string(left - 1));
    });
}

using testsupport::ClosedPort;

// Gives each test its own server and client, with helpers that play the part of the frame loop.
class WebRequestsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Keeps a proxy configured in the environment from taking the loopback requests. Both
        // spellings are set, replacing existing values, before the first client of the suite is
        // built.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
    }

    // Polls like the frame loop until the callback ran (or 10 s passed); the result it got.
    std::optional<WebResult> Fetch(const std::string& url, WebRequestOptions options = {}) {
        // Stays empty if the callback never ran, which is why callers assert on the result before
        // reading it.
        std::optional<WebResult> result;
        int calls = 0;
        _web.Get(url, options, [&](WebResult r) {
            result = std::move(r);
            ++calls;
        });
        Pump([&] { return calls > 0; });
        // A few more updates after the answer give a wrongly repeated callback the chance to show
        // up in the count.
        for (int i = 0; i < 3; ++i)
            _web.Update();
        EXPECT_LE(calls, 1) << "one callback per request";
        return result;
    }
    template <class Predicate> void Pump(Predicate done) {
        // The time limit turns a lost callback into a failed test instead of a hang. The predicate
        // is tested before the first Update, so a condition that already holds costs nothing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            _web.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The client is declared after the server and so is destroyed first, dropping its open
    // requests while the server still exists.
    testsupport::TestHttpServer _server{Routes};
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
    // Leaves ample time for the size cap to act first, yet still ends the endless transfer if the
    // cap did not.
    capped.timeoutSeconds = 5;
    struct Case {
        std::string url;
        WebRequestOptions options;
        WebError error;
        // 0 where no response arrived. The oversized cases expect 200, since the status comes
        // ahead of the body, but with an empty body: what was read before the stop is not handed
        // over.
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
        // Every failure carries a message, the 404 included, although that one also keeps its
        // body.
        EXPECT_FALSE(result->message.empty());
    }
}

// The cap is inclusive: 100000 bytes pass under a cap of 100000. The chunked route is used so that
// the running count is tested, not an announced length.
TEST_F(WebRequestsTest, SizeCapAllowsABodyOfExactlyTheCap) {
    WebRequestOptions options;
    options.maxBodyBytes = BigBody;
    auto result = Fetch(_server.Url("/chunked"), options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, WebError::None);
    EXPECT_EQ(result->body.size(), BigBody);
}

TEST_F(WebRequestsTest, RedirectsFollowedOnlyToHttpsOrTheSameHost) {
    for (const char* path : {"/to-hello", "/to-absolute", "/hops/5"}) {
        SCOPED_TRACE(path);
        auto result = Fetch(_server.Url(path));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, WebError::None) << result->message;
        EXPECT_EQ(result->status, 200);
        EXPECT_NE(result->Text(), "");
    }

    auto other = Fetch(_server.Url("/to-other-host"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->error, WebError::Other);
    EXPECT_NE(other->message.find("refused"), std::string::npos) << other->message;

    // Followed: the TLS handshake with a plain-HTTP server then fails.
    auto secure = Fetch(_server.Url("/to-https"));
    ASSERT_TRUE(secure);
    // The result's address is the one the request ended at, which proves the redirect was followed
    // even though the transfer failed.
    EXPECT_EQ(secure->url, "https://127.0.0.1:" + std::to_string(_server.Port()) + "/hello");
    EXPECT_NE(secure->error, WebError::None);

    // Five redirects passed above with /hops/5; the sixth is one too many.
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
    // A redirect that is not followed is an ordinary success: the caller gets the 302 itself and
    // the address it asked for.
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
    // A request that has already failed still counts as pending until its callback has been
    // delivered.
    EXPECT_EQ(_web.Pending(), 1u);
    _web.Update();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, WebError::Other);
}

TEST_F(WebRequestsTest, CancelCallsBackOnceWithCancelledInTheNextUpdate) {
    std::vector<WebError> errors;
    const auto id = _web.Get(_server.Url("/slow"), {}, [&](WebResult r) { errors.push_back(r.error); });
    // Gets the transfer under way first, so that Cancel meets a running request and not one that
    // has yet to start.
    for (int i = 0; i < 5; ++i)
        _web.Update();
    EXPECT_TRUE(_web.Cancel(id));
    EXPECT_TRUE(errors.empty()) << "not from inside Cancel";
    _web.Update();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], WebError::Cancelled);
    for (int i = 0; i < 5; ++i)
        _web.Update();
    EXPECT_EQ(errors.size(), 1u);
    // Cancel returns true only while a callback is still owed, so a delivered id and an unknown
    // one both give false.
    EXPECT_FALSE(_web.Cancel(id)) << "delivered already";
    EXPECT_FALSE(_web.Cancel(12345));
}

TEST_F(WebRequestsTest, CancelFromACallbackWaitsForTheNextUpdate) {
    // Both finish in the same Update; the first callback cancels the second before it was delivered.
    std::vector<std::string> log;
    // Captured by reference, because the id exists only after the second Get. The first callback
    // can rely on it since no callback runs inside Get.
    WebRequests::RequestId second = 0;
    _web.Get("ftp://127.0.0.1/a", {}, [&](WebResult) {
        log.push_back("first");
        EXPECT_TRUE(_web.Cancel(second));
    });
    second = _web.Get("ftp://127.0.0.1/b", {}, [&](WebResult r) {
        log.push_back(r.error == WebError::Cancelled ? "second cancelled" : "second delivered");
    });
    _web.Update();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    _web.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second cancelled"}));
}

TEST_F(WebRequestsTest, DestroyingDropsRequestsWithoutCallbacks) {
    // Lives outside the inner scope, so a callback made while the client is being destroyed would
    // still be counted.
    int calls = 0;
    {
        WebRequests web;
        web.Get(_server.Url("/slow"), {}, [&](WebResult) { ++calls; });
        web.Get("ftp://127.0.0.1/file", {}, [&](WebResult) { ++calls; });
        for (int i = 0; i < 3; ++i) {
            web.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(calls, 1) << "only the request that failed at once";
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestsTest, ManyRequestsAtOnceEachGetTheirOwnResult) {
    std::vector<std::string> texts(8);
    int calls = 0;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value, so each callback writes its own slot whatever order the
        // answers arrive in: slot 3 gets "hello world", slot 4 "nothing here".
        _web.Get(_server.Url(i % 2 ? "/hello" : "/missing"), {}, [&texts, &calls, i](WebResult r) {
            texts[static_cast<size_t>(i)] = std::string(r.Text());
            ++calls;
        });
    }
    EXPECT_EQ(_web.Pending(), 8u);
    Pump([&] { return calls == 8; });
    ASSERT_EQ(calls, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(texts[static_cast<size_t>(i)], i % 2 ? "hello world" : "nothing here") << i;
}

TEST_F(WebRequestsTest, LoopbackOnlyRefusesOutsideHostsBeforeAnyTransfer) {
    _web.SetLoopbackOnly(true);
    testsupport::LogCapture log;
    for (const char* url : {"https://example.org/config.json", "http://10.0.0.1/x", "http://[2001:db8::1]/x",
                            "http://localhost.example.org/x", "not a url"}) {
        SCOPED_TRACE(url);
        // One of the addresses only begins with localhost, so matching the start of the name is
        // not enough. Text that is no address at all is refused too.
        EXPECT_TRUE(_web.IsRefusedHost(url));
        auto result = Fetch(url);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, WebError::ConnectionFailed) << result->message;
        EXPECT_NE(result->message.find("refused"), std::string::npos) << result->message;
    }
    // Shows that the refusals came before any connection was tried, not from a connection that
    // failed.
    EXPECT_EQ(_web.TransfersStarted(), 0u);
    EXPECT_TRUE(log.Contains("refused example.org"));

    // A redirect out of the machine is refused the same way, after the first, local, transfer.
    auto out = Fetch(_server.Url("/to-outside"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->error, WebError::ConnectionFailed);
    // The one transfer is the local request that returned the redirect; the outside target never
    // became a second.
    EXPECT_EQ(_web.TransfersStarted(), 1u);

    // This machine stays reachable, by address and by name.
    for (const std::string& url : {_server.Url("/hello"), "http://localhost:" + std::to_string(_server.Port()) + "/hello"}) {
        auto local = Fetch(url);
        ASSERT_TRUE(local);
        EXPECT_EQ(local->Text(), "hello world") << local->message;
    }
}

TEST_F(WebRequestsTest, ConnectToSendsANameToAServerOnThisMachineWithoutALookup) {
    _web.SetLoopbackOnly(true);
    // The mapping is for a name and port together. 80 is the port an http address has when it
    // names none, so the address without a port matches and the one with 8080 does not.
    _web.SetConnectTo("cdn.config.example.org", 80, "127.0.0.1", _server.Port());
    EXPECT_FALSE(_web.IsRefusedHost("http://cdn.config.example.org/hello"));
    EXPECT_TRUE(_web.IsRefusedHost("http://krt.config.example.org/hello")) << "only the mapped name";
    EXPECT_TRUE(_web.IsRefusedHost("http://cdn.config.example.org:8080/hello")) << "only the mapped port";
    auto mapped = Fetch("http://cdn.config.example.org/hello");
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->Text(), "hello world") << mapped->message;

    // A name mapped outside the machine is still refused.
    _web.SetConnectTo("cdn.config.example.org", 80, "192.0.2.1", 80);
    // Mapping the same name and port again takes the place of the first mapping, and the loopback
    // rule judges the address the name is sent to, not the name.
    auto outside = Fetch("http://cdn.config.example.org/hello");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->error, WebError::ConnectionFailed);
}

} // namespace
