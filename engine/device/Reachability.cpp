/*
 * Repeats a TCP connection attempt on a worker thread and publishes the outcome through atomics.
 * The mutex guards the stop and request flags, and the condition variable wakes the worker between
 * attempts. A notification cannot reach a worker that sits in poll, so Stop also writes to a pipe
 * that TryConnect watches.
 */
#include "engine/device/Reachability.h"

#include "engine/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {
struct AddressList {
    addrinfo* list = nullptr;
    ~AddressList() {
        if (list) freeaddrinfo(list);
    }
};
} // namespace

Reachability::Reachability(ReachabilityOptions options)
    : _options(std::move(options)), _reachable(_options.assumeReachableAtStart) {}

Reachability::~Reachability() {
    Stop();
}

void Reachability::Start() {
    if (_worker.joinable()) return;
    // Non-blocking ends keep the write in Stop from hanging, and close-on-exec keeps them out of
    // started programs.
    if (pipe2(_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        _wakePipe[0] = _wakePipe[1] = -1;
        LogWarning("Reachability", "no wake pipe: stopping waits for a check in progress");
    }
    _stop = false;
    _checkRequested = true;
    _worker = std::thread([this] { Run(); });
}

void Reachability::Stop() {
    if (!_worker.joinable()) return;
    {
        // Under the lock the flag cannot change between the worker's test of it and its going to
        // sleep, so the notification is not lost.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = write(_wakePipe[1], &byte, 1);
    }
    _worker.join();
    // Closed only after the join, because until then the worker may still be polling the read end.
    for (int& fd : _wakePipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

bool Reachability::IsReachable() const {
    const int forced = _override.load();
    return forced >= 0 ? forced == 1 : _reachable.load();
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    _override = reachable ? (*reachable ? 1 : 0) : -1;
}

void Reachability::CheckNow() {
    {
        std::lock_guard lock(_mutex);
        _checkRequested = true;
    }
    _wake.notify_all();
}

void Reachability::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        // Running out of time also leads to a check; that is the regular interval.
        _wake.wait_for(lock, _options.interval, [this] { return _stop || _checkRequested; });
        if (_stop) break;
        // Cleared before the attempt, so a CheckNow that comes during it leads to another round.
        _checkRequested = false;
        // Unlocked while connecting, or CheckNow and Stop would block for up to the whole attempt.
        lock.unlock();
        const bool reachable = TryConnect(_options.host, _options.port, _options.timeout, _wakePipe[0]);
        lock.lock();
        // A check cut short by Stop says nothing about the network.
        if (_stop) break;
        // Stored before the count rises, so whoever waits for a new count then reads the result
        // that belongs to it.
        _reachable = reachable;
        ++_checks;
    }
}

bool Reachability::TryConnect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                              int wakeFd) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    AddressList addresses;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses.list) != 0) return false;
    // One deadline for all addresses: if the first uses 1000 of 1500 ms, the second has 500 left.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (const addrinfo* a = addresses.list; a; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        bool connected = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!connected && errno == EINPROGRESS) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The remaining time is held at zero or above, as poll takes a negative time-out to
            // mean waiting without end.
            pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
            const int ready =
                poll(fds, wakeFd >= 0 ? 2 : 1, static_cast<int>(std::max<long long>(0, left.count())));
            if (ready > 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
                // The poll result only says that the attempt is over. SO_ERROR tells how it ended,
                // with 0 for connected.
                int error = 0;
                socklen_t length = sizeof error;
                connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
            }
            if (ready > 0 && wakeFd >= 0 && (fds[1].revents & POLLIN)) {
                close(fd);
                return false;
            }
        }
        close(fd);
        if (connected) return true;
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return false;
}

} // namespace engine
