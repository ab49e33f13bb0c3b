/*
 * Lays out a whole drag round at once and then lets the drops finish it. Initialize makes the
 * outline places before the base setup, and LoadItems turns the names kept in the current cycle
 * into items. PrepeareNextPanel pairs item, outline, place and panel slot by one index and gives
 * each item two callbacks. ItemPlaced counts drops for the bar, while ItemComplete takes finished
 * items out of _items and ends the gameplay when that list is empty.
 */
#include "gameplay/level/DragGameplayController.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/sound/SoundManager.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/BaseDragItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <algorithm>
#include <stdexcept>

namespace gameplay {

void DragGameplayController::Inject(engine::Container& container) {
    CategoryGameplayController::Inject(container);
    // Both services are optional: without them no screen is reported, and scale changes happen at
    // once instead of being animated.
    _events = container.TryResolve<core::BaseEventsSender>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void DragGameplayController::SetPanel(engine::GameObject* panel, std::vector<engine::Transform*> panelWPs) {
    _panel = panel;
    _panelWPs.clear();
    for (auto* wp : panelWPs)
        if (wp) _panelWPs.emplace_back(&wp->Owner());
}

void DragGameplayController::SetBubble(engine::GameObject* bubble, engine::GameObject* mainItemWP) {
    _bubble = bubble;
    _mainItemWP = mainItemWP;
}

void DragGameplayController::UsePreset(const WaypointsPreset& preset) {
    MakePlaces(preset, "Outlines", "Outline_", _places, _waypoints);
}

void DragGameplayController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    PlaceBackground();
    GamePlayBackground* background = Background();
    const std::vector<WaypointsPreset>& presets = background && !background->WaypointPresets().empty()
                                                      ? background->WaypointPresets()
                                                      : _waypointsPresets;
    if (!presets.empty()) UsePreset(core::utils::ListExtensions::GetRandomItem(presets));
    CategoryGameplayController::Initialize(camera, bar);
    core::utils::ListExtensions::Shuffle(_items);
}

void DragGameplayController::LoadItems() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    // These are the names a tap level stores with SetUsedItems. That list leaves out the main
    // item, which is why it is made separately below.
    std::vector<std::string> names = _currentCycle->UsedItems();
    core::utils::ListExtensions::Shuffle(names);
    if (set.IsMainItemExist() && _mainItemWP) {
        engine::Ref<engine::GameObject> made =
            GetWorld().Instantiate(set.ItemPath(set.MainItem), &_mainItemWP->GetTransform(), *_container);
        if (auto* main = made.Get()) {
            main->GetTransform().SetLocalPosition({});
            main->GetTransform().SetLocalScale({1, 1, 1});
            // Shown, not played: a draggable copy could be dropped on an outline of the same id.
            if (auto* item = main->GetComponent<BaseDragItem>()) {
                item->SetDragEnabled(false);
                if (auto* outline = item->OwnTarget()) outline->Owner().SetActive(false);
            }
            _mainItem = main;
        }
    } else if (auto* bubble = _bubble.Get()) {
        bubble->SetActive(false);
    }
    for (const std::string& name : names) {
        const std::string path = set.ItemPath(name);
        engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
        auto* item = made ? made->GetComponent<BaseDragItem>() : nullptr;
        // The names come from the run, not from the table: one the table cannot show is left out.
        if (!item) {
            engine::LogWarning("DragGameplayController",
                               set._name + ": no drag item at '" + path + "'; \"" + name + "\" is left out");
            // An object made from a template without a BaseDragItem would otherwise stay in the
            // scene.
            if (made) made->Destroy();
            continue;
        }
        _items.emplace_back(item);
    }
}

void DragGameplayController::PlayStartVoice(const std::string& key) {
    if (_voiceManager && _soundManager && _soundManager->IsClipExists(key))
        _voiceManager->PlayVoice(key, "", nullptr, MurrelVoiceManager::GameplayPriority);
}

void DragGameplayController::StartGameplay() {
    // Cached first, since the report below reads the stored name.
    CacheScreenName();
    if (_events) _events->FunnelsEventsGroup().StartScreen(CachedScreenName());
    CategoryGameplayController::StartGameplay();
}

// The whole panel is laid out in one go, so the argument is ignored. After that the items' own
// callbacks carry the round on, not this method.
void DragGameplayController::PrepeareNextItem(BaseClickItem*) {
    PrepeareNextPanel();
}

