/*
 * Runs a series of two-way choices. LoadItems makes the right items from the names of the run and
 * draws the same number of wrong names from other sub-categories; everything it makes stays
 * switched off. PrepeareNextPanel takes a random item from both pools, shuffles the pair and hands
 * it to the bubbles. From there the items' callbacks drive the turn: ItemPlaced locks the pair,
 * then TurnComplete clears the bubbles and either ends the level or asks for another pair after a
 * short delay. Bubbles and target must be set before Initialize, and StartGameplay comes after it,
 * since it reads the failure flag LoadItems may set.
 */
#include "gameplay/level/DragSubmoduleGameplayController.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/scenes/LevelChanger.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/config/WrongItemNames.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/items/DragAndDropFromBubbleItem.h"
#include "gameplay/mechanics/BubbleController.h"

namespace gameplay {

void DragSubmoduleGameplayController::Inject(engine::Container& container) {
    CategoryGameplayController::Inject(container);
    // The sender is optional: when none is bound the pointer stays null and StartGameplay skips
    // the report.
    _events = container.TryResolve<core::BaseEventsSender>();
}

// Replaces any earlier set. Order matters, as bubble i receives item i of the shuffled pair.
void DragSubmoduleGameplayController::SetBubbles(std::vector<BubbleController*> bubbles) {
    _bubbles.clear();
    for (auto* b : bubbles)
        _bubbles.emplace_back(b);
}

void DragSubmoduleGameplayController::SetCommonTarget(BaseDragTarget* target) {
    _commonTarget = target;
}

void DragSubmoduleGameplayController::SetBubble(engine::GameObject* bubble, engine::GameObject* mainItemWP) {
    _bubble = bubble;
    _mainItemWP = mainItemWP;
}

void DragSubmoduleGameplayController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    PlaceBackground();
    BindAnchors(camera);
    LoadItems();
    BindAnchors(camera);
    SetProgressBar(bar);
    // The target gets the same id that LoadItems gives the right items, while the wrong ones carry
    // WrongId.
    if (auto* target = _commonTarget.Get()) target->Initialize(DragAndDropFromBubbleItem::RightId);
}

DragAndDropFromBubbleItem*
DragSubmoduleGameplayController::MakeItem(const GameplaySubcategoryItemsConfig& set, const std::string& name,
                                          int id) {
    const std::string path = set.ItemPath(name);
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
    auto* item = made ? made->GetComponent<DragAndDropFromBubbleItem>() : nullptr;
    // Covers both failures, no object at all and an object without the component. The second is
    // destroyed so that it does not linger under the controller, and callers simply skip the null.
    if (!item) {
        engine::LogWarning("DragSubmoduleGameplayController",
                           set._name + ": no bubble item at '" + path + "'; \"" + name + "\" is left out");
        if (made) made->Destroy();
        return nullptr;
    }
    item->ID = id;
    item->SetDragEnabled(false);
    // Off until its turn, so nothing of it shows or takes touches before.
    item->Owner().SetActive(false);
    return item;
}

void DragSubmoduleGameplayController::LoadItems() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    const std::vector<std::string> names = _currentCycle->UsedItems();
    const auto others =
        _itemsConfig->GetOtherItemsConfig(_levelChanger->CurrentLevel(), _currentCycle->SelectedCategory(),
                                          _currentCycle->SelectedSubcategory());
    if (set.IsMainItemExist() && _mainItemWP) {
        engine::Ref<engine::GameObject> made =
            GetWorld().Instantiate(set.ItemPath(set.MainItem), &_mainItemWP->GetTransform(), *_container);
        if (auto* main = made.Get()) {
            main->GetTransform().SetLocalPosition({});
            main->GetTransform().SetLocalScale({1, 1, 1});
            if (auto* item = main->GetComponent<DragAndDropFromBubbleItem>()) {
                // The main item is only on display, so it can't be dragged and is shown at once,
                // without waiting for a turn.
                item->SetDragEnabled(false);
                item->ShowItemImediate();
            }
        }
    } else if (auto* bubble = _bubble.Get()) {
        bubble->SetActive(false);
    }

    // The names come from the run, not from the table: one the table cannot show is left out.
    for (const std::string& name : names)
        if (auto* item = MakeItem(set, name, DragAndDropFromBubbleItem::RightId)) _items.emplace_back(item);
    // Names that must not turn up as wrong answers: those of this run, the main item and the set's
    // other own items, which would be right for this sub-category too.
    std::vector<std::string> exclude = names;
    exclude.push_back(set.MainItem);
    for (const auto& own : set.StoredAdditionalItems())
        exclude.push_back(own);
    // Counts the items really made, not the names: with five names and one missing template, four
    // wrong names are drawn.
    const auto wrong = WrongItemNames::Draw(others, exclude, _items.size());
    if (!wrong) {
        _failed = true;
        engine::LogError("DragSubmoduleGameplayController",
                         set._name + ": the other sub-categories hold fewer than " +
                             std::to_string(_items.size()) +
                             " unused names for the wrong answers; the level is skipped");
        // Without wrong answers no turn can be played, so the right items go as well and
        // StartGameplay finds only the flag.
        for (auto& ref : _items)
            if (auto* item = ref.Get()) item->Owner().Destroy();
        _items.clear();
        return;
    }
    // A wrong item is built from the set it was drawn from, because its path belongs to that set.
    for (const auto& pick : *wrong)
        if (auto* item = MakeItem(*pick.set, pick.name, DragAndDropFromBubbleItem::WrongId))
            _additionalItems.emplace_back(item);
}

