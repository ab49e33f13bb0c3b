#pragma once
#include "gameplay/config/WaypointsPreset.h"
#include "gameplay/level/CategoryGameplayController.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace gameplay {

// The tap levels: the item set's items stand on the places of one layout and are played one at a time, in
// order; a main item, when the set has one, comes first and then flies into the bubble.
class ClickGameplayController : public CategoryGameplayController {
public:
    static constexpr float BubbleScale = 0.7f;
    static constexpr double BubbleTime = 0.5;
    static constexpr double FlyDelay = 0.51;
    static constexpr double FlyTime = 0.5;
    static constexpr float MainItemDepth = -3;

    std::vector<WaypointsPreset>& WaypointsPresets() { return _waypointsPresets; }
    void SetBubble(engine::GameObject* bubble, engine::GameObject* bubbleItemWP);
    // Dresses each place made for a layout (a pedestal under the item, say).
    void SetPlaceDecorator(std::function<void(engine::GameObject&)> decorate) {
        _decoratePlace = std::move(decorate);
    }

    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void PrepeareNextItem(BaseClickItem* item) override;
    void LoadItems() override;

    // In play order; the tapped item leaves the list once it has finished.
    const std::vector<engine::Ref<BaseClickItem>>& Items() const { return _items; }
    BaseClickItem* CurrentItem() const { return _currentItem.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Waypoints() const { return _waypoints; }
    float TotalNeededProgress() const { return _totalNeededProgress; }

protected:
    // Makes the places of a layout under this object, in its order.
    void UsePreset(const WaypointsPreset& preset);
    void ShuffleWaypoints();
    // Every item gets the progress step and the move to the next item.
    void InitializeItems();
    // Item i to place i (after the main item when `mainApart`).
    void PlaceItems(bool mainApart);
    void PrepeareFirst();
    int LaidOutItems() const { return _laidOut; }

    std::vector<WaypointsPreset> _waypointsPresets;
    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<engine::GameObject> _bubbleItemWP;
    std::vector<engine::Ref<engine::GameObject>> _waypoints;
    std::vector<engine::Ref<BaseClickItem>> _items;
    engine::Ref<BaseClickItem> _currentItem;
    float _totalNeededProgress = 0;

private:
    void FlyIntoBubble(BaseClickItem& item);

    std::function<void(engine::GameObject&)> _decoratePlace;
    engine::Ref<engine::GameObject> _places;
    int _laidOut = 0;
};

} // namespace gameplay
