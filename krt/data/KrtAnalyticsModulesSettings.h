#pragma once
#include "core/analytics/IAnalyticsModulesSettings.h"

namespace krt {

class KrtDataHolder;

// Answers from the running app's document; off while that document or its list is missing.
class KrtAnalyticsModulesSettings final : public core::IAnalyticsModulesSettings {
public:
    explicit KrtAnalyticsModulesSettings(const KrtDataHolder& holder) : _holder(holder) {}
    bool IsModuleActive(const std::string& moduleId) const override;

private:
    const KrtDataHolder& _holder; // an application service: outlives this one
};

} // namespace krt
