/*
 * Plays an advert network from per-zone scripts, with one mutex guarding state shared by the main
 * thread and the worker. Load and Show look up the zone's script and pass the resulting callbacks
 * to Queue, which runs them at once or keeps them until an Update finds them due. Update then runs
 * them itself or hands them to the worker loop in Run. Callbacks run with the mutex released, so
 * they may call back into the network.
 */
#include "platform/ads/StandInAdNetwork.h"

#include <algorithm>

namespace platform {

// The thread is the last member declared, so the mutex, the queues and the flags exist before Run
// first touches them.
StandInAdNetwork::StandInAdNetwork() : _worker([this] { Run(); }) {}

// A call the worker has already begun still finishes, as the join waits for it; answers that are
// queued or waiting are dropped.
StandInAdNetwork::~StandInAdNetwork() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _work.clear();
        _waiting.clear();
    }
    _wake.notify_all();
    _worker.join();
}

void StandInAdNetwork::SetScript(std::string zoneId, StandInZoneScript script) {
    std::lock_guard lock(_mutex);
    _scripts[std::move(zoneId)] = std::move(script);
}

void StandInAdNetwork::ClearScripts() {
    std::lock_guard lock(_mutex);
    _scripts.clear();
}

// The zone's own entry wins, then the "*" entry, then the struct's defaults: a fill without delay,
// delivered on the worker.
StandInZoneScript StandInAdNetwork::ScriptOf(std::string_view zoneId) const {
    std::lock_guard lock(_mutex);
    if (auto it = _scripts.find(zoneId); it != _scripts.end()) return it->second;
    if (auto it = _scripts.find(DefaultZone); it != _scripts.end()) return it->second;
    return {};
}

// Must be called without the mutex held: an inline call runs right here and may re-enter the
// network, and the other path takes the lock itself. An inline answer with a positive delay waits
// like the others and then runs in Update.
void StandInAdNetwork::Queue(double delay, StandInDelivery delivery, std::function<void()> call) {
    if (delivery == StandInDelivery::Inline && delay <= 0) {
        call();
        return;
    }
    std::lock_guard lock(_mutex);
    // With the clock at 10 and a delay of 1 the answer falls due at 11. The frame number keeps an
    // undelayed answer out of the Update that queued it.
    _waiting.push_back(Answer{_now + std::max(0.0, delay), delivery, std::move(call), _frame});
}

void StandInAdNetwork::Load(const std::string& zoneId, StandInLoadCallbacks callbacks) {
    const auto script = ScriptOf(zoneId);
    {
        std::lock_guard lock(_mutex);
        _loadRequests.push_back(zoneId);
    }
    switch (script.load) {
    case StandInLoadOutcome::Never: return;
    case StandInLoadOutcome::Fill:
        Queue(script.loadDelay, script.delivery, [cb = std::move(callbacks.onLoaded)] {
            if (cb) cb();
        });
        return;
    case StandInLoadOutcome::Fail:
        Queue(script.loadDelay, script.delivery, [cb = std::move(callbacks.onFailed), text = script.failText] {
            if (cb) cb(text);
        });
        return;
    }
}

void StandInAdNetwork::Show(const std::string& zoneId, StandInShowCallbacks callbacks) {
    const auto script = ScriptOf(zoneId);
    auto call = [](const std::function<void()>& f) {
        return [f] {
            if (f) f();
        };
    };
    // A failed show returns before the screen state is touched, so an advert already open stays
    // open.
    if (script.show == StandInShowOutcome::Fail) {
        Queue(0, script.delivery, call(callbacks.onFailed));
        return;
    }
    {
        std::unique_lock lock(_mutex);
        if (_shown) CloseShownLocked(lock); // one advert on screen at a time, as on a phone
        _shown = Shown{zoneId, script, callbacks, _now};
    }
    Queue(0, script.delivery, call(callbacks.onShowed));
    if (script.show == StandInShowOutcome::Click) Queue(0, script.delivery, call(callbacks.onClicked));
}

bool StandInAdNetwork::CloseShown() {
    std::unique_lock lock(_mutex);
    if (!_shown) return false;
    CloseShownLocked(lock);
    return true;
}

// Expects the lock held and returns with it held, but releases it in between because Queue needs
// it.
void StandInAdNetwork::CloseShownLocked(std::unique_lock<std::mutex>& lock) {
    // Taken off the screen before the lock is released, so an inline callback that calls
    // CloseShown finds no advert and this one is not closed twice.
    Shown shown = std::move(*_shown);
    _shown.reset();
    lock.unlock();
    auto call = [](const std::function<void()>& f) {
        return [f] {
            if (f) f();
        };
    };
    if (shown.script.show == StandInShowOutcome::Reward) Queue(0, shown.script.delivery, call(shown.callbacks.onReward));
    Queue(0, shown.script.delivery, call(shown.callbacks.onClosed));
    lock.lock();
}

std::optional<std::string> StandInAdNetwork::ShownZone() const {
    std::lock_guard lock(_mutex);
    if (!_shown) return std::nullopt;
    return _shown->zoneId;
}

double StandInAdNetwork::ShownSince() const {
    std::lock_guard lock(_mutex);
    return _shown ? _shown->since : 0;
}

double StandInAdNetwork::Now() const {
    std::lock_guard lock(_mutex);
    return _now;
}

void StandInAdNetwork::Update(double unscaledNow) {
    std::vector<std::function<void()>> here;
    {
        std::unique_lock lock(_mutex);
        // The clock does not run backwards, even if a smaller time is passed in.
        _now = std::max(_now, unscaledNow);
        // Counted up before anything is queued here: an answer stored in frame 5 passes the test
        // in frame 6, while one queued by the close below carries 6 and waits for frame 7.
        ++_frame;
        // An advert scripted to close by itself does so once its time is up.
        if (_shown && _shown->script.closeAfter >= 0 && _now - _shown->since >= _shown->script.closeAfter)
            CloseShownLocked(lock);
        std::vector<Answer> later;
        for (auto& answer : _waiting) {
            // Answers queued by this frame's own calls wait for the next one.
            const bool due = answer.due <= _now && answer.frame < _frame;
            if (!due)
                later.push_back(std::move(answer));
            else if (answer.delivery == StandInDelivery::Worker)
                _work.push_back(std::move(answer.call));
            else
                here.push_back(std::move(answer.call));
        }
        _waiting = std::move(later);
    }
    _wake.notify_all();
    // Run after the lock is released, as these calls may load or show again.
    for (auto& call : here) call();
}

void StandInAdNetwork::WaitIdle() {
    std::unique_lock lock(_mutex);
    // Covers only what was handed to the worker; answers still waiting for their time do not hold
    // this up.
    _idle.wait(lock, [this] { return _stop || (_work.empty() && !_workerBusy); });
}

std::vector<std::string> StandInAdNetwork::LoadRequests() const {
    std::lock_guard lock(_mutex);
    return _loadRequests;
}

std::size_t StandInAdNetwork::Pending() const {
    std::lock_guard lock(_mutex);
    return _waiting.size() + _work.size() + (_workerBusy ? 1 : 0);
}

void StandInAdNetwork::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_work.empty(); });
        if (_stop) break;
        auto call = std::move(_work.front());
        _work.pop_front();
        // Set under the same lock as the pop, so WaitIdle and Pending do not miss a call that has
        // left the queue but is still running.
        _workerBusy = true;
        lock.unlock();
        call();
        lock.lock();
        _workerBusy = false;
        if (_work.empty()) _idle.notify_all();
    }
    _workerBusy = false;
    _idle.notify_all();
}

} // namespace platform
