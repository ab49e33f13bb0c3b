/*
 * Hides the items of the run in the picture and follows each find from the tap to the progress
 * bar. LoadItems fills two lists: one keeps the items for set-up, the other holds those still to
 * be found and decides when the level is won. A tap reaches ItemFound through ShowHappyAnim; it
 * blocks touches, zooms the item to the middle and then flies it to its icon. Touches return when
 * the flight starts, and the level ends when an item lands with none left to find. The progress
 * bar and the waypoints must be known before LoadItems runs.
 */
#include "gameplay/level/HiddenObjectGameController.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/RightWrongClickItem.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/progress/ItemsProgressBarItem.h"

#include <algorithm>
#include <stdexcept>

namespace gameplay {

void HiddenObjectGameController::Inject(engine::Container& container) {
    ClickGameplayController::Inject(container);
    _events = container.TryResolve<core::BaseEventsSender>();
}

void HiddenObjectGameController::SetFoundParticles(engine::ParticleSystem* particles) {
    _foundParticles = particles;
}

void HiddenObjectGameController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    CacheScreenName();
    if (_events) _events->FunnelsEventsGroup().StartScreen(CachedScreenName());
    // Null when the bar is of another kind; the level then plays without icons being filled. It is
    // stored before the base call because LoadItems hands the icons to it.
    _itemsProgressBar = dynamic_cast<ItemsProgressBar*>(bar);
    _uiCamera = &camera;
    ClickGameplayController::Initialize(camera, bar);
    // Every item stands exactly on its place, the first one too.
    for (auto& ref : _items)
        if (auto* item = ref.Get()) item->GetTransform().SetLocalPosition({});
}

// Keeps the names of the run that belong to this set, the main item included, and drops the others
// with a warning. Only when nothing is left does it choose names itself.
std::vector<std::string> HiddenObjectGameController::NamesToHide() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    const std::vector<std::string>& stored = set.StoredAdditionalItems();
    std::vector<std::string> names;
    for (const std::string& name : _currentCycle->UsedItems()) {
        if (std::find(stored.begin(), stored.end(), name) != stored.end() || name == set.MainItem)
            names.push_back(name);
        else
            engine::LogWarning("HiddenObject",
                               "'" + name + "' is not an item of " + set._name + "; left out");
    }
    if (names.empty()) {
        // Entered without the first level of the chain (or with another chain's names): hide some of this
        // set.
        std::vector<std::string> all = stored;
        core::utils::ListExtensions::Shuffle(all);
        // Never more than there are places: twelve stored names and eight waypoints give eight,
        // while five stored names all stay.
        all.resize(std::min(all.size(), _waypoints.size()));
        names = std::move(all);
        engine::LogInfo("HiddenObject", "no names from the first level; hiding " +
                                            std::to_string(names.size()) + " of " + set._name);
    }
    return names;
}

void HiddenObjectGameController::LoadItems() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    const std::vector<std::string> names = NamesToHide();
    // Only names from the run can trip this, as the fallback choice is already cut to the number
    // of places.
    if (names.size() > _waypoints.size())
        throw std::runtime_error(set._name + ": " + std::to_string(names.size()) +
                                 " items to hide but only " + std::to_string(_waypoints.size()) + " places");
    std::vector<ItemsProgressBarItem*> icons;
    for (const std::string& name : names) {
        const std::string path = set.ItemPath(name);
        engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
        auto* item = made ? made->GetComponent<RightWrongClickItem>() : nullptr;
        if (!item) throw std::runtime_error("no hidden item template at '" + path + "' (" + set._name + ")");
        item->SetIsRightItem(true);
        _items.emplace_back(item);
        _rightItems.emplace_back(item);
        icons.push_back(item->ProgressBarObj());
    }
    if (auto* bar = _itemsProgressBar.Get()) bar->SetItems(std::move(icons));
}

void HiddenObjectGameController::StartGameplay() {
    for (auto& ref : _items)
        if (auto* item = ref.Get()) item->SetColliderState(true);
    CategoryGameplayController::StartGameplay();
}

