#pragma once
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Trackable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};
struct CallHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs tasks and delayed or repeating calls, each belonging to an owner. Order: by start, then insertion;
// what is added during an update first waits on the next update; what is stopped never runs again.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the task up to its first wait at once, then once a frame while its owner lives.
    TaskHandle Start(const Trackable& owner, Task task);
    void Stop(TaskHandle handle);
    bool IsRunning(TaskHandle handle) const;

    CallHandle Invoke(const Trackable& owner, double delaySeconds, std::function<void()> call,
                      TimeKind kind = TimeKind::Scaled);
    // interval <= 0 repeats every frame.
    CallHandle InvokeRepeating(const Trackable& owner, double delaySeconds, double intervalSeconds,
                               std::function<void()> call, TimeKind kind = TimeKind::Scaled);
    void Cancel(CallHandle handle);
    bool IsPending(CallHandle handle) const;

    // Everything of this owner stops: tasks, calls.
    void StopAll(const Trackable& owner);
    std::size_t CountOwnedBy(const Trackable& owner) const {
        return CountOwnedBy(static_cast<const void*>(&owner));
    }
    // By the owner's address, which stays a valid key after the owner is gone.
    std::size_t CountOwnedBy(const void* ownerKey) const;
    // Frees the frames and calls of owners that are gone, now rather than on the next update.
    void DropDeadOwners();

    void Update();      // once a frame, after the components' Update
    void EndOfFrame();  // after rendering
    void Clear();

private:
    struct TaskEntry {
        std::uint64_t id;
        const void* ownerKey;
        std::weak_ptr<void> owner;
        Task::Handle root;
        bool stopped = false;
    };
    struct CallEntry {
        std::uint64_t id;
        const void* ownerKey;
        std::weak_ptr<void> owner;
        double due;
        double interval;
        bool repeating;
        TimeKind kind;
        std::function<void()> call;
        long long minFrame = 0;
        bool cancelled = false;
    };

    void ResumeTasks(bool endOfFrame);
    bool Ready(Task::Handle leaf, bool endOfFrame) const;
    static Task::Handle Leaf(Task::Handle root);
    void Resume(std::uint64_t id, Task::Handle handle);
    bool IsOnStack(std::uint64_t id) const;
    void StopEntry(TaskEntry& e);
    void DestroyEntry(TaskEntry& e);
    TaskEntry* FindTask(std::uint64_t id);
    void Sweep();

    const Time& _time;
    std::vector<TaskEntry> _tasks;
    std::vector<CallEntry> _calls;
    std::uint64_t _nextId = 1;
    // Tasks being resumed, innermost last: a task that starts another is still on the stack while it runs,
    // so neither may have its frame destroyed until its resume returns.
    std::vector<std::uint64_t> _running;
    int _updating = 0;
};

} // namespace engine
