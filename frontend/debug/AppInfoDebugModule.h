#pragma once
#include "frontend/debug/AbstractDebugModule.h"

namespace core {
class IAdvertismentVersionHolder;
class IAnalyticsService;
class IGraphicPlatformInfo;
class ILocalizationController;
} // namespace core

namespace frontend {

// "AppInfo": the graphics platform, the languages, the analytics sink and, once the SDK's mediation is
// bound, each advert adapter's version.
class AppInfoDebugModule : public AbstractDebugModule {
public:
    void Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) override;
    std::string ModuleName() const override { return "AppInfo"; }
    void Show() override;

protected:
    void InitInner() override;

private:
    void Fill();

    core::IGraphicPlatformInfo* _graphicPlatform = nullptr;
    core::ILocalizationController* _localization = nullptr;
    core::IAnalyticsService* _analytics = nullptr;
    core::IAdvertismentVersionHolder* _versions = nullptr;
    engine::Ref<DebugLabel> _graphicPlatformLabel, _languageLabel, _rawLanguageLabel;
};

} // namespace frontend
