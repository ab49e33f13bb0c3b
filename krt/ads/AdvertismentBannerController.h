#pragma once
#include "core/content/IContentService.h"
#include "core/debug/IDebugService.h"
#include "engine/Container.h"
#include "krt/ads/AdvertismentBannerPause.h"
#include "krt/ads/IAdBehavior.h"

#include <memory>

namespace engine {
class World;
}

namespace krt {

// The banner rotation: once started it shows the best loaded banner every 33 s (or hides the banner when
// none is loaded), standing still while the banner is paused. Without a provider it does nothing.
class AdvertismentBannerController final : public engine::IInitializable,
                                           public engine::ITickable,
                                           public engine::IDisposable {
public:
    static constexpr double BannerRotationTime = 33;

    AdvertismentBannerController(core::IDebugService& debug, core::IContentService& content, IAdBehavior* provider,
                                 core::PopupManager* popups, engine::World& world);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void Show();
    void HideBanners();
    void SetRotationState(bool enabled);
    bool RotationEnabled() const { return _rotationEnabled; }
    AdvertismentBannerPause* BannerPause() const { return _bannerPause.get(); }

private:
    void Log(std::string_view message) const;

    core::IDebugService& _debug;
    core::IContentService& _content;
    IAdBehavior* _provider; // none: nothing to rotate or pause
    core::PopupManager* _popups;
    engine::World& _world;
    bool _initiated = false;
    bool _rotationEnabled = false;
    double _timer = BannerRotationTime;
    std::unique_ptr<AdvertismentBannerPause> _bannerPause;
    ConcurrentEvent<const std::string&>::Subscription _initSub;
};

} // namespace krt
