#pragma once
#include "engine/Guarded.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Work that arrives on other threads (network callbacks, SDK workers) waits here for the main thread,
// which drains the queue once a frame. Post is the only call that may come from another thread. Every
// action is bound to its owner's life: one whose owner is gone by the drain is dropped.
class MainThreadDispatcher {
public:
    void Post(std::weak_ptr<void> ownerLife, std::function<void()> action) {
        std::lock_guard lock(_mutex);
        _queue.emplace_back(std::move(ownerLife), std::move(action));
    }
    void Post(const Trackable& owner, std::function<void()> action) {
        Post(owner.LifeToken(), std::move(action));
    }
    // Runs what was queued before the drain began; actions posted meanwhile wait for the next frame.
    void Drain() {
        std::vector<Guarded<void()>> batch;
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
    std::vector<Guarded<void()>> _queue;
};

} // namespace engine
