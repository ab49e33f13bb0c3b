/*
 * Resumes coroutine tasks and fires timed calls, each bound to the life of an owner. Update
 * resumes the tasks whose wait is over and then makes the calls that are due; EndOfFrame resumes
 * those waiting for the end of the frame. Both loops walk their lists by index while callbacks may
 * add, stop or cancel entries. Such entries are therefore just marked, and Sweep erases them once
 * no loop or resume is in progress.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Waits are compared with a microsecond of slack, so 6 frames of 1/60 s reach a wait of 0.1f despite the
// float's rounding and the sum's.
constexpr double TimeSlack = 1e-6;
} // namespace

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& e : _tasks) DestroyEntry(e);
    _tasks.clear();
    _calls.clear();
}

TaskHandle Scheduler::Start(const Trackable& owner, Task task) {
    if (!task.Valid()) return {};
    Task::Handle root = task.Release();
    root.promise().time = &_time;
    const std::uint64_t id = _nextId++;
    _tasks.push_back(TaskEntry{id, &owner, owner.LifeToken(), root});
    // Run to the first wait now, as a caller expects of a task it just started.
    Resume(id, root);
    // It may have finished (or stopped itself) without waiting: nothing is left to resume.
    if (TaskEntry* e = FindTask(id); e && (e->stopped || e->root.done())) DestroyEntry(*e);
    Sweep();
    // A task that finished during its first run still yields a handle; IsRunning answers false for
    // it.
    return TaskHandle{id};
}

void Scheduler::Resume(std::uint64_t id, Task::Handle handle) {
    // A running task may start another, which is resumed at once, so the ids form a stack. When
    // task 1 starts task 2 it holds 1, 2, and neither frame may be destroyed until its own resume
    // returns.
    _running.push_back(id);
    handle.resume();
    _running.pop_back();
}

bool Scheduler::IsOnStack(std::uint64_t id) const {
    return std::find(_running.begin(), _running.end(), id) != _running.end();
}

Scheduler::TaskEntry* Scheduler::FindTask(std::uint64_t id) {
    for (auto& e : _tasks)
        if (e.id == id) return &e;
    return nullptr;
}

void Scheduler::StopEntry(TaskEntry& e) {
    e.stopped = true;
    // A task still being resumed (itself, or one that started the task now running) is on the stack: its
    // frame goes once its resume has returned.
    if (!IsOnStack(e.id)) DestroyEntry(e);
}

void Scheduler::DestroyEntry(TaskEntry& e) {
    if (e.root) e.root.destroy();
    // The null root is what Sweep erases by, and it keeps a second call from destroying the frame
    // twice.
    e.root = nullptr;
    e.stopped = true;
}

void Scheduler::Stop(TaskHandle handle) {
    for (auto& e : _tasks)
        if (e.id == handle.id && !e.stopped) StopEntry(e);
    Sweep();
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    return std::any_of(_tasks.begin(), _tasks.end(), [&](const TaskEntry& e) {
        return e.id == handle.id && !e.stopped && e.root && !e.root.done();
    });
}

CallHandle Scheduler::Invoke(const Trackable& owner, double delaySeconds, std::function<void()> call,
                             TimeKind kind) {
    const std::uint64_t id = _nextId++;
    _calls.push_back(CallEntry{id, &owner, owner.LifeToken(), _time.Now(kind) + delaySeconds, 0, false, kind,
                               std::move(call)});
    return CallHandle{id};
}

CallHandle Scheduler::InvokeRepeating(const Trackable& owner, double delaySeconds, double intervalSeconds,
                                      std::function<void()> call, TimeKind kind) {
    const std::uint64_t id = _nextId++;
    // A negative interval becomes 0, which Update treats as once per frame.
    _calls.push_back(CallEntry{id, &owner, owner.LifeToken(), _time.Now(kind) + delaySeconds,
                               std::max(0.0, intervalSeconds), true, kind, std::move(call)});
    return CallHandle{id};
}

void Scheduler::Cancel(CallHandle handle) {
    for (auto& c : _calls)
        if (c.id == handle.id) c.cancelled = true;
    Sweep();
}

bool Scheduler::IsPending(CallHandle handle) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const CallEntry& c) { return c.id == handle.id && !c.cancelled; });
}

void Scheduler::StopAll(const Trackable& owner) {
    // Matched by the owner's address, not its life token, so this also works for an owner whose
    // life has already ended.
    for (auto& e : _tasks)
        if (e.ownerKey == &owner && !e.stopped) StopEntry(e);
    for (auto& c : _calls)
        if (c.ownerKey == &owner) c.cancelled = true;
    Sweep();
}

std::size_t Scheduler::CountOwnedBy(const void* ownerKey) const {
    std::size_t n = 0;
    for (auto& e : _tasks)
        if (e.ownerKey == ownerKey && !e.stopped && e.root) ++n;
    for (auto& c : _calls)
        if (c.ownerKey == ownerKey && !c.cancelled) ++n;
    return n;
}

// Frees the frames and captured data of dead owners without waiting for Update to come across
// them.
void Scheduler::DropDeadOwners() {
    for (auto& e : _tasks)
        if (!e.stopped && e.owner.expired()) StopEntry(e);
    for (auto& c : _calls)
        if (c.owner.expired()) c.cancelled = true;
    Sweep();
}

// Follows the chain of awaited tasks to the one that is really waiting: if A awaits B and B awaits
// C, it returns C. Resuming A instead would run it on before B had finished.
Task::Handle Scheduler::Leaf(Task::Handle root) {
    Task::Handle leaf = root;
    while (true) {
        auto& p = leaf.promise();
        if (p.waitKind != Task::WaitKind::Child || !p.child || p.child.done()) return leaf;
        leaf = p.child;
    }
}

bool Scheduler::Ready(Task::Handle leaf, bool endOfFrame) const {
    auto& p = leaf.promise();
    switch (p.waitKind) {
    case Task::WaitKind::None: return !endOfFrame;
    // A strict comparison: a wait recorded with frame 10 is over in frame 11 at the earliest. The
    // end-of-frame case below also accepts the recorded frame itself.
    case Task::WaitKind::Frame: return !endOfFrame && _time.frameCount > p.waitFrame;
    case Task::WaitKind::EndOfFrame: return endOfFrame && _time.frameCount >= p.waitFrame;
    case Task::WaitKind::Seconds: return !endOfFrame && _time.Now(p.timeKind) + TimeSlack >= p.waitUntil;
    case Task::WaitKind::Until: return !endOfFrame && p.predicate && p.predicate();
    case Task::WaitKind::Child: return false;
    }
    return false;
}

void Scheduler::ResumeTasks(bool endOfFrame) {
    ++_updating;
    // Tasks started during the loop lie beyond this count. Start has already run them to their
    // first wait, so they are next looked at in a later pass.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_tasks[i].stopped || !_tasks[i].root) continue;
        if (_tasks[i].owner.expired()) {
            DestroyEntry(_tasks[i]);
            continue;
        }
        if (_tasks[i].root.done()) {
            DestroyEntry(_tasks[i]);
            continue;
        }
        Task::Handle leaf = Leaf(_tasks[i].root);
        if (!Ready(leaf, endOfFrame)) continue;
        // Cleared before the resume, because the task may record its next wait while it runs and
        // clearing afterwards would wipe that out.
        leaf.promise().waitKind = Task::WaitKind::None;
        // The leaf is resumed under the root's id, so a nested task that stops the whole task is
        // still seen as on the stack.
        Resume(_tasks[i].id, leaf);
        // Entries may have been added meanwhile; the index still names the same entry.
        TaskEntry& e = _tasks[i];
        // A task stopped during its own resume was only marked by StopEntry; its frame can go now
        // that the resume has returned.
        if (e.stopped || e.root.done()) DestroyEntry(e);
    }
    --_updating;
}

void Scheduler::Update() {
    // Tasks go before the call count is taken, so a call with no delay made by a task here can
    // still fire in this Update. One added by another call waits for the next.
    ResumeTasks(false);
    ++_updating;
    const std::size_t count = _calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_calls[i].cancelled) continue;
        if (_calls[i].owner.expired()) {
            _calls[i].cancelled = true;
            continue;
        }
        const double now = _time.Now(_calls[i].kind);
        if (now + TimeSlack < _calls[i].due || _time.frameCount < _calls[i].minFrame) continue;
        if (!_calls[i].repeating) {
            // Marked before it is made, so IsPending already answers false inside the call.
            _calls[i].cancelled = true;
        } else if (_calls[i].interval > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1.0
            // with interval 0.5 and fired at 1.02, it is next due at 1.5. Fired at 3.0 instead,
            // 1.5 is already past and the next due time becomes 3.5.
            _calls[i].due += _calls[i].interval;
            // After a long stall, go on from now rather than firing a burst of missed calls.
            if (_calls[i].due + TimeSlack < now) _calls[i].due = now + _calls[i].interval;
        } else {
            // With no interval the due time stays in the past, so the frame number is what holds
            // the call to once per frame.
            _calls[i].minFrame = _time.frameCount + 1;
        }
        // Copy: the call may add calls (reallocating the list) or cancel itself.
        auto call = _calls[i].call;
        call();
    }
    --_updating;
    Sweep();
}

void Scheduler::EndOfFrame() {
    ResumeTasks(true);
    Sweep();
}

void Scheduler::Sweep() {
    // Erasing now would shift the entries under a loop's index or remove one whose task is still
    // on the stack. The outermost caller sweeps later.
    if (_updating > 0 || !_running.empty()) return;
    std::erase_if(_tasks, [](const TaskEntry& e) { return !e.root; });
    std::erase_if(_calls, [](const CallEntry& c) { return c.cancelled; });
}

} // namespace engine

