#pragma once
#include "engine/Trackable.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotState {
    bool removed = false;
};
} // namespace detail

// Keeps one handler subscribed; unsubscribes when it is reset or dies. Outliving the event is fine.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::SlotState> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&& o) noexcept : _slot(std::move(o._slot)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _slot = std::move(o._slot);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto s = _slot.lock()) s->removed = true;
        _slot.reset();
    }
    bool Active() const {
        auto s = _slot.lock();
        return s && !s->removed;
    }

private:
    std::weak_ptr<detail::SlotState> _slot;
};

// A multicast event. Handlers run in subscription order over the list as it was when Raise began:
// handlers added meanwhile wait for the next raise, handlers removed meanwhile are skipped.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& s : _slots)
            s->removed = true;
    }

    Subscription Subscribe(Handler handler) {
        Prune();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        _slots.push_back(slot);
        return Subscription(std::weak_ptr<detail::SlotState>(slot));
    }

    // The handler lives as long as its owner; a lambda never subscribes without one.
    void Subscribe(const Trackable& owner, Handler handler) {
        Prune();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->owner = owner.LifeToken();
        slot->owned = true;
        _slots.push_back(std::move(slot));
    }

    void Raise(Args... args) {
        const std::size_t count = _slots.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = _slots[i];
            if (slot->removed) continue;
            if (slot->owned && slot->owner.expired()) {
                slot->removed = true;
                continue;
            }
            slot->handler(args...);
        }
        --_raising;
        Prune();
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (auto& s : _slots)
            if (!s->removed && !(s->owned && s->owner.expired())) ++n;
        return n;
    }
    void Clear() {
        for (auto& s : _slots)
            s->removed = true;
        Prune();
    }

private:
    struct Slot : detail::SlotState {
        Handler handler;
        std::weak_ptr<void> owner;
        bool owned = false;
    };

    void Prune() {
        if (_raising > 0) return;
        // A dead owner's handler goes too, so what it captured is not kept until the event next fires.
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) {
            return s->removed || (s->owned && s->owner.expired());
        });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    int _raising = 0;
};

} // namespace engine
