/*
 * Runs a round as a loop driven by callbacks: PlaceNewItem picks a waiting target, makes an item
 * for it and presents it, and the callback given to the target leads back to PlaceNewItem after a
 * one-second delay. The loop ends when no target is available, and _completed keeps
 * OnCompleteGameplay to one raise per Initialize. The container, the bubble and Initialize have to
 * come before StartGameplay. Steps that finish later hold engine::Ref handles and check them,
 * since the objects may be gone by then.
 */
#include "gameplay/minigames/BubbleDragAndDropGameController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseOutline.h"
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"
#include "gameplay/minigames/BubbleDragAndDropItemSample.h"

#include <random>

namespace gameplay {
namespace {

constexpr const char* Tag = "BubbleDragAndDropGameController";

// Null in two cases: the item has no outline, or the outline's object lacks the outline component.
BubbleDragAndDropBaseOutline* OutlineOf(BubbleDragAndDropBaseItem& item) {
    engine::Transform* outline = item.Outline();
    return outline ? outline->Owner().GetComponent<BubbleDragAndDropBaseOutline>() : nullptr;
}

// The hint of an example item points at the target it was made for.
void AimHint(BubbleDragAndDropBaseItem& item, BubbleDragAndDropTarget& target) {
    if (auto* hinted = dynamic_cast<IBubbleSampleItem*>(&item)) hinted->SetHintTarget(&target);
}

} // namespace

void BubbleDragAndDropGameController::SetBubbleController(BubbleController* bubble) {
    _bubbleController = bubble;
}

void BubbleDragAndDropGameController::Initialize(std::vector<BubbleItemTemplate> items,
                                                 const std::vector<BubbleDragAndDropTarget*>& targets,
                                                 bool plaseAllOutlines) {
    // Stored before the loop below, because TemplateFor searches _items to decide which targets
    // stay.
    _items = std::move(items);
    _plaseAllOutlines = plaseAllOutlines;
    _targets.clear();
    _completed = false;
    for (BubbleDragAndDropTarget* target : targets) {
        if (!target) continue;
        if (!TemplateFor(*target)) {
            engine::LogWarning(Tag, "no item template is accepted by the target " + target->Owner().Name() +
                                        ": it is left out");
            continue;
        }
        _targets.emplace_back(target);
    }
}

void BubbleDragAndDropGameController::StartGameplay() {
    // The previews go first: with all outlines on, PlaceNewItem relies on the targets having
    // received their outline and callback here.
    if (_plaseAllOutlines) PlaceAllPreviews();
    PlaceNewItem();
}

void BubbleDragAndDropGameController::PlaceAllPreviews() {
    for (auto& ref : _targets) {
        BubbleDragAndDropTarget* target = ref.Get();
        const BubbleItemTemplate* item = target ? TemplateFor(*target) : nullptr;
        if (!item) continue;
        // The outline is taken from a copy of the item made for it; the rest of the copy goes.
        BubbleDragAndDropBaseItem* copy = Make(*item);
        if (!copy) continue;
        // A copy without an outline leaves its target uninitialized for now; PlaceNewItem then
        // initializes it with a null outline when its turn comes.
        if (BubbleDragAndDropBaseOutline* outline = OutlineOf(*copy)) {
            target->Initialize(outline, PlacedCallback());
            target->ShowPreviewImmediate({});
        }
        copy->Owner().Destroy();
    }
}

void BubbleDragAndDropGameController::PlaceNewItem() {
    std::vector<BubbleDragAndDropTarget*> available = AvailableTargets();
    if (available.empty()) {
        engine::LogInfo(Tag, "no target waits for an item: the round is complete");
        if (!_completed) {
            // Set before the event is raised, so a listener that calls back into this class can't
            // raise it a second time.
            _completed = true;
            OnCompleteGameplay.Raise();
        }
        return;
    }
    static thread_local std::mt19937 random{std::random_device{}()};
    // Both ends of the distribution are included: four waiting targets give an index from 0 to 3.
    // The early return for an empty list keeps size() - 1 from wrapping around.
    BubbleDragAndDropTarget& target =
        *available[std::uniform_int_distribution<std::size_t>(0, available.size() - 1)(random)];
    const BubbleItemTemplate* made = TemplateFor(target);
    BubbleDragAndDropBaseItem* item = made ? Make(*made) : nullptr;
    BubbleController* bubble = _bubbleController.Get();
    if (!item || !bubble) {
        engine::LogError(Tag, "the item for target " + target.Owner().Name() + " could not be made");
        return;
    }
    _current = item;
    item->Initialize(bubble);
    AimHint(*item, target);
    BubbleDragAndDropBaseOutline* outline = OutlineOf(*item);
    // A target that got its outline in PlaceAllPreviews keeps it, and the outline this item
    // brought along is only hidden. Otherwise the target takes this item's outline, or null,
    // together with the callback that continues the round.
    if (!_plaseAllOutlines || !outline)
        target.Initialize(outline, PlacedCallback());
    else if (engine::Transform* own = item->Outline())
        own->Owner().SetActive(false);

    if (bubble->IsShowing()) {
        // The bubble is still up from before, so the new item stays inactive until the hide
        // callback turns it on and presents it.
        item->Owner().SetActive(false);
        engine::Ref<BubbleDragAndDropGameController> self(this);
        engine::Ref<BubbleDragAndDropBaseItem> itemRef(item);
        engine::Ref<BubbleDragAndDropTarget> targetRef(&target);
        bubble->HideBubble([self, itemRef, targetRef] {
            if (!self || !itemRef || !targetRef) return;
            itemRef->Owner().SetActive(true);
            self->Present(*itemRef, *targetRef);
        });
    } else {
        Present(*item, target);
    }
}

void BubbleDragAndDropGameController::Present(BubbleDragAndDropBaseItem& item, BubbleDragAndDropTarget& target) {
    BubbleController* bubble = _bubbleController.Get();
    if (!bubble) return;
    bubble->Initialize(&item, item.Preview());
    engine::Ref<BubbleDragAndDropBaseItem> itemRef(&item);
    engine::Ref<BubbleController> bubbleRef(bubble);
    // Runs as a callback of ShowBubble, so dragging isn't enabled here before the bubble is asked
    // to show.
    auto setAvailable = [itemRef] {
        if (itemRef) itemRef->SetDragEnabled(true);
    };
    // With all outlines the shape is already on the target, so the indicator and the bubble start
    // together. Otherwise the bubble waits for the target's preview callback.
    if (_plaseAllOutlines) {
        target.EnableIndicator();
        bubble->ShowBubble(0.2, setAvailable, {});
        return;
    }
    target.ShowPreview([bubbleRef, setAvailable] {
        if (bubbleRef) bubbleRef->ShowBubble(0.2, setAvailable, {});
    });
}

void BubbleDragAndDropGameController::PlaceNewItemWithDelay(float delay) {
    if (AvailableTargets().empty()) {
        // Shares the flag with PlaceNewItem, so whichever of the two first finds no waiting target
        // reports the end, and the other stays quiet.
        if (!_completed) {
            _completed = true;
            OnCompleteGameplay.Raise();
        }
        return;
    }
    engine::Ref<BubbleDragAndDropGameController> self(this);
    Invoke(delay, [self] {
        if (self) self->PlaceNewItem();
    });
}

const BubbleItemTemplate* BubbleDragAndDropGameController::TemplateFor(const BubbleDragAndDropTarget& target) const {
    // The first accepted template wins, so the order of _items matters when a target accepts
    // several. The returned pointer reaches into _items and holds until Initialize replaces them.
    for (const BubbleItemTemplate& item : _items)
        if (target.Compare(item.id)) return &item;
    return nullptr;
}

BubbleDragAndDropBaseItem* BubbleDragAndDropGameController::Make(const BubbleItemTemplate& item) {
    if (!_container) return nullptr;
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(item.path, nullptr, *_container);
    if (!made) return nullptr;
    auto* component = made->GetComponent<BubbleDragAndDropBaseItem>();
    if (!component) {
        engine::LogError(Tag, "the template at " + item.path + " is no bubble item");
        // The object is destroyed here and the null component is returned below, so callers get
        // null for this failure as for the others.
        made->Destroy();
    }
    return component;
}

std::vector<BubbleDragAndDropTarget*> BubbleDragAndDropGameController::AvailableTargets() const {
    std::vector<BubbleDragAndDropTarget*> available;
    for (const auto& ref : _targets)
        if (ref && ref->Available()) available.push_back(ref.Get());
    return available;
}

std::function<void()> BubbleDragAndDropGameController::PlacedCallback() {
    // The target may keep this callback longer than the controller lives; the ref then turns it
    // into a no-op.
    engine::Ref<BubbleDragAndDropGameController> self(this);
    return [self] {
        if (self) self->PlaceNewItemWithDelay(1);
    };
}

} // namespace gameplay