void DragGameplayController::PrepeareNextPanel() {
    core::utils::ListExtensions::Shuffle(_waypoints);
    core::utils::ListExtensions::Shuffle(_items);
    // Dead references go before the count, so the first count entries can be dereferenced below.
    // With 6 items, 5 places and 4 panel slots, count is 4 and two items stay off.
    std::erase_if(_items, [](const engine::Ref<BaseDragItem>& r) { return !r; });
    const std::size_t count = std::min({_items.size(), _waypoints.size(), _panelWPs.size()});
    // Item i belongs to place i: an item without a place could never be played, so it stays off and the
    // level completes on the ones laid out.
    if (_items.size() > count) {
        engine::LogWarning("DragGameplayController", std::to_string(_items.size() - count) + " of " +
                                                         std::to_string(_items.size()) +
                                                         " items have no place and are left out");
        for (std::size_t i = count; i < _items.size(); ++i)
            if (auto* item = _items[i].Get()) item->Owner().SetActive(false);
        // The items left off must leave the list as well, or ItemComplete would never find it
        // empty and the level would not end.
        _items.resize(count);
    }
    _laidOut = static_cast<int>(count);
    _placed = 0;
    if (count == 0) {
        engine::LogWarning("DragGameplayController", "no item to play; the level ends");
        EndGameplay();
        return;
    }
    engine::Ref<DragGameplayController> self(this);
    for (std::size_t i = 0; i < count; ++i) {
        BaseDragItem& item = *_items[i];
        item.ID = static_cast<int>(i);
        BaseDragTarget* outline = item.OwnTarget();
        // A missing template only drops a name, but an item without an outline stops the layout,
        // since it would have nowhere to be dropped.
        if (!outline) throw std::runtime_error("the drag item " + item.Owner().Name() + " has no outline");
        // The outline gets the same number as the item's ID; the same i also picks the place and
        // the panel slot.
        outline->Initialize(static_cast<int>(i));
        engine::Transform& o = outline->GetTransform();
        o.SetParent(&_waypoints[i]->GetTransform(), false);
        o.SetLocalPosition({});
        engine::Ref<BaseDragItem> ref(&item);
        // The first callback counts the drop, the second retires the finished item. Both test
        // their references first, because the controller or the item may be gone by then.
        item.Initialize(
            *outline,
            [self] {
                if (self) self->ItemPlaced();
            },
            [self, ref] {
                if (self && ref) self->ItemComplete(*ref);
            });
        engine::Transform& t = item.GetTransform();
        t.SetParent(&_panelWPs[i]->GetTransform(), false);
        t.SetLocalPosition({});
        t.SetLocalScale({1, 1, 1});
        // The outlines start at zero size and pop up in turn: outline 0 at once, outline 3 after 3
        // * 0.5 = 1.5 s, full size at 2 s. OutlineStep equals OutlineGrowTime, so each starts as
        // the one before it finishes.
        o.SetLocalScale({0, 0, 1});
        if (_tweens)
            _tweens->Scale(o, 1.0f, OutlineGrowTime)
                .SetDelay(static_cast<double>(i) * OutlineStep)
                .SetEase(engine::Ease::OutBack);
        else
            o.SetLocalScale({1, 1, 1});
    }
}

void DragGameplayController::ItemPlaced() {
    // Counted by drops, so two quick drops before the first phrase ends still fill the bar step by step.
    ++_placed;
    // With 4 items laid out, the drops give 0.25, 0.5, 0.75 and 1.
    if (_laidOut > 0) UpdateProgressBar(static_cast<float>(_placed) / static_cast<float>(_laidOut));
    ShowHappyAnim();
}

void DragGameplayController::ItemComplete(BaseDragItem& item) {
    const bool removed = core::utils::ListExtensions::RemoveFirst(
        _items, [&item](const engine::Ref<BaseDragItem>& r) { return r.Get() == &item; });
    // A repeated completion of the same item stops here, so it is not listed twice and does not
    // end the gameplay again.
    if (!removed) return;
    _usedItems.emplace_back(&item);
    if (!_items.empty()) return;
    if (auto* panel = _panel.Get()) {
        if (_tweens)
            _tweens->Scale(panel->GetTransform(), 0.0f, PanelHideTime).SetEase(engine::Ease::Linear);
        else
            panel->GetTransform().SetLocalScale({0, 0, 1});
    }
    // Called without waiting for the panel's tween, which runs on for PanelHideTime.
    EndGameplay();
}

} // namespace gameplay
