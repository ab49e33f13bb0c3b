/*
 * Turns a C++20 coroutine into work spread over frames. Task is the move-only owner of the
 * coroutine frame, and the promise inside that frame is the shared state: an awaitable writes into
 * it what is being waited for, and the holder of the handle can read it there to decide when to
 * resume. Awaiting another Task links both promises, so control passes straight into the child and
 * comes back to the parent when the child ends. The promise's time pointer has to be set before
 * the body first runs, because the timed waits read it.
 */
#pragma once
#include "engine/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A resumable per-frame task. It starts when handed to a scheduler (running up to its first wait) and is
// resumed by the frame loop on the main thread. Awaitables: WaitForSeconds, WaitForSecondsRealtime,
// NextFrame, EndOfFrame, WaitUntil, WaitWhile, and another Task (runs it to its end first).
class [[nodiscard]] Task {
public:
    enum class WaitKind { None, Frame, EndOfFrame, Seconds, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        TimeKind timeKind = TimeKind::Scaled;
        double waitUntil = 0;
        long long waitFrame = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> continuation;
        const Time* time = nullptr;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Suspends before the body's first statement, which leaves room to set time on the promise
        // before a wait reads it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the finished frame alive, so done() can still be asked and
        // the owner destroys it. Control goes straight to an awaiting parent within the same
        // resume; with no parent, the no-op handle returns to whoever called resume.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto parent = h.promise().continuation) return parent;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Tasks are game code on the frame loop: an escaping exception is a programming error.
        void unhandled_exception() { std::terminate(); }

        // A child resumed while this waits on it; set by the awaiter below.
        struct ChildAwaiter {
            std::coroutine_handle<promise_type> childHandle;
            // An empty or already finished child does not suspend the parent.
            bool await_ready() const noexcept { return !childHandle || childHandle.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
                auto& p = parent.promise();
                p.waitKind = WaitKind::Child;
                p.child = childHandle;
                childHandle.promise().continuation = parent;
                childHandle.promise().time = p.time;
                return childHandle;
            }
            void await_resume() noexcept {}
        };
        ChildAwaiter await_transform(Task&& child);
        template <class Awaitable> Awaitable&& await_transform(Awaitable&& a) { return std::forward<Awaitable>(a); }

        ~promise_type() {
            if (_ownedChild) _ownedChild.destroy();
        }

    private:
        // The awaited child's frame belongs to this task: destroying the parent destroys the child.
        std::coroutine_handle<promise_type> _ownedChild;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& o) noexcept : _handle(std::exchange(o._handle, nullptr)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    // The scheduler takes the frame over.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Task(Handle h) : _handle(h) {}
    explicit Task(std::nullptr_t) {}
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle;
};

inline Task::promise_type::ChildAwaiter Task::promise_type::await_transform(Task&& child) {
    // A finished child's frame is kept until the next child is awaited or the parent goes. Release
    // leaves the awaited Task empty, so the frame has one owner.
    if (_ownedChild) _ownedChild.destroy();
    _ownedChild = child.Release();
    return ChildAwaiter{_ownedChild};
}

namespace detail {
// Timed waits suspend even when the time is already up, so WaitForSeconds(0) still gives control
// back once.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

namespace detail {
template <TimeKind Kind> struct WaitSeconds : WaitBase {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    void await_suspend(Task::Handle h) const {
        auto& p = h.promise();
        p.waitKind = Task::WaitKind::Seconds;
        p.timeKind = Kind;
        // Kept as an absolute time on the chosen clock: 0.5 s awaited at 2.0 gives 2.5. Scaled
        // time stands still at a time scale of 0, and such a wait with it.
        p.waitUntil = p.time->Now(Kind) + seconds;
    }
};
} // namespace detail

using WaitForSeconds = detail::WaitSeconds<TimeKind::Scaled>;
using WaitForSecondsRealtime = detail::WaitSeconds<TimeKind::Unscaled>;

struct NextFrame : detail::WaitBase {
    void await_suspend(Task::Handle h) const {
        auto& p = h.promise();
        p.waitKind = Task::WaitKind::Frame;
        p.waitFrame = p.time->frameCount;
    }
};

struct EndOfFrame : detail::WaitBase {
    void await_suspend(Task::Handle h) const {
        auto& p = h.promise();
        p.waitKind = Task::WaitKind::EndOfFrame;
        p.waitFrame = p.time->frameCount;
    }
};

struct WaitUntil : detail::WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> pred) : predicate(std::move(pred)) {}
    // A predicate that already holds lets the body go on without suspending.
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h) {
        auto& p = h.promise();
        p.waitKind = Task::WaitKind::Until;
        // The promise keeps the predicate for the whole wait, so what it captured by reference
        // must live as long.
        p.predicate = std::move(predicate);
    }
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> pred)
        : WaitUntil([pred = std::move(pred)] { return !pred(); }) {}
};

} // namespace engine
