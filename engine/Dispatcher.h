#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that arrives on other threads (network callbacks, SDK workers) waits here for the main thread,
// which drains the queue once a frame. Post is the only call that may come from another thread.
class MainThreadDispatcher {
public:
    void Post(std::function<void()> action) {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
    }
    // Runs what was queued before the drain began; actions posted meanwhile wait for the next frame.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(_mutex);
            batch.swap(_queue);
        }
        for (auto& action : batch) action();
    }
    std::size_t Pending() const {
        std::lock_guard lock(_mutex);
        return _queue.size();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace engine