void HiddenObjectGameController::ShowHappyAnim(BaseClickItem& item) {
    if (auto* found = dynamic_cast<RightWrongClickItem*>(&item)) ItemFound(*found);
    CategoryGameplayController::ShowHappyAnim(item);
}

void HiddenObjectGameController::SetCollidersOfHidden(bool state) {
    for (auto& ref : _rightItems)
        if (auto* item = ref.Get()) item->SetColliderState(state);
}

void HiddenObjectGameController::SetTouchInput(bool enabled) {
    if (auto* camera = _uiCamera.Get()) camera->SetInputEnabled(enabled);
}

// Handles one find. Timed from the tap, the zoom ends at 0.5 s with particles, the item holds
// still until 1.5 s, and it lands at 1.85 s.
void HiddenObjectGameController::ItemFound(RightWrongClickItem& item) {
    SetCollidersOfHidden(false);
    ItemsProgressBarItem* icon = item.ProgressBarObj();
    if (auto* bar = _itemsProgressBar.Get(); bar && icon) bar->CompleteItem(*icon, ShowTime);

    engine::Transform& t = item.GetTransform();
    const engine::Vec3 at = t.Position();
    // A smaller z is nearer the viewer, so the item passes in front of the picture: from z 10 it
    // moves to -40.
    const float depth = at.z - TowardsViewer;
    t.SetPosition({at.x, at.y, depth});
    SetTouchInput(false);
    _zooming = true;

    const float scale = item.ScaleHiddenObject() > 0 ? item.ScaleHiddenObject()
                                                     : RightWrongClickItem::DefaultScaleHiddenObject;
    engine::Ref<HiddenObjectGameController> self(this);
    engine::Ref<RightWrongClickItem> found(&item);
    // Without an icon the item shrinks away at the middle, where the zoom has brought it.
    const engine::Vec3 iconAt = icon ? icon->GetTransform().Position() : engine::Vec3{0, 0, depth};
    auto* tweens = _container ? _container->TryResolve<engine::TweenEngine>() : nullptr;

    // Runs as the flight starts, so the child can go on searching while the item is in the air.
    // The found item leaves the list before the colliders come back on, which keeps it from being
    // tapped twice.
    const auto fly = [self, found] {
        if (!self) return;
        self->SetTouchInput(true);
        self->_zooming = false;
        std::erase_if(self->_rightItems, [&](const engine::Ref<RightWrongClickItem>& r) {
            return !r || r.Get() == found.Get();
        });
        self->SetCollidersOfHidden(true);
    };
    // The next find can't leave the list until 1.5 s after its own tap, long after this 0.35 s
    // flight, so only the last item to land sees an empty list.
    const auto arrived = [self] {
        if (self && self->_rightItems.empty()) self->EndGameplay();
    };
    const auto sparkle = [self] {
        if (!self) return;
        if (auto* particles = self->_foundParticles.Get()) particles->Play();
    };
    // With no tween engine the item jumps to its end state. The order of the two calls matters:
    // the first empties the list that the second tests.
    if (!tweens) {
        t.SetLocalScale({0, 0, 1});
        t.SetPosition({iconAt.x, iconAt.y, depth});
        fly();
        arrived();
        return;
    }
    tweens->Scale(t, scale, ZoomTime).SetEase(engine::Ease::OutCubic);
    tweens->Move(t, {0, 0, depth}, ZoomTime).SetEase(engine::Ease::OutCubic).OnComplete(sparkle);
    // Both delays count from the tap, not from the end of the zoom, so shrinking and flying start
    // together.
    tweens->Scale(t, 0.0f, FlyTime).SetDelay(ShowTime).SetEase(engine::Ease::InCubic);
    tweens->Move(t, {iconAt.x, iconAt.y, depth}, FlyTime)
        .SetDelay(ShowTime)
        .SetEase(engine::Ease::InCubic)
        .OnStart(fly)
        .OnComplete(arrived);
}

} // namespace gameplay
