#pragma once
#include <string>

namespace core {

// Whether an analytics module is switched on by the app's remote settings.
class IAnalyticsModulesSettings {
public:
    virtual ~IAnalyticsModulesSettings() = default;
    virtual bool IsModuleActive(const std::string& moduleId) const = 0;
};

} // namespace core
