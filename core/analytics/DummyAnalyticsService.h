/*
 * Implements the analytics interface with methods that do nothing, so callers need no separate
 * path for when analytics is absent.
 */
#pragma once
#include "core/analytics/IAnalyticsService.h"
#include "engine/Container.h"

#include <memory>

namespace core {

// A sink that sends nothing, for builds without analytics.
class DummyAnalyticsService final : public IAnalyticsService {
public:
    // The container is not needed here; taking it gives the same call form as
    // FirebaseService::Create.
    static std::unique_ptr<DummyAnalyticsService> Create(engine::Container&) {
        return std::make_unique<DummyAnalyticsService>();
    }

    void Initialize() override {}
    std::string_view Name() const override { return "Dummy"; }
    std::string_view Version() const override { return ""; }
    // True even before Initialize, so a caller that checks for readiness is not held up.
    bool IsInitialized() const override { return true; }
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, const std::vector<std::string>&) override {}
    void LogEvent(std::string_view, const AnalyticsParameters&) override {}
    void SetUserProperty(AnalyticsUserPropertyId, std::string_view) override {}
};

} // namespace core
