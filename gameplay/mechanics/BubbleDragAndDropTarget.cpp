/*
 * Holds a drop place's outline until an item arrives, then glides the item to the target's own
 * origin and finishes with particles, the item's decor and a callback. Initialize parks the
 * outline at scale 0, ShowPreview or ShowPreviewImmediate reveals it, and PlaceItem takes the item
 * over and ends in Settled. The collider's enabled flag doubles as the waiting state: PlaceItem
 * switches it off and Available reads it. Without a tween engine the end states are set at once.
 */
#include "gameplay/mechanics/BubbleDragAndDropTarget.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseOutline.h"

#include <cmath>

namespace gameplay {

void BubbleDragAndDropTarget::SetOutlineWP(engine::Transform* outlineWP) {
    _outlineWP = outlineWP ? engine::Ref<engine::GameObject>(&outlineWP->Owner()) : nullptr;
}

void BubbleDragAndDropTarget::SetCollider(engine::BoxCollider* collider) {
    _collider = collider;
}

void BubbleDragAndDropTarget::SetRightPlaceFX(engine::ParticleSystem* fx) {
    _rightPlaceFX = fx;
}

void BubbleDragAndDropTarget::Initialize(std::function<void()> onItemPlaced) {
    _onItemPlaced = std::move(onItemPlaced);
}

void BubbleDragAndDropTarget::Initialize(BubbleDragAndDropBaseOutline* outline,
                                         std::function<void()> onItemPlaced) {
    _outline = outline;
    if (outline) {
        engine::Transform& t = outline->GetTransform();
        // The parent is chosen once, here, so SetOutlineWP counts only if it ran before; without
        // an outline place the target itself is the parent.
        auto* place = _outlineWP.Get();
        t.SetParent(place ? &place->GetTransform() : &GetTransform(), false);
        t.SetLocalPosition({});
        t.SetLocalScale({0, 0, 1});
    }
    Initialize(std::move(onItemPlaced));
}

void BubbleDragAndDropTarget::ShowPreview(std::function<void()> onComplete) {
    auto* outline = _outline.Get();
    if (!outline) {
        // No outline still counts as shown, so a caller waiting on the callback goes on.
        if (onComplete) onComplete();
        return;
    }
    engine::Transform& t = outline->GetTransform();
    t.SetLocalScale({0, 0, 1});
    outline->Owner().SetActive(true);
    outline->EnableIndicator();
    if (!_tweens) {
        t.SetLocalScale({1, 1, 1});
        if (onComplete) onComplete();
        return;
    }
    // onComplete is tied to the start of the growth, not to its end, so the caller may go on while
    // the outline is still growing.
    _tweens->Scale(t, 1.0f, OutlineGrowTime)
        .SetDelay(OutlineDelay)
        .SetEase(engine::Ease::OutBack)
        .OnStart(std::move(onComplete));
}

void BubbleDragAndDropTarget::ShowPreviewImmediate(std::function<void()> onComplete) {
    if (auto* outline = _outline.Get()) {
        outline->GetTransform().SetLocalScale({1, 1, 1});
        outline->Owner().SetActive(true);
    }
    if (onComplete) onComplete();
}

void BubbleDragAndDropTarget::EnableIndicator() {
    if (auto* outline = _outline.Get()) outline->EnableIndicator();
}

bool BubbleDragAndDropTarget::Available() const {
    auto* collider = _collider.Get();
    return collider && collider->Enabled();
}

void BubbleDragAndDropTarget::PlaceItem(BubbleDragAndDropBaseItem& item) {
    // Off before anything moves, so Available is false for the whole glide.
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    item.SwitchOnItem(ItemSwitchOnTime);
    engine::Transform& t = item.GetTransform();
    t.SetParent(&GetTransform(), true);
    const engine::Vec3 from = t.LocalPosition();
    // The item keeps its depth while it glides; Settled sets z to 0.
    const engine::Vec3 goal{0, 0, from.z};
    engine::Ref<BubbleDragAndDropTarget> self(this);
    // Either object can be destroyed during the glide, so both are tracked and checked before
    // Settled runs.
    engine::Ref<BubbleDragAndDropBaseItem> placed(&item);
    auto settled = [self, placed] {
        if (self && placed) self->Settled(*placed);
    };
    if (!_tweens) {
        t.SetLocalPosition(goal);
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation(0);
        settled();
        return;
    }
    // Speed, not time: a near drop settles at once, a far one glides in.
    const double time = std::hypot(from.x, from.y) / SettleSpeed;
    _tweens->LocalMove(t, goal, SettleSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::InQuad)
        .OnComplete(settled);
    // Scale and turn last as long as the move: from (3, 4) the way is 5 units, and 5 / 6 gives
    // about 0.83 s.
    _tweens->Scale(t, 1.0f, time).SetEase(engine::Ease::InQuad);
    _tweens->LocalRotate(t, 0, time).SetEase(engine::Ease::InQuad);
}

void BubbleDragAndDropTarget::Settled(BubbleDragAndDropBaseItem& item) {
    if (auto* fx = _rightPlaceFX.Get()) {
        fx->Stop(true);
        const engine::Vec3 at = GetTransform().Position();
        const engine::Vec2 offset = item.RightPlaceFxOffset();
        fx->GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.z + FxDepth});
        fx->Play();
    }
    if (auto* outline = _outline.Get()) outline->Owner().SetActive(false);
    engine::Transform& t = item.GetTransform();
    const engine::Vec3 local = t.LocalPosition();
    t.SetLocalPosition({local.x, local.y, 0});
    item.SwitchOnDecor();
    // Last, so the callback finds the outline hidden and the item at its final depth.
    if (_onItemPlaced) _onItemPlaced();
}

} // namespace gameplay