void DragSubmoduleGameplayController::StartGameplay() {
    CacheScreenName();
    // Sent before the failure check, so a skipped level reports its start too.
    if (_events) _events->FunnelsEventsGroup().StartScreen(CachedScreenName());
    if (_failed) {
        // Straight on to the next level: the controller's usual road, without the end phrase of a level won.
        OnGameplayComplete.Raise();
        return;
    }
    CategoryGameplayController::StartGameplay();
}

void DragSubmoduleGameplayController::PrepeareNextItem(BaseClickItem*) {
    PrepeareNextPanel();
}

void DragSubmoduleGameplayController::PrepeareNextPanel() {
    // Items destroyed since the last turn leave empty references; they go first, so the emptiness
    // test below is true and the random pick can't return a dead one.
    std::erase_if(_items, [](const auto& r) { return !r; });
    std::erase_if(_additionalItems, [](const auto& r) { return !r; });
    // Either pool running out ends the level. With four right and three wrong items, three turns
    // are played and the fourth call stops here.
    if (_items.empty() || _additionalItems.empty()) {
        if (_items.empty())
            engine::LogWarning("DragSubmoduleGameplayController", "no item to play; the level ends");
        EndGameplay();
        return;
    }
    // Both picks leave their pools, so no item comes back in a later turn.
    _currentUsedItems = {core::utils::ListExtensions::RemoveRandomItem(_items),
                         core::utils::ListExtensions::RemoveRandomItem(_additionalItems)};
    core::utils::ListExtensions::Shuffle(_currentUsedItems);
    std::vector<DragAndDropFromBubbleItem*> pair;
    for (auto& ref : _currentUsedItems)
        pair.push_back(ref.Get());
    // The callbacks may run after the controller is gone, hence a tracked reference instead of a
    // plain this.
    engine::Ref<DragSubmoduleGameplayController> self(this);
    for (std::size_t i = 0; i < pair.size() && i < _bubbles.size(); ++i) {
        DragAndDropFromBubbleItem* item = pair[i];
        BubbleController* bubble = _bubbles[i].Get();
        if (!item || !bubble || !_commonTarget) continue;
        item->Owner().SetActive(true);
        item->Initialize(
            *_commonTarget, *bubble,
            [self] {
                if (self) self->ItemPlaced();
            },
            [self] {
                if (self) self->TurnComplete();
            },
            pair);
        bubble->Initialize(item, item->Preview());
        engine::Transform& t = item->GetTransform();
        if (auto* place = bubble->PreviewWp()) t.SetParent(place, false);
        t.SetLocalPosition({});
        engine::Ref<DragAndDropFromBubbleItem> ref(item);
        // The item appears and can be dragged only once its bubble has opened. If the turn was
        // already decided by then, the flag set in ItemPlaced keeps this late callback from
        // unlocking it again.
        bubble->ShowBubble(0, {}, [ref] {
            if (!ref || ref->DragForceDisable) return;
            ref->ShowItemImediate();
            ref->SetDragEnabled(true);
        });
    }
}

// Locks both items of the pair, not just the placed one, so the other can't be dragged while the
// turn winds up.
void DragSubmoduleGameplayController::ItemPlaced() {
    ShowHappyAnim();
    for (auto& ref : _currentUsedItems)
        if (auto* item = ref.Get()) {
            item->SetDragEnabled(false);
            item->DragForceDisable = true;
            item->SetColliderState(false);
        }
}

void DragSubmoduleGameplayController::TurnComplete() {
    for (auto& ref : _bubbles) {
        BubbleController* bubble = ref.Get();
        if (!bubble) continue;
        DragAndDropFromBubbleItem* held = dynamic_cast<DragAndDropFromBubbleItem*>(bubble->DragAndDropItem());
        // The right item stays where it was placed.
        if (!held || held->ID == DragAndDropFromBubbleItem::RightId) {
            if (bubble->IsShowing()) bubble->HideBubble({});
            continue;
        }
        engine::Ref<engine::GameObject> object(&held->Owner());
        // Hiding takes time and the object may be destroyed meanwhile, so the reference is checked
        // when this runs. A wrong item stays on until its bubble has gone; with no bubble showing
        // it goes off at once.
        auto switchOff = [object] {
            if (auto* o = object.Get()) o->SetActive(false);
        };
        if (bubble->IsShowing())
            bubble->HideBubble(switchOff);
        else
            switchOff();
    }
    _currentUsedItems.clear();
    // Only the right items are counted here; a shortage of wrong ones is caught by
    // PrepeareNextPanel after the delay.
    if (_items.empty()) {
        EndGameplay();
        return;
    }
    engine::Ref<DragSubmoduleGameplayController> self(this);
    Invoke(NextTurnDelay, [self] {
        if (self) self->PrepeareNextPanel();
    });
}

} // namespace gameplay
