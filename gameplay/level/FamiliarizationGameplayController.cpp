/*
 * Sets up the tap level in a fixed order, from layout and items to background, anchors and
 * placing, and stops a tapped item from taking further touches.
 */
#include "gameplay/level/FamiliarizationGameplayController.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/items/BaseClickItem.h"

namespace gameplay {

void FamiliarizationGameplayController::Inject(engine::Container& container) {
    ClickGameplayController::Inject(container);
    _events = container.TryResolve<core::BaseEventsSender>();
}

void FamiliarizationGameplayController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    CacheScreenName();
    if (_events) _events->FunnelsEventsGroup().StartScreen(CachedScreenName());
    // The layout is picked at random before anything is placed; with no presets the waypoints
    // already set are kept.
    if (!_waypointsPresets.empty()) UsePreset(core::utils::ListExtensions::GetRandomItem(_waypointsPresets));
    LoadItems();
    SetProgressBar(bar);
    PlaceBackground();
    BindAnchors(camera);
    ShuffleWaypoints();
    PlaceItems(CurrentItemsConfig().IsMainItemExist());
    InitializeItems();
}

void FamiliarizationGameplayController::ShowHappyAnim(BaseClickItem& item) {
    // Switched off before the animation starts, so a second tap can't trigger it again.
    item.SetColliderState(false);
    CategoryGameplayController::ShowHappyAnim(item);
}

} // namespace gameplay
