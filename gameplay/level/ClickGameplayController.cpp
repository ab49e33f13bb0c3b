/*
 * Builds a tap round and plays it one item at a time. Initialize makes the places, runs the base
 * setup, then spreads the items over the places and hooks up their callbacks. From there the items
 * drive the flow: a tap moves the bar and cheers, and a finished item calls PrepeareNextItem,
 * which sends it into the bubble, prepares the next one or ends the gameplay. _items is the shared
 * queue: its first live entry is played next, and its size gives the progress.
 */
#include "gameplay/level/ClickGameplayController.h"

#include "core/utils/ListExtensions.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/level/GamePlayBackground.h"

#include <algorithm>
#include <stdexcept>

namespace gameplay {

void ClickGameplayController::SetBubble(engine::GameObject* bubble, engine::GameObject* bubbleItemWP) {
    _bubble = bubble;
    _bubbleItemWP = bubbleItemWP;
}

void ClickGameplayController::UsePreset(const WaypointsPreset& preset) {
    MakePlaces(preset, "Places", "Place_", _places, _waypoints, _decoratePlace);
}

void ClickGameplayController::ShuffleWaypoints() {
    core::utils::ListExtensions::Shuffle(_waypoints);
}

// The places come first because LoadItems caps the number of items by _waypoints.size().
// PlaceItems and InitializeItems come last, as they walk the filled _items.
void ClickGameplayController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    PlaceBackground();
    GamePlayBackground* background = Background();
    const std::vector<WaypointsPreset>& presets = background && !background->WaypointPresets().empty()
                                                      ? background->WaypointPresets()
                                                      : _waypointsPresets;
    if (!presets.empty()) UsePreset(core::utils::ListExtensions::GetRandomItem(presets));
    CategoryGameplayController::Initialize(camera, bar);
    // Shuffles the places, not the items, so the play order stays as LoadItems built it.
    ShuffleWaypoints();
    PlaceItems(false);
    InitializeItems();
}

void ClickGameplayController::LoadItems() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    std::vector<std::string> all = set.AdditionalItems();
    // Shuffling before the cut makes the choice random: with 6 additional names and 4 places, any
    // 4 of the 6 may be taken.
    core::utils::ListExtensions::Shuffle(all);
    const std::size_t count = std::min(all.size(), _waypoints.size());
    std::vector<std::string> names(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
    core::utils::ListExtensions::Shuffle(names);
    // Stored before the main item is inserted, so neither the cycle's used items nor _laidOut
    // includes it.
    _currentCycle->SetUsedItems(names);
    _laidOut = static_cast<int>(names.size());
    if (set.IsMainItemExist()) names.insert(names.begin(), set.MainItem);
    for (const std::string& name : names) {
        const std::string path = set.ItemPath(name);
        engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
        auto* item = made ? made->GetComponent<BaseClickItem>() : nullptr;
        if (!item) throw std::runtime_error("no tap item template at '" + path + "' (" + set._name + ")");
        _items.emplace_back(item);
    }
}

void ClickGameplayController::PlaceItems(bool mainApart) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* item = _items[i].Get();
        if (!item) continue;
        engine::Transform& t = item->GetTransform();
        if (mainApart && i == 0) {
            t.SetParent(&GetTransform(), false);
        } else {
            // With the main item apart, item 1 takes place 0, so 5 items fit 4 places.
            const std::size_t place = mainApart ? i - 1 : i;
            if (place < _waypoints.size())
                if (auto* p = _waypoints[place].Get()) t.SetParent(&p->GetTransform(), false);
        }
        t.SetLocalPosition(i == 0 ? engine::Vec3{0, 0, MainItemDepth} : engine::Vec3{});
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation(0);
    }
}

void ClickGameplayController::InitializeItems() {
    engine::Ref<ClickGameplayController> self(this);
    for (auto& ref : _items) {
        auto* item = ref.Get();
        if (!item) continue;
        item->Initialize(
            [self](BaseClickItem& tapped) {
                if (!self) return;
                const float total = self->_totalNeededProgress;
                const float remaining = static_cast<float>(self->_items.size());
                // The tapped item is still in _items, hence the + 1. With 4 items and no main item
                // the first tap gives (4 - 4 + 1) / 4 = 0.25 and the last one 1. A main item makes
                // the list 5 long, so its own tap gives 0.
                if (total > 0) self->UpdateProgressBar((total - remaining + 1) / total);
                self->ShowHappyAnim(tapped);
            },
            [self](BaseClickItem& done) {
                if (self) self->PrepeareNextItem(&done);
            });
    }
    // The bar fills with the items actually laid out, which may be fewer than the places.
    _totalNeededProgress = static_cast<float>(_laidOut);
}

void ClickGameplayController::PrepeareFirst() {
    _currentItem = nullptr;
    for (auto& ref : _items)
        if (auto* item = ref.Get()) {
            _currentItem = item;
            item->PrepeareItem();
            return;
        }
}

void ClickGameplayController::PrepeareNextItem(BaseClickItem* item) {
    if (auto* current = _currentItem.Get())
        std::erase_if(_items, [current](const engine::Ref<BaseClickItem>& r) { return r.Get() == current; });
    _currentItem = nullptr;
    auto* holder = _bubbleItemWP.Get();
    // An empty holder marks the first finished item, which is the main one because LoadItems puts
    // it at the front. Once it is a child of the holder, later items fail this test and go on
    // below.
    if (item && holder && holder->GetTransform().ChildCount() == 0 &&
        CurrentItemsConfig().IsMainItemExist()) {
        FlyIntoBubble(*item);
        return;
    }
    // Dead references go too, or an item destroyed elsewhere would keep the list from becoming
    // empty.
    std::erase_if(_items, [](const engine::Ref<BaseClickItem>& r) { return !r; });
    if (_items.empty()) {
        EndGameplay();
        return;
    }
    PrepeareFirst();
}

void ClickGameplayController::FlyIntoBubble(BaseClickItem& item) {
    auto* tweens = _container ? _container->TryResolve<engine::TweenEngine>() : nullptr;
    engine::Transform& holder = _bubbleItemWP->GetTransform();
    engine::Transform& t = item.GetTransform();
    t.SetParent(&holder, true);
    const engine::Vec3 local = t.LocalPosition();
    t.SetLocalPosition({local.x, local.y, 0});
    engine::Ref<ClickGameplayController> self(this);
    // Without a tween engine the end state is set at once and the next item follows immediately.
    if (!tweens) {
        if (auto* bubble = _bubble.Get()) bubble->GetTransform().SetLocalScale({BubbleScale, BubbleScale, 1});
        t.SetLocalPosition({});
        t.SetLocalScale({BubbleScale, BubbleScale, 1});
        PrepeareFirst();
        return;
    }
    if (auto* bubble = _bubble.Get())
        tweens->Scale(bubble->GetTransform(), BubbleScale, BubbleTime).SetEase(engine::Ease::OutBack);
    engine::Ref<BaseClickItem> flying(&item);
    // FlyDelay (0.51) is just over BubbleTime (0.5), so the item sets off once the bubble has
    // grown. The next item is prepared only when the flight ends, after about 0.51 + 0.5 = 1.01 s.
    tweens->LocalMove(t, {}, FlyTime)
        .SetDelay(FlyDelay)
        .SetEase(engine::Ease::InCubic)
        .OnStart([tweens, flying] {
            if (flying)
                tweens->Scale(flying->GetTransform(), BubbleScale, FlyTime).SetEase(engine::Ease::InCubic);
        })
        .OnComplete([self] {
            if (self) self->PrepeareFirst();
        });
}

} // namespace gameplay
