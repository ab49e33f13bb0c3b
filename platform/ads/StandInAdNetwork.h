#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// How a zone's load ends.
enum class StandInLoadOutcome { Fill, Fail, Never };
// How a shown advert ends. Reward: the reward comes, then the close.
enum class StandInShowOutcome { Close, Reward, Fail, Click };
// Where an answer is delivered: inside the call, on the main thread in a later frame, or on the worker.
enum class StandInDelivery { Inline, NextFrame, Worker };

// What one zone id does. A negative closeAfter leaves a shown advert open until CloseShown.
struct StandInZoneScript {
    StandInLoadOutcome load = StandInLoadOutcome::Fill;
    std::string failText = "no fill";
    double loadDelay = 0;
    StandInShowOutcome show = StandInShowOutcome::Close;
    double closeAfter = 0;
    StandInDelivery delivery = StandInDelivery::Worker;
};

struct StandInLoadCallbacks {
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
};
struct StandInShowCallbacks {
    std::function<void()> onShowed;
    std::function<void()> onReward;
    std::function<void()> onClosed;
    std::function<void()> onFailed;
    std::function<void()> onClicked;
};

// An advert network for builds without a real one: every zone does what its script says, keyed by the zone
// id text ("*" is the default of ids not listed). Answers fall due on the engine's unscaled time, given by
// Update once a frame on the main thread, and are delivered where the script says (by default from the
// network's worker thread, as real SDKs call back). The worker is joined on destruction; what it still
// held is dropped.
class StandInAdNetwork {
public:
    static constexpr std::string_view DefaultZone = "*";
    static constexpr std::string_view SdkVersion = "1.0.0-standin";

    StandInAdNetwork();
    ~StandInAdNetwork();
    StandInAdNetwork(const StandInAdNetwork&) = delete;
    StandInAdNetwork& operator=(const StandInAdNetwork&) = delete;

    void SetScript(std::string zoneId, StandInZoneScript script);
    void ClearScripts();
    StandInZoneScript ScriptOf(std::string_view zoneId) const;

    // Main thread. An answer of a zone that is not due yet waits for Update.
    void Load(const std::string& zoneId, StandInLoadCallbacks callbacks);
    void Show(const std::string& zoneId, StandInShowCallbacks callbacks);
    // Closes the advert on screen (its close button): the reward first when it earns one. False when none.
    bool CloseShown();
    // The advert on screen, if any.
    std::optional<std::string> ShownZone() const;
    // The zone id and when the advert on screen opened (unscaled seconds).
    double ShownSince() const;

    // Main thread, once a frame: delivers what fell due.
    void Update(double unscaledNow);
    double Now() const;
    // Blocks until the worker has delivered everything handed to it.
    void WaitIdle();
    // Every zone id asked to load, in order.
    std::vector<std::string> LoadRequests() const;
    // Answers waiting for their time or their frame, and on the worker.
    std::size_t Pending() const;

private:
    struct Answer {
        double due = 0;
        StandInDelivery delivery = StandInDelivery::Worker;
        std::function<void()> call;
        std::uint64_t frame = 0;
    };
    void Queue(double delay, StandInDelivery delivery, std::function<void()> call);
    void CloseShownLocked(std::unique_lock<std::mutex>& lock);
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::map<std::string, StandInZoneScript, std::less<>> _scripts;
    std::vector<Answer> _waiting;   // not due, or due on a later frame
    std::deque<std::function<void()>> _work; // handed to the worker
    bool _workerBusy = false;
    bool _stop = false;
    double _now = 0;
    std::uint64_t _frame = 0;

    struct Shown {
        std::string zoneId;
        StandInZoneScript script;
        StandInShowCallbacks callbacks;
        double since = 0;
    };
    std::optional<Shown> _shown;
    std::vector<std::string> _loadRequests;
    std::thread _worker;
};

} // namespace platform
