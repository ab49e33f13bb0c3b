#pragma once
#include "gameplay/level/ClickGameplayController.h"

namespace core {
class BaseEventsSender;
}
namespace engine {
class ParticleSystem;
}

namespace gameplay {

class ItemsProgressBar;
class RightWrongClickItem;

// The hidden-object level: the items the child met in the first level are hidden in a busy picture and
// can all be tapped at any time. A found item grows in the middle of the screen with particles, then
// flies into its icon, which lights up; the level is won when the last one has arrived.
class HiddenObjectGameController : public ClickGameplayController {
public:
    static constexpr float TowardsViewer = 50;
    static constexpr double ZoomTime = 0.5;
    static constexpr double ShowTime = 1.5; // from the tap to the flight into the icon
    static constexpr double FlyTime = 0.35;

    void Inject(engine::Container& container) override;
    void SetFoundParticles(engine::ParticleSystem* particles);

    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void LoadItems() override;
    void StartGameplay() override;
    void PrepeareNextItem(BaseClickItem*) override {}
    void ShowHappyAnim(BaseClickItem& item) override;

    // The items not yet found.
    const std::vector<engine::Ref<RightWrongClickItem>>& RightItems() const { return _rightItems; }
    bool IsZooming() const { return _zooming; }

private:
    void ItemFound(RightWrongClickItem& item);
    void SetCollidersOfHidden(bool state);
    void SetTouchInput(bool enabled);
    std::vector<std::string> NamesToHide();

    core::BaseEventsSender* _events = nullptr;
    engine::Ref<engine::ParticleSystem> _foundParticles;
    engine::Ref<ItemsProgressBar> _itemsProgressBar;
    engine::Ref<engine::Camera> _uiCamera;
    std::vector<engine::Ref<RightWrongClickItem>> _rightItems;
    bool _zooming = false;
};

} // namespace gameplay
