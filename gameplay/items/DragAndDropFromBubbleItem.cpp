/*
 * Carries one answer item of a turn from press to settling or return. StartDrag blocks the sibling
 * items, and EndDrag either treats the release as a tap or leaves the drop to the base class. A
 * placement goes through OnTargetPlace, which praises, hides the bubble and moves the item to its
 * place; a miss comments, and GoToOriginPosEnd gives the touches back. Initialize has to come
 * first, as it supplies the target, the siblings and the callbacks.
 */
#include "gameplay/items/DragAndDropFromBubbleItem.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"
#include "gameplay/voice/MurrelVoiceManager.h"
#include "gameplay/voice/RightWrongVoiceController.h"

#include <cmath>

namespace gameplay {

void DragAndDropFromBubbleItem::Inject(engine::Container& container) {
    BubbleDragAndDropBaseItem::Inject(container);
    _backgroundTutorial = container.TryResolve<IBackgroundTutorial>();
    _rightWrong = container.TryResolve<RightWrongVoiceController>();
    _voiceManager = container.TryResolve<MurrelVoiceManager>();
}

void DragAndDropFromBubbleItem::Initialize(BaseDragTarget& target, BubbleController& bubble,
                                           std::function<void()> onItemPlaced,
                                           std::function<void()> onComplete,
                                           std::vector<DragAndDropFromBubbleItem*> currentItems) {
    _target = &target;
    _bubble = &bubble;
    _onItemPlaced = std::move(onItemPlaced);
    _onComplete = std::move(onComplete);
    _currentItems.clear();
    for (auto* item : currentItems)
        _currentItems.emplace_back(item);
    // Lets an item that is initialized again report its completion once more.
    _completed = false;
    BubbleDragAndDropBaseItem::Initialize(&bubble);
}

bool DragAndDropFromBubbleItem::IsAvailable() const {
    return DragEnabled() && ID == RightId;
}

engine::Transform* DragAndDropFromBubbleItem::DragTutorialTarget() const {
    auto* target = _target.Get();
    if (!target) {
        engine::LogWarning("DragAndDropFromBubbleItem", "no target for " + Owner().Name());
        return nullptr;
    }
    return &target->GetTransform();
}

engine::Vec3 DragAndDropFromBubbleItem::GetOriginPos() const {
    return {0, 0, GetTransform().LocalPosition().z};
}

void DragAndDropFromBubbleItem::StartDrag() {
    for (auto& ref : _currentItems)
        if (auto* other = ref.Get(); other && other != this) other->SetColliderState(false);
    if (auto* item = UiItem()) _pressPosition = item->PressPosition();
    engine::Transform& t = GetTransform();
    const engine::Vec3 at = t.Position();
    _dragStartDepth = at.z;
    // Shifts the held item one unit in depth for the drag; GoToOriginPosEnd puts back the depth
    // saved just above.
    t.SetPosition({at.x, at.y, at.z - 1});
    BubbleDragAndDropBaseItem::StartDrag();
}

void DragAndDropFromBubbleItem::EndDrag() {
    auto* target = _target.Get();
    if (target) target->StopPulse();
    const engine::Vec2 release = UiItem() ? UiItem()->PointerPosition() : _pressPosition;
    const float moved = std::hypot(release.x - _pressPosition.x, release.y - _pressPosition.y);
    // The tap limit scales with the screen: at 1920 by 1080 the diagonal is about 2203, so a
    // release less than about 110 from the press is a tap.
    const float diagonal = std::hypot(static_cast<float>(GetWorld().ScreenWidth()),
                                      static_cast<float>(GetWorld().ScreenHeight()));
    // Compare keeps a tapped wrong item from being placed; it falls through to the base class like
    // an ordinary drop.
    if (target && moved < TapFraction * diagonal && target->Compare(Id())) {
        SetDragEnabled(false);
        OnTargetPlace(*target);
        return;
    }
    BubbleDragAndDropBaseItem::EndDrag();
}

void DragAndDropFromBubbleItem::OnTargetPlace(BubbleDragAndDropTarget& target) {
    if (_backgroundTutorial) _backgroundTutorial->RightAction();
    // Earlier speech is silenced before the praise starts; done afterwards, it could cut the
    // praise itself.
    if (_voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
    }
    if (_rightWrong) _rightWrong->PlayPositive();
    SetColliderState(false);
    engine::Ref<DragAndDropFromBubbleItem> self(this);
    // Completion runs on its own timer, not on the tween's end, so it also arrives when there is
    // no tween engine.
    Invoke(PlaceTime, [self] {
        if (self) self->ItemComplete();
    });
    if (_onItemPlaced) _onItemPlaced();
    if (auto* bubble = _bubble.Get()) bubble->HideBubble({});

    auto* base = dynamic_cast<BaseDragTarget*>(&target);
    // Asked once, before the item is parented: a target with several places answers with the first
    // childless one, so after SetParent the same question would give a different place.
    engine::Transform* place = base ? base->DragTarget() : nullptr;
    engine::Transform& parent = place ? *place : target.GetTransform();
    const engine::Vec3 goal = parent.Position();
    engine::Transform& t = GetTransform();
    t.SetParent(&parent, true);
    auto settle = [self, goal] {
        if (!self) return;
        if (auto* outline = self->Outline()) outline->Owner().SetActive(false);
        self->GetTransform().SetPosition(goal);
    };
    if (!_tweens) {
        t.SetLocalScale({1, 1, 1});
        settle();
        return;
    }
    _tweens->Move(t, goal, PlaceTime).SetEase(engine::Ease::OutCubic).OnComplete(settle);
    // A place smaller than the bubble takes the item at its own size.
    _tweens->Scale(t, 1.0f, PlaceTime).SetEase(engine::Ease::OutCubic);
}

void DragAndDropFromBubbleItem::OnTargetPlaceFailed() {
    if (_backgroundTutorial) _backgroundTutorial->WrongAction();
    if (_voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
    }
    if (_rightWrong) _rightWrong->PlayNegative();
    BubbleDragAndDropBaseItem::OnTargetPlaceFailed();
}

void DragAndDropFromBubbleItem::GoToOriginPosEnd() {
    // Covers this item as well as its siblings, but leaves those with DragForceDisable set as they
    // are.
    for (auto& ref : _currentItems)
        if (auto* item = ref.Get(); item && !item->DragForceDisable) item->SetColliderState(true);
    BubbleDragAndDropBaseItem::GoToOriginPosEnd();
    engine::Transform& t = GetTransform();
    const engine::Vec3 at = t.Position();
    t.SetPosition({at.x, at.y, _dragStartDepth});
}

void DragAndDropFromBubbleItem::ItemComplete() {
    // However often it is called, the completion callback runs once per Initialize.
    if (_completed) return;
    _completed = true;
    if (_onComplete) _onComplete();
}

} // namespace gameplay
