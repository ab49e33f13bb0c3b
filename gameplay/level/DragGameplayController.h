#pragma once
#include "gameplay/config/WaypointsPreset.h"
#include "gameplay/level/CategoryGameplayController.h"

#include <vector>

namespace core {
class BaseEventsSender;
}
namespace engine {
class GameObject;
class TweenEngine;
} // namespace engine

namespace gameplay {

class BaseDragItem;

// The practice level: the items the child has just met sit on a panel, their outlines pop up one by one on
// the background, and each item is dragged onto its own outline. As many items are played as there are
// places both for outlines and on the panel; the rest stay off.
class DragGameplayController : public CategoryGameplayController {
public:
    static constexpr double OutlineGrowTime = 0.5;
    static constexpr double OutlineStep = 0.5; // between two outlines popping up
    static constexpr double PanelHideTime = 0.2;

    void Inject(engine::Container& container) override;
    std::vector<WaypointsPreset>& WaypointsPresets() { return _waypointsPresets; }
    void SetPanel(engine::GameObject* panel, std::vector<engine::Transform*> panelWPs);
    // Shown with the main item (off when the set has none).
    void SetBubble(engine::GameObject* bubble, engine::GameObject* mainItemWP);

    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void StartGameplay() override;
    void PrepeareNextItem(BaseClickItem* item) override;
    void LoadItems() override;
    virtual void PrepeareNextPanel();

    // Not yet placed, in panel order once laid out.
    const std::vector<engine::Ref<BaseDragItem>>& Items() const { return _items; }
    const std::vector<engine::Ref<BaseDragItem>>& UsedItems() const { return _usedItems; }
    const std::vector<engine::Ref<engine::GameObject>>& Waypoints() const { return _waypoints; }
    engine::GameObject* MainItem() const { return _mainItem.Get(); }
    int LaidOut() const { return _laidOut; }

protected:
    // Plays the opening phrase when its clip exists.
    void PlayStartVoice(const std::string& key);
    core::BaseEventsSender* _events = nullptr;

private:
    void UsePreset(const WaypointsPreset& preset);
    void ItemPlaced();
    void ItemComplete(BaseDragItem& item);

    engine::TweenEngine* _tweens = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _panelWPs;
    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<engine::GameObject> _mainItemWP;
    engine::Ref<engine::GameObject> _mainItem;
    std::vector<WaypointsPreset> _waypointsPresets;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::GameObject> _places;
    std::vector<engine::Ref<engine::GameObject>> _waypoints;
    std::vector<engine::Ref<BaseDragItem>> _items;
    std::vector<engine::Ref<BaseDragItem>> _usedItems;
    int _laidOut = 0;
    int _placed = 0;
};

} // namespace gameplay
