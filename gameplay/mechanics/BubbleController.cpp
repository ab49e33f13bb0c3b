/*
 * Grows and shrinks a bubble together with the item or preview it carries, and flies taken items
 * into it. Initialize sets what is carried, and the show methods then reveal it. _isShowing turns
 * true when a growth ends and false as soon as a hide begins, which is how ShowBubble decides
 * whether to hide first. Without a bubble or tween engine, Grow and HideBubble set the final scale
 * where they can and go straight on to their callbacks.
 */
#include "gameplay/mechanics/BubbleController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"

namespace gameplay {
namespace {

// Transforms are stored through their owning objects as tracked references, so the getters give
// null once an object is gone.
engine::Ref<engine::GameObject> ObjectOf(engine::Transform* t) {
    return t ? engine::Ref<engine::GameObject>(&t->Owner()) : nullptr;
}
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& o) {
    auto* object = o.Get();
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void BubbleController::SetBubble(engine::Transform* bubble) {
    _bubble = ObjectOf(bubble);
}
void BubbleController::SetPreviewWP(engine::Transform* previewWP) {
    _previewWP = ObjectOf(previewWP);
}
engine::Transform* BubbleController::PreviewWp() const {
    return TransformOf(_previewWP);
}
engine::Transform* BubbleController::Bubble() const {
    return TransformOf(_bubble);
}
BubbleDragAndDropBaseItem* BubbleController::DragAndDropItem() const {
    auto* object = _dragAndDropItem.Get();
    return object ? object->GetComponent<BubbleDragAndDropBaseItem>() : nullptr;
}
engine::Transform* BubbleController::DragAndDropPreview() const {
    return TransformOf(_dragAndDropPreview);
}

// Starts from nothing, so that the first show has something to grow.
void BubbleController::OnEnable() {
    if (auto* bubble = Bubble()) bubble->SetLocalScale({0, 0, 1});
}

void BubbleController::Initialize(BubbleDragAndDropBaseItem* item, engine::Transform* preview) {
    // The old preview and item are released before the fields are overwritten, as both calls reach
    // them through those fields.
    SwitchPreviewOff();
    if (auto* old = DragAndDropItem()) old->SetColliderState(false);
    _dragAndDropItem = item ? engine::Ref<engine::GameObject>(&item->Owner()) : nullptr;
    _dragAndDropPreview = ObjectOf(preview);
    if (item) {
        item->GetTransform().SetParent(&GetTransform(), false);
        item->GetTransform().SetLocalPosition({});
    }
    if (preview) {
        preview->SetParent(PreviewWp() ? PreviewWp() : &GetTransform(), false);
        preview->SetLocalPosition({});
        preview->SetLocalScale({1, 1, 1});
    }
}

// Cancels the pending hand-over too; otherwise an item could become available in a bubble that is
// already closing.
void BubbleController::StopBubbleTween() {
    _bubbleTweener.Kill();
    CancelInvoke(_availableCall);
}

// Overwrites the tween handle without killing it, so callers run StopBubbleTween first. The delay
// counts only when there is a tween to carry it.
void BubbleController::Grow(double delay, Action then) {
    auto* bubble = Bubble();
    engine::Ref<BubbleController> self(this);
    auto shown = [self, then = std::move(then)] {
        if (!self) return;
        self->_isShowing = true;
        if (then) then();
    };
    if (!bubble || !_tweens) {
        if (bubble) bubble->SetLocalScale({1, 1, 1});
        shown();
        return;
    }
    _bubbleTweener = _tweens->Scale(*bubble, 1.0f, GrowTime)
                         .SetDelay(delay)
                         .SetEase(engine::Ease::OutBack)
                         .OnComplete(shown);
}

void BubbleController::SwitchPreviewOn(float scale) {
    if (auto* preview = _dragAndDropPreview.Get()) {
        preview->SetActive(true);
        preview->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void BubbleController::SwitchPreviewOff() {
    if (auto* preview = _dragAndDropPreview.Get()) preview->SetActive(false);
}

// The item becomes available before the bubble is full: ShowBubble(1) from hidden calls
// setAvailable at 1.2 s and onCompleteShow at 1.5 s. If the bubble is showing, it hides for 0.2 s
// first and the given delay is dropped, so the calls come at about 0.4 s and 0.7 s.
void BubbleController::ShowBubble(double delay, Action setAvailable, Action onCompleteShow) {
    if (_isShowing) {
        engine::Ref<BubbleController> self(this);
        // HideBubble clears _isShowing before its callback runs, so the repeated call takes the
        // normal path and does not loop.
        HideBubble([self, setAvailable, onCompleteShow] {
            if (self) self->ShowBubble(0, setAvailable, onCompleteShow);
        });
        return;
    }
    StopBubbleTween();
    // A preview takes precedence: the item itself is then neither shown nor scaled here.
    if (_dragAndDropPreview) {
        SwitchPreviewOn(1);
    } else if (auto* item = DragAndDropItem()) {
        // The item's inner visual is set to full size while its root starts at zero, so the root's
        // growth alone reveals it, in step with the bubble.
        item->ShowItemImediate();
        engine::Transform& t = item->GetTransform();
        t.SetLocalScale({0, 0, 1});
        if (_tweens)
            _tweens->Scale(t, 1.0f, GrowTime).SetDelay(delay).SetEase(engine::Ease::OutBack);
        else
            t.SetLocalScale({1, 1, 1});
    }
    Grow(delay, std::move(onCompleteShow));
    engine::Ref<BubbleController> self(this);
    _availableCall = Invoke(delay + AvailableDelay, [self, setAvailable] {
        if (!self) return;
        if (auto* item = self->DragAndDropItem()) item->GetTransform().SetLocalPosition({});
        if (setAvailable) setAvailable();
    });
}

void BubbleController::ShowBubbleEmpty(double delay, Action onCompleteShow) {
    StopBubbleTween();
    SwitchPreviewOff();
    Grow(delay, std::move(onCompleteShow));
}

// Grows only the preview, not the bubble. Unlike in ShowBubble, setAvailable waits for the growth
// to end, and with no preview it is not called.
void BubbleController::ShowPreview(double delay, Action setAvailable) {
    auto* preview = DragAndDropPreview();
    if (!preview) return;
    SwitchPreviewOn(0);
    engine::Ref<BubbleController> self(this);
    auto grown = [self, setAvailable] {
        if (!self) return;
        self->_isShowing = true;
        if (auto* item = self->DragAndDropItem()) item->GetTransform().SetLocalPosition({});
        if (setAvailable) setAvailable();
    };
    if (!_tweens) {
        preview->SetLocalScale({1, 1, 1});
        grown();
        return;
    }
    _tweens->Scale(*preview, 1.0f, GrowTime).SetDelay(delay).SetEase(engine::Ease::OutBack).OnComplete(grown);
}

void BubbleController::ShowPreviewImmediate() {
    SwitchPreviewOn(1);
}

// Only the scale goes to zero: the object stays active and _isShowing is unchanged.
void BubbleController::HidePreview() {
    auto* preview = DragAndDropPreview();
    if (!preview) return;
    if (_tweens)
        _tweens->Scale(*preview, 0.0f, PreviewHideTime).SetEase(engine::Ease::Linear);
    else
        preview->SetLocalScale({0, 0, 1});
}

void BubbleController::HideBubble(Action onComplete) {
    StopBubbleTween();
    // Cleared at the start, so a show requested during the hide goes straight to growing instead
    // of hiding again.
    _isShowing = false;
    auto* bubble = Bubble();
    if (!bubble || !_tweens) {
        if (bubble) bubble->SetLocalScale({0, 0, 1});
        if (onComplete) onComplete();
        return;
    }
    _bubbleTweener = _tweens->Scale(*bubble, 0.0f, HideTime)
                         .SetEase(engine::Ease::Linear)
                         .OnComplete(std::move(onComplete));
}

// Scales the controller's own transform rather than the bubble, so it does not disturb
// _bubbleTweener. Two yoyo loops go to 0.9 and back, 0.2 s in all.
void BubbleController::Punch(Action onComplete) {
    engine::Transform& t = GetTransform();
    if (!_tweens) {
        if (onComplete) onComplete();
        return;
    }
    _tweens->Scale(t, PunchScale, PunchTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete(std::move(onComplete));
}

void BubbleController::AddItemToBubbleWithoutHide(engine::Transform& item, engine::Vec3 offset, float scale,
                                                  float rotation, Action onComplete, double delay) {
    auto* bubble = Bubble();
    if (!bubble || !_tweens) {
        if (onComplete) onComplete();
        return;
    }
    const engine::Vec3 at = item.Position();
    // Depth is set before the flight starts. With the bubble at z 5 and offset z 0 the item stays
    // at z 4 all the way; an offset z of -0.5 takes it from 4 to 3.5.
    item.SetPosition({at.x, at.y, bubble->Position().z - 1});
    const engine::Vec3 b = bubble->Position();
    const engine::Vec3 goal{b.x + offset.x, b.y + offset.y, b.z - 1 + offset.z};
    // The three tweens share delay and length, so the move alone reports the end.
    _tweens->Move(item, goal, TakeTime).SetDelay(delay).OnComplete(std::move(onComplete));
    _tweens->Scale(item, scale, TakeTime).SetDelay(delay);
    _tweens->Rotate(item, rotation, TakeTime).SetDelay(delay);
}

void BubbleController::AddItemToBubble(engine::Transform& item, engine::Vec3 offset, float scale,
                                       float rotation, Action onComplete) {
    // As a child of the bubble the item shrinks with it during the hide; its world pose is kept
    // for the flight.
    if (auto* bubble = Bubble()) item.SetParent(bubble, true);
    engine::Ref<BubbleController> self(this);
    engine::Ref<engine::GameObject> taken(&item.Owner());
    AddItemToBubbleWithoutHide(
        item, offset, scale, rotation,
        [self, taken, onComplete] {
            // Runs after 0.2 s of delay and 0.5 s of flight. The hide adds 0.2 s, so onComplete
            // comes after about 0.9 s, once the item is switched off.
            if (!self) return;
            self->HideBubble([taken, onComplete] {
                if (auto* o = taken.Get()) o->SetActive(false);
                if (onComplete) onComplete();
            });
        },
        TakeDelay);
}

} // namespace gameplay
