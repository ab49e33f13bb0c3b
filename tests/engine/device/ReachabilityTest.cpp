/*
 * Tests the reachability check against real sockets on the loopback interface, so no outside
 * network is needed. LocalPort provides a port that either accepts or refuses connections, and
 * Options() points the checker at it. Checks run on a worker after Start(), so the tests wait on
 * the check counter through WaitForChecks() before reading the answer.
 */
#include "engine/device/Reachability.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {
using namespace std::chrono_literals;
using engine::Reachability;
using engine::ReachabilityOptions;

// A TCP socket bound to 127.0.0.1 on a free port; listening or, once closed, a refused port.
class LocalPort {
public:
    explicit LocalPort(bool listen) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which asks the system to pick a free one at bind().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        // Reads back which port was chosen; it arrives in network byte order.
        getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // No accept() is needed: the system completes connections waiting in the backlog by
        // itself. In the other case the number is kept after the socket is closed, and connecting
        // to it is refused.
        if (listen)
            ::listen(_fd, 4);
        else
            Close();
    }
    ~LocalPort() { Close(); }
    void Close() {
        if (_fd >= 0) close(_fd);
        // Forgetting the descriptor makes a second Close() harmless, so the destructor cannot
        // close a number that has since been reused.
        _fd = -1;
    }
    std::uint16_t Port() const { return _port; }

private:
    int _fd = -1;
    std::uint16_t _port = 0;
};

ReachabilityOptions Options(std::uint16_t port) {
    ReachabilityOptions options;
    options.host = "127.0.0.1";
    options.port = port;
    options.timeout = 1000ms;
    options.interval = 60s; // only the first check and those asked for
    return options;
}

// Polls for up to 500 * 10 ms = 5 seconds, five times the connection timeout in Options(). The
// count is a running total since the start, so waiting for a second check means passing 2.
bool WaitForChecks(const Reachability& reachability, std::uint64_t count) {
    for (int i = 0; i < 500 && reachability.CheckCount() < count; ++i)
        std::this_thread::sleep_for(10ms);
    return reachability.CheckCount() >= count;
}

TEST(Reachability, ConnectsToAListeningPortOnly) {
    LocalPort listening(true), closed(false);
    EXPECT_TRUE(Reachability::TryConnect("127.0.0.1", listening.Port(), 1000ms));
    EXPECT_FALSE(Reachability::TryConnect("127.0.0.1", closed.Port(), 1000ms));
    // A name that cannot be resolved is an ordinary failure, whatever the port.
    EXPECT_FALSE(Reachability::TryConnect("not a host name", 53, 1000ms));
}

TEST(Reachability, WorkerReportsTheLastCheck) {
    LocalPort listening(true), closed(false);
    // The assumed answer is the opposite of the expected one in both cases, so a pass proves that
    // the check replaced it.
    const struct {
        std::uint16_t port;
        bool assumed, expected;
    } Cases[] = {{listening.Port(), false, true}, {closed.Port(), true, false}};
    for (const auto& c : Cases) {
        ReachabilityOptions options = Options(c.port);
        options.assumeReachableAtStart = c.assumed;
        Reachability reachability(options);
        // Read before Start(), while no check can have changed the assumption.
        EXPECT_EQ(reachability.IsReachable(), c.assumed);
        reachability.Start();
        ASSERT_TRUE(WaitForChecks(reachability, 1));
        EXPECT_EQ(reachability.IsReachable(), c.expected) << c.port;
    }
}

TEST(Reachability, NoticesAChangeWhenAskedToCheck) {
    // Held by pointer so that the port can be closed halfway through the test.
    auto server = std::make_unique<LocalPort>(true);
    Reachability reachability(Options(server->Port()));
    reachability.Start();
    ASSERT_TRUE(WaitForChecks(reachability, 1));
    EXPECT_TRUE(reachability.IsReachable());
    server.reset();
    // The port must be closed before this call, or the check could still connect. With an interval
    // of 60 seconds, the second check comes from this request and not from the timer.
    reachability.CheckNow();
    ASSERT_TRUE(WaitForChecks(reachability, 2));
    EXPECT_FALSE(reachability.IsReachable());
    reachability.Stop();
    EXPECT_FALSE(reachability.Running());
}

TEST(Reachability, OverrideForcesTheAnswer) {
    LocalPort listening(true);
    Reachability reachability(Options(listening.Port()));
    reachability.SetOverride(false);
    reachability.Start();
    // Waits for a successful check, so the false below must come from the override.
    ASSERT_TRUE(WaitForChecks(reachability, 1));
    EXPECT_FALSE(reachability.IsReachable());
    reachability.SetOverride(true);
    EXPECT_TRUE(reachability.IsReachable());
    // Lifting the override uncovers the result of the worker's check, which is true for a
    // listening port.
    reachability.SetOverride(std::nullopt);
    EXPECT_TRUE(reachability.IsReachable());
}

} // namespace
