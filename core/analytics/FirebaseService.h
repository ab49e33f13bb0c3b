#pragma once
#include "core/analytics/IAnalyticsService.h"
#include "core/debug/IDebugService.h"
#include "engine/Container.h"
#include "platform/analytics/AnalyticsSdk.h"

#include <atomic>
#include <memory>

namespace core {

// The analytics sink over the analytics SDK. Events wait for nothing: until the SDK's dependency check has
// succeeded they are dropped without a trace (nothing is queued or retried), and after a failed check they
// are dropped for the rest of the run. User properties go to the SDK at once, checked or not.
//
// The check completes on the SDK's worker thread, which only sets the initialized flag (atomic); everything
// else runs on the main thread.
class FirebaseService final : public IAnalyticsService {
public:
    // The SDK must outlive the service.
    FirebaseService(IDebugService& debug, platform::AnalyticsSdk& sdk);
    // Owns its SDK.
    FirebaseService(IDebugService& debug, std::unique_ptr<platform::AnalyticsSdk> sdk);

    // The bound platform::AnalyticsSdk when there is one, else one writing into the engine's data folder.
    static std::unique_ptr<FirebaseService> Create(engine::Container& container);

    // Starts the dependency check.
    void Initialize() override;

    std::string_view Name() const override { return "Firebase"; }
    std::string_view Version() const override { return ""; }

    bool IsInitialized() const override { return _state->initialized.load(std::memory_order_acquire); }
    void LogEvent(std::string_view message) override;
    // Not sent by this sink.
    void LogEvent(std::string_view message, const std::vector<std::string>& parameters) override;
    void LogEvent(std::string_view message, const AnalyticsParameters& parameters) override;
    void SetUserProperty(AnalyticsUserPropertyId property, std::string_view value) override;

    platform::AnalyticsSdk& Sdk() { return _sdk; }

    // "{message}_({key}={value})" for every entry in order, the ones the SDK leaves out included.
    static std::string LogLine(std::string_view message, const AnalyticsParameters& parameters);

private:
    // Shared with the check's completion step, which may outlive the service when the SDK does.
    struct State {
        std::atomic<bool> initialized{false};
    };

    IDebugService& _debug;
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::unique_ptr<platform::AnalyticsSdk> _ownedSdk; // destroyed first: it waits for the check
    platform::AnalyticsSdk& _sdk;
};

} // namespace core
