/*
 * Handles an item that is dragged out of a bubble and, on release, either lands on a target or
 * goes back. The item's own transform carries its position, while the visual returned by Item()
 * has a separate scale that stays at zero while a preview stands in for it. EndDrag turns dragging
 * off, and the return paths turn it on again once the item is back. _returnToBubble,
 * _hideBubbleAtDrag and the presence of a preview choose among the ways back.
 */
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/input/UIDragFollower.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"

namespace gameplay {

// Both may be null: the visual then changes size at once, and a failed drop goes back without the
// executor's part.
void BubbleDragAndDropBaseItem::Inject(engine::Container& container) {
    SetTweens(container.TryResolve<engine::TweenEngine>());
    SetWrongDragExecutor(container.TryResolve<DranAndDropFromBubbleWrongDragExecutor>());
}

void BubbleDragAndDropBaseItem::SetItem(engine::Transform* item) {
    _item = item ? engine::Ref<engine::GameObject>(&item->Owner()) : nullptr;
}

void BubbleDragAndDropBaseItem::SetDecor(std::vector<engine::Renderer*> decor) {
    _decor.clear();
    for (auto* d : decor)
        _decor.emplace_back(d);
}

void BubbleDragAndDropBaseItem::SetWrongDragExecutor(DranAndDropFromBubbleWrongDragExecutor* executor) {
    _wrongDragExecutor = executor;
}

engine::Transform* BubbleDragAndDropBaseItem::Item() const {
    auto* item = _item.Get();
    return item ? &item->GetTransform() : nullptr;
}

void BubbleDragAndDropBaseItem::Initialize(BubbleController* bubbleController) {
    _bubbleController = bubbleController;
}

// The visual starts hidden until ShowItemImediate or SwitchOnItem brings it up.
void BubbleDragAndDropBaseItem::OnEnable() {
    AbstractDragAndDropItem::OnEnable();
    if (auto* item = Item()) item->SetLocalScale({0, 0, 1});
}

void BubbleDragAndDropBaseItem::ShowItemImediate() {
    if (auto* item = Item()) item->SetLocalScale({1, 1, 1});
}

// Grows from the present scale, so a half-grown visual carries on. Without a visual or tweens,
// setAvailable runs before the return and the returned tween is empty.
engine::Tween BubbleDragAndDropBaseItem::SwitchOnItem(double time, std::function<void()> setAvailable) {
    auto* item = Item();
    if (!item || !_tweens) {
        if (item) item->SetLocalScale({1, 1, 1});
        if (setAvailable) setAvailable();
        return {};
    }
    // The handle is kept so that OnDrag can tell a growth is already running.
    _switchOn = _tweens->Scale(*item, 1.0f, time).OnComplete(std::move(setAvailable));
    return _switchOn;
}

void BubbleDragAndDropBaseItem::SwitchOffItem() {
    auto* item = Item();
    if (!item) return;
    if (!_tweens) {
        item->SetLocalScale({0, 0, 1});
        return;
    }
    // The tween stops at SwitchOffScale and the callback then drops the visual to zero. It holds
    // the visual's own reference, so it does not depend on this item still being there.
    engine::Ref<engine::GameObject> visual = _item;
    _tweens->Scale(*item, SwitchOffScale, SwitchOffTime).OnComplete([visual] {
        if (auto* v = visual.Get()) v->GetTransform().SetLocalScale({0, 0, 1});
    });
}

void BubbleDragAndDropBaseItem::SwitchOnDecor() {
    for (auto& ref : _decor) {
        auto* decor = ref.Get();
        if (!decor) continue;
        decor->SetAlpha(0);
        if (!_tweens) {
            decor->SetAlpha(1);
            continue;
        }
        // The tween may outlive the renderer; the getter then answers with the target value and
        // the setter does nothing.
        engine::Ref<engine::Renderer> d(decor);
        _tweens
            ->To(
                *decor, [d] { return d ? d->GetColor().a : 1.0f; },
                [d](float a) {
                    if (d) d->SetAlpha(a);
                },
                1.0f, DecorFadeTime)
            .SetEase(engine::Ease::Linear);
    }
}

void BubbleDragAndDropBaseItem::SwitchOffDecor() {
    for (auto& ref : _decor)
        if (auto* decor = ref.Get()) decor->SetAlpha(0);
}

void BubbleDragAndDropBaseItem::StartDrag() {
    AbstractDragAndDropItem::StartDrag();
    SwitchOffDecor();
    // The offset is eased from its present value to FingerOffset(), so the item slides away from
    // the finger instead of jumping.
    if (auto* follower = DragFollower(); follower && _tweens) {
        engine::Ref<engine::UIDragFollower> f(follower);
        _tweens
            ->To(
                *follower, [f] { return f ? f->Offset() : engine::Vec2{}; },
                [f](engine::Vec2 v) {
                    if (f) f->SetOffset(v);
                },
                FingerOffset(), FingerOffsetTime)
            .SetEase(engine::Ease::OutCubic);
    }
    auto* bubble = _bubbleController.Get();
    if (!bubble) return;
    // Either the whole bubble goes or just the preview in it. With neither case true the bubble
    // stays as it is.
    if (_hideBubbleAtDrag)
        bubble->HideBubble({});
    else if (Preview())
        bubble->HidePreview();
}

void BubbleDragAndDropBaseItem::OnDrag() {
    // One growth at a time: restarting it every frame would only pile up tweens.
    auto* item = Item();
    // Brings up a visual that was hidden behind a preview; one already at full size is left alone.
    if (item && !_switchOn.IsActive() && item->LocalScale().x != 1.0f) SwitchOnItem(SwitchOnTime);
}

void BubbleDragAndDropBaseItem::EndDrag() {
    // Turned off before the search, so the item cannot be picked up again while it is being placed
    // or sent back.
    SetDragEnabled(false);
    if (!FindTarget()) OnTargetPlaceFailed();
}

bool BubbleDragAndDropBaseItem::FindTarget() {
    BubbleDragAndDropTarget* target = SearchTarget();
    if (!target) return false;
    SoundRightPlace();
    OnTargetPlace(*target);
    return true;
}

// Chooses among three ways back. Without _returnToBubble the item vanishes and reappears in the
// bubble; with it and no preview, the executor runs before the trip to the origin; with a preview,
// the trip starts at once.
void BubbleDragAndDropBaseItem::OnTargetPlaceFailed() {
    engine::Ref<BubbleDragAndDropBaseItem> self(this);
    auto* executor = _wrongDragExecutor.Get();
    auto* visual = Item();
    auto* bubble = _bubbleController.Get();
    // Worked out when called rather than now, so it follows the item if it moves.
    auto center = [self] { return self ? self->GetTransform().Position() : engine::Vec3{}; };
    auto showEmptyAndReturn = [self] {
        if (!self) return;
        // A bubble that is already showing is left alone, as another show would restart its
        // growth.
        if (auto* b = self->_bubbleController.Get(); b && !b->IsShowing()) b->ShowBubbleEmpty(0, {});
        self->GoToOriginPos();
    };
    if (!_returnToBubble) {
        // Popped: it reappears in the bubble, so the child sees where to take it from again.
        auto reappearWithPreview = [self] {
            // This callback needs a preview and reappear needs none, so both can be handed over or
            // called in a row and only the fitting one acts.
            if (!self || !self->Preview()) return;
            if (auto* b = self->_bubbleController.Get())
                b->ShowBubble(0,
                              [self] {
                                  if (!self) return;
                                  self->GetTransform().SetLocalScale({1, 1, 1});
                                  self->SetDragEnabled(true);
                              },
                              {});
        };
        auto reappear = [self] {
            if (!self || self->Preview()) return;
            self->GetTransform().SetLocalPosition(self->GetOriginPos());
            // Dragging comes back 0.2 s after this call, or after about 0.4 s if the bubble is
            // still showing and has to hide first.
            if (auto* b = self->_bubbleController.Get())
                b->ShowBubble(0,
                              [self] {
                                  if (!self) return;
                                  self->GetTransform().SetLocalScale({1, 1, 1});
                                  self->SetDragEnabled(true);
                                  if (!self->_hideBubbleAtDrag) {
                                      self->SwitchOnItem(SwitchOnTime);
                                      self->SetDragEnabled(true);
                                  }
                              },
                              {});
        };
        if (executor && visual)
            executor->Execute(*visual, center, reappearWithPreview, reappear, true);
        else {
            // Without the executor the visual is hidden directly, and both callbacks are tried in
            // turn.
            if (visual) visual->SetLocalScale({0, 0, 1});
            reappearWithPreview();
            reappear();
        }
    } else if (!Preview()) {
        if (executor && visual)
            executor->Execute(*visual, center, showEmptyAndReturn, {}, false);
        else
            showEmptyAndReturn();
    } else {
        if (bubble && !bubble->IsShowing()) bubble->ShowBubbleEmpty(0, {});
        GoToOriginPos();
    }
    SoundWrongPlace();
}

void BubbleDragAndDropBaseItem::EnableDragUnlessForced() {
    if (!DragForceDisable) SetDragEnabled(true);
}

// Ends the trip started by GoToOriginPos. Dragging stays off until the closing animation is over,
// so the item cannot be taken halfway through it.
void BubbleDragAndDropBaseItem::GoToOriginPosEnd() {
    AbstractDragAndDropItem::GoToOriginPosEnd();
    if (!_returnToBubble) return;
    SetDragEnabled(false);
    engine::Ref<BubbleDragAndDropBaseItem> self(this);
    auto* visual = Item();
    if (Preview()) {
        // The preview takes the visual's place at full size, and the punch of about 0.2 s runs
        // before dragging returns.
        if (visual) visual->SetLocalScale({0, 0, 1});
        if (auto* bubble = _bubbleController.Get()) {
            bubble->ShowPreviewImmediate();
            bubble->Punch([self] {
                if (self) self->EnableDragUnlessForced();
            });
        } else {
            EnableDragUnlessForced();
        }
        return;
    }
    // With nothing left to grow, dragging returns at once; otherwise it waits for the visual to
    // reach full size.
    if (!visual || visual->LocalScale().x == 1.0f) {
        EnableDragUnlessForced();
        return;
    }
    SwitchOnItem(SwitchOnTime, [self] {
        if (self) self->EnableDragUnlessForced();
    });
}

} // namespace gameplay
