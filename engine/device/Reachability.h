#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

struct ReachabilityOptions {
    // Numeric addresses resolve without a lookup, so a check never waits on DNS.
    std::string host = "1.1.1.1";
    std::uint16_t port = 53;
    std::chrono::milliseconds timeout{1500};
    std::chrono::milliseconds interval{10000};
    // What IsReachable answers before the first check has finished: a false "no internet" message
    // at start-up is worse than a link that then fails to load.
    bool assumeReachableAtStart = true;
};

// Whether the internet can be reached, found by a worker thread that tries a TCP connection to a
// known host every interval. Reading the answer never blocks: it is the last result, kept in an atomic.
class Reachability {
public:
    explicit Reachability(ReachabilityOptions options = {});
    ~Reachability(); // stops the worker; an attempt in progress is cut short
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    void Start(); // the first check runs at once
    void Stop();
    bool Running() const { return _worker.joinable(); }

    bool IsReachable() const;
    // Tests force an answer; nullopt goes back to the real checks.
    void SetOverride(std::optional<bool> reachable);
    // Asks the worker for a check now instead of at the end of the interval.
    void CheckNow();
    // Finished checks, for waiting on a result.
    std::uint64_t CheckCount() const { return _checks.load(); }

    // One blocking attempt: true when a TCP connection to host:port opens within the time-out.
    // wakeFd, when not -1, cuts the attempt short when it becomes readable.
    static bool TryConnect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                           int wakeFd = -1);

private:
    void Run();

    ReachabilityOptions _options;
    std::atomic<bool> _reachable;
    std::atomic<int> _override{-1}; // -1 none, 0 not reachable, 1 reachable
    std::atomic<std::uint64_t> _checks{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    bool _checkRequested = false;
    int _wakePipe[2] = {-1, -1};
    std::thread _worker;
};

} // namespace engine
