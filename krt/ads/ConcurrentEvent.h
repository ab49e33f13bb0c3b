#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace krt {

// A multicast event that may be raised on any thread while handlers come and go on another: ad network
// SDKs report on threads of their own. Handlers run on the raising thread, in subscription order, over the
// list as it was when the raise began, with no lock held; one removed meanwhile is skipped if it has not
// started yet. A handler here should only hand its work to the main thread.
template <class... Args> class ConcurrentEvent {
    struct Slot {
        std::function<void(Args...)> handler;
        std::atomic<bool> removed{false};
    };
    struct Shared {
        std::mutex mutex;
        std::vector<std::shared_ptr<Slot>> slots;
    };

public:
    // Unsubscribes when reset or destroyed; outliving the event is fine.
    class [[nodiscard]] Subscription {
    public:
        Subscription() = default;
        Subscription(std::weak_ptr<Shared> shared, std::shared_ptr<Slot> slot)
            : _shared(std::move(shared)), _slot(std::move(slot)) {}
        Subscription(Subscription&& other) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                _shared = std::move(other._shared);
                _slot = std::move(other._slot);
            }
            return *this;
        }
        ~Subscription() { Reset(); }

        void Reset() {
            if (!_slot) return;
            _slot->removed.store(true);
            if (auto shared = _shared.lock()) {
                std::lock_guard lock(shared->mutex);
                std::erase(shared->slots, _slot);
            }
            _slot.reset();
            _shared.reset();
        }
        bool Active() const { return _slot && !_slot->removed.load(); }

    private:
        std::weak_ptr<Shared> _shared;
        std::shared_ptr<Slot> _slot;
    };

    ConcurrentEvent() = default;
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    Subscription Subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        {
            std::lock_guard lock(_shared->mutex);
            _shared->slots.push_back(slot);
        }
        return Subscription(_shared, slot);
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard lock(_shared->mutex);
            snapshot = _shared->slots;
        }
        for (const auto& slot : snapshot)
            if (!slot->removed.load()) slot->handler(args...);
    }

    std::size_t SubscriberCount() const {
        std::lock_guard lock(_shared->mutex);
        return _shared->slots.size();
    }

private:
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

} // namespace krt
