/*
 * Passes events and user properties to the analytics SDK and mirrors the events it sends in the
 * debug log. Initialize starts an asynchronous check whose callback sets a shared flag, and the
 * event methods return early while that flag is unset. Parameters are filtered to the kinds the
 * SDK takes, while the log line is built from the full list.
 */
#include "core/analytics/FirebaseService.h"

#include "core/analytics/AnalyticsConsts.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <stdexcept>
#include <type_traits>

namespace core {

FirebaseService::FirebaseService(IDebugService& debug, platform::AnalyticsSdk& sdk)
    : _debug(debug), _sdk(sdk) {}

// Members are initialized in the order they are declared, so _ownedSdk must stay declared before
// _sdk, which binds to the object it holds. The pointer passed in must not be null.
FirebaseService::FirebaseService(IDebugService& debug, std::unique_ptr<platform::AnalyticsSdk> sdk)
    : _debug(debug), _ownedSdk(std::move(sdk)), _sdk(*_ownedSdk) {}

std::unique_ptr<FirebaseService> FirebaseService::Create(engine::Container& container) {
    IDebugService& debug = container.Resolve<IDebugService>();
    // A bound SDK is only borrowed, and the engine is not looked up at all in that case.
    if (auto* sdk = container.TryResolve<platform::AnalyticsSdk>())
        return std::make_unique<FirebaseService>(debug, *sdk);
    auto* engine = container.TryResolve<engine::Engine>();
    if (!engine)
        throw std::logic_error("FirebaseService: bind engine::Engine (its data folder holds the analytics "
                               "file) or a platform::AnalyticsSdk instance");
    return std::make_unique<FirebaseService>(
        debug,
        std::make_unique<platform::AnalyticsSdk>(engine->DataDir() / platform::AnalyticsSdk::LogFileName));
}

void FirebaseService::Initialize() {
    // Captures a copy of the shared pointer instead of this, so a callback that comes after the
    // service is gone still writes to a live flag.
    _sdk.CheckAndFixDependenciesAsync([state = _state](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            // The release store pairs with the acquire load in IsInitialized, so a thread that
            // sees true also sees what was written before it.
            state->initialized.store(true, std::memory_order_release);
            return;
        }
        engine::LogError("Firebase", "Could not resolve all Firebase dependencies: " +
                                         std::string(platform::DependencyStatusName(status)));
    });
}

void FirebaseService::LogEvent(std::string_view message) {
    if (!IsInitialized()) return;
    _sdk.LogEvent(message);
    _debug.Log(AnalyticsConsts::LogTag, message, AnalyticsConsts::LogColor);
}

void FirebaseService::LogEvent(std::string_view, const std::vector<std::string>&) {}

void FirebaseService::LogEvent(std::string_view message, const AnalyticsParameters& parameters) {
    if (!IsInitialized()) return;
    if (parameters.empty()) {
        LogEvent(message);
        return;
    }
    std::vector<platform::AnalyticsSdkParameter> sdkParameters;
    for (const auto& parameter : parameters) {
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        const auto& key = parameter.key;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // With a = int 5 and b = std::int64_t 5, only b reaches the SDK. If no parameter
                // qualifies, the event is still sent, with an empty list.
                if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::int64_t> ||
                              std::is_same_v<V, double>)
                    sdkParameters.push_back({key, v});
            },
            parameter.value);
    }
    _sdk.LogEvent(message, sdkParameters);
    _debug.Log(AnalyticsConsts::LogTag, LogLine(message, parameters), AnalyticsConsts::LogColor);
}

void FirebaseService::SetUserProperty(AnalyticsUserPropertyId property, std::string_view value) {
    _sdk.SetUserProperty(AnalyticsUserPropertyName(property), value);
}

// For message "E" with a flag a = true and an absent value b, the line is "E_(a=True)_(b=)".
std::string FirebaseService::LogLine(std::string_view message, const AnalyticsParameters& parameters) {
    std::string line(message);
    for (const auto& [key, value] : parameters)
        line += "_(" + key + "=" + AnalyticsValueText(value) + ")";
    return line;
}

} // namespace core
