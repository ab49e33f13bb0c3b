#pragma once
#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

// Anything others may point at without owning it: game objects, components, services.
// Its life token dies with it, so every Ref to it reads as empty from then on.
class Trackable {
public:
    Trackable() : _life(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<void> LifeToken() const { return _life; }

protected:
    // Ends the life early (an object being destroyed), before its memory goes.
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<void> _life;
};

// A weak handle: never owns, empty once its target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        requires std::is_base_of_v<Trackable, T>
        : _life(target ? target->LifeToken() : std::weak_ptr<void>{}), _ptr(target) {}
    Ref(T& target)
        requires std::is_base_of_v<Trackable, T>
        : Ref(&target) {}
    // For interfaces that are not Trackable themselves: the life of the object that implements them.
    Ref(T* target, std::weak_ptr<void> life) : _life(std::move(life)), _ptr(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _life(other.Life()), _ptr(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _ptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "Ref used after its target was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }
    const std::weak_ptr<void>& Life() const { return _life; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<void> _life;
    T* _ptr = nullptr;
};

} // namespace engine
