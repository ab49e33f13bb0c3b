#pragma once
#include "core/content/BuildType.h"
#include "engine/Component.h"
#include "engine/Trackable.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace core {

class BuildVersionHolder;
class IContentService;

// Shows the app's version with its build type letter, then the packed build number, "d" marking a debug
// build: "v1.0.0f(417d)". Written each time it is enabled.
class BuildVersionLabel : public engine::Component {
public:
    BuildVersionLabel(const IContentService& contentService, BuildVersionHolder& versionHolder,
                      std::string appVersion, bool isDebugBuild);

    void SetLabel(engine::Label* label);
    static std::string Text(std::string_view appVersion, BuildType buildType, std::string_view buildNumber,
                            bool isDebugBuild);

protected:
    void OnEnable() override;

private:
    const IContentService& _contentService;
    BuildVersionHolder& _versionHolder;
    std::string _appVersion;
    bool _isDebugBuild;
    engine::Ref<engine::Label> _label;
};

} // namespace core
