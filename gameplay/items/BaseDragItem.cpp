/*
 * Adds voices, a target and completion to the generic drag and drop. A press runs StartDrag, which
 * speaks, lifts the item and makes the target pulse; the release in EndDrag either counts as a tap
 * and places the item directly, or leaves the search to the base class. A hit goes through
 * OnTargetPlace and its phrases to ItemComplete, while a miss speaks a wrong phrase and the base
 * class sends the item home. Initialize has to supply the target before a tap can place anything.
 */
#include "gameplay/items/BaseDragItem.h"

#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/items/PracticePlayVoiceButton.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"
#include "gameplay/voice/MurrelVoiceManager.h"
#include "gameplay/voice/RightWrongVoiceController.h"

#include <cmath>

namespace gameplay {

void BaseDragItem::Inject(engine::Container& container) {
    _sound = container.TryResolve<core::SoundManager>();
    _voiceManager = container.TryResolve<MurrelVoiceManager>();
    _rightWrong = container.TryResolve<RightWrongVoiceController>();
    _backgroundTutorial = container.TryResolve<IBackgroundTutorial>();
    SetTweens(container.TryResolve<engine::TweenEngine>());
}

void BaseDragItem::SetVoices(std::string startDragVoice, std::string voice, std::string wrongDragVoice,
                             std::string sfx) {
    _startDragVoice = std::move(startDragVoice);
    _voice = std::move(voice);
    _wrongDragVoice = std::move(wrongDragVoice);
    _sfx = std::move(sfx);
}

void BaseDragItem::SetScaledParent(engine::Transform* parent) {
    _scaledParent = parent ? engine::Ref<engine::GameObject>(&parent->Owner()) : nullptr;
}

void BaseDragItem::SetPlayVoiceButton(PracticePlayVoiceButton* button) {
    _playVoiceButton = button ? engine::Ref<engine::GameObject>(&button->Owner()) : nullptr;
}

void BaseDragItem::Initialize(BaseDragTarget& target, std::function<void()> onItemPlaced,
                              std::function<void()> onComplete) {
    _target = &target;
    _onItemPlaced = std::move(onItemPlaced);
    _onComplete = std::move(onComplete);
    if (auto* o = _playVoiceButton.Get()) {
        if (auto* button = o->GetComponent<PracticePlayVoiceButton>()) {
            // The replay button takes its size from the item's box, or 1 by 1 without one, and
            // then stays hidden until OnTargetPlace shows it.
            auto* box = Owner().GetComponent<engine::BoxCollider>();
            button->Initialize(*this, box ? engine::Vec2{box->Size().x, box->Size().y} : engine::Vec2{1, 1});
        }
        o->SetActive(false);
    }
}

bool BaseDragItem::IsAvailable() const {
    // The scale test keeps small items out of the hint: at a world scale of 0.4, or exactly 0.5,
    // the item is not offered.
    return _target && DragEnabled() && GetTransform().LossyScale().x > 0.5f;
}

engine::Transform* BaseDragItem::DragTutorialTarget() const {
    auto* target = _target.Get();
    if (!target) return nullptr;
    if (auto* pivot = target->TutorialPivot()) return pivot;
    return &target->GetTransform();
}

bool BaseDragItem::HasClip(const std::string& key) const {
    return !key.empty() && _voiceManager && _voiceManager->IsClipExists(key);
}

bool BaseDragItem::Sounding(const std::string& key) const {
    return !key.empty() && _sound && _sound->IsPlayed(key);
}

void BaseDragItem::StartDrag() {
    // Kept for EndDrag, which measures from here how far the pointer travelled.
    if (auto* item = UiItem()) _pressPosition = item->PressPosition();
    if (!_startDragVoice.empty() && !Sounding(_startDragVoice) && _voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
        _voiceManager->PlayVoice(_startDragVoice, "", nullptr, MurrelVoiceManager::GameplayPriority);
    }
    engine::Transform& t = GetTransform();
    const engine::Vec3 at = t.Position();
    // Saved before the lift by one unit below, for example 0 before going to -1, so that
    // GoToOriginPosEnd can put the depth back.
    _dragStartDepth = at.z;
    t.SetPosition({at.x, at.y, at.z - 1});
    if (auto* follower = DragFollower(); follower && _tweens) {
        engine::Ref<engine::UIDragFollower> f(follower);
        // The follower's offset is eased to its goal over PlaceTime, so the item does not jump
        // away from the finger at the press.
        _tweens
            ->To(
                *follower, [f] { return f ? f->Offset() : engine::Vec2{}; },
                [f](engine::Vec2 v) {
                    if (f) f->SetOffset(v);
                },
                _offset, PlaceTime)
            .SetEase(engine::Ease::InOutCubic);
    }
    if (auto* target = _target.Get()) target->StartPulse();
}

void BaseDragItem::EndDrag() {
    if (auto* target = _target.Get()) target->StopPulse();
    // Without a UI item the release equals the press position and the distance is 0.
    const engine::Vec2 release = UiItem() ? UiItem()->PointerPosition() : _pressPosition;
    const float moved = std::hypot(release.x - _pressPosition.x, release.y - _pressPosition.y);
    // A short move counts as a tap: pressed at (100, 100) and released at (103, 104), the pointer
    // moved 5, which is compared with a fraction of the screen width. The target is then used
    // directly, with no search under the item. Dragging is switched off here because the base
    // EndDrag, which otherwise does it, is not reached.
    if (moved < TapFraction * static_cast<float>(GetWorld().ScreenWidth()) && _target) {
        SetDragEnabled(false);
        OnTargetPlace(*_target);
        return;
    }
    AbstractDragAndDropItem::EndDrag();
}

bool BaseDragItem::FindTarget() {
    if (AbstractDragAndDropItem::FindTarget()) return true;
    // Runs inside the base EndDrag, so the wrong-drop reaction starts before the flight home.
    OnTargetPlaceFailed();
    return false;
}

void BaseDragItem::ClickOnItem() {
    if (!_target) return;
    SetDragEnabled(false);
    OnTargetPlace(*_target);
}

void BaseDragItem::OnTargetPlace(BaseDragTarget& target) {
    if (_backgroundTutorial) _backgroundTutorial->RightAction();
    // Only an item without a start phrase silences what is playing; otherwise its own start phrase
    // could be cut short by a quick drop.
    if (_startDragVoice.empty() && _voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
    }
    if (auto* button = _playVoiceButton.Get()) button->SetActive(true);
    SetColliderState(false);
    PlayPlacedPhrases();
    if (_onItemPlaced) _onItemPlaced();

    engine::Transform& t = GetTransform();
    engine::Transform* dragTarget = target.DragTarget();
    // If the target is to be switched off at the end, the item goes under the target's parent
    // instead, since as a child of the target it would vanish with it.
    engine::Transform* parent = _disableOutlineOnTargetPlace
                                    ? target.GetTransform().Parent()
                                    : (dragTarget ? dragTarget : &target.GetTransform());
    engine::Vec3 goal = target.GetTransform().Position();
    // The local offset is added as it is: a target at (2, 1, 0) with a drag target at local (0,
    // 0.5, 0) gives the goal (2, 1.5, 0).
    if (dragTarget) goal = goal + dragTarget->LocalPosition();
    t.SetParent(parent, true);
    engine::Ref<BaseDragItem> self(this);
    engine::Ref<BaseDragTarget> outline(&target);
    const bool disableOutline = _disableOutlineOnTargetPlace;
    auto settle = [self, outline, goal, disableOutline] {
        if (!self || !disableOutline) return;
        if (auto* o = outline.Get()) o->Owner().SetActive(false);
        self->GetTransform().SetPosition(goal);
    };
    if (_tweens) {
        // The move keeps the item's current depth, so it stays lifted on the way; only settle,
        // when the outline is switched off, applies the goal's own z.
        const float depth = t.Position().z;
        _tweens->Move(t, {goal.x, goal.y, depth}, PlaceTime)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete(settle);
        if (auto* scaled = _scaledParent.Get())
            _tweens->Scale(scaled->GetTransform(), 1.0f, PlaceTime).SetEase(engine::Ease::OutCubic);
    } else {
        settle();
    }
}

void BaseDragItem::PlayPlacedPhrases() {
    engine::Ref<BaseDragItem> self(this);
    auto complete = [self] {
        if (self) self->ItemComplete();
    };
    // HasClip is true only with a voice manager present, so the calls below need no test of their
    // own. With neither sound, completion comes after PlaceTime, so the item still finishes.
    const bool voice = HasClip(_voice);
    const bool sfx = HasClip(_sfx);
    // The voice ends the item unless an effect that can sound follows it (a named effect without a clip
    // would otherwise leave the item unfinished).
    if (voice)
        _voiceManager->PlayVoice(_voice, "", sfx ? std::function<void()>() : std::function<void()>(complete),
                                 MurrelVoiceManager::GameplayPriority);
    if (sfx) _voiceManager->PlayVoice(_sfx, "", complete, MurrelVoiceManager::GameplayPriority);
    if (!voice && !sfx) Invoke(PlaceTime, complete);
}

void BaseDragItem::ItemComplete() {
    // Set before the callback, so completion is reported once even if the callback leads back
    // here.
    if (_completed) return;
    _completed = true;
    if (_onComplete) _onComplete();
}

void BaseDragItem::OnTargetPlaceFailed() {
    if (_backgroundTutorial) _backgroundTutorial->WrongAction();
    if (_startDragVoice.empty() && _voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
    }
    // The item's own wrong phrase comes first; the general negative one is used only without it.
    if (!_wrongDragVoice.empty() && _voiceManager)
        _voiceManager->PlayVoice(_wrongDragVoice, "", nullptr, MurrelVoiceManager::GameplayPriority);
    else if (_rightWrong)
        _rightWrong->PlayNegative();
}

void BaseDragItem::PlayVoiceAgain() {
    // Ignored while one of the three is still sounding, so repeated presses do not restart the
    // phrases. No callback is passed, so a replay cannot complete the item.
    if (!_voiceManager || Sounding(_startDragVoice) || Sounding(_voice) || Sounding(_sfx)) return;
    _voiceManager->ResetQueue();
    _voiceManager->ForceStopVoice();
    for (const std::string* key : {&_startDragVoice, &_voice, &_sfx})
        if (HasClip(*key)) _voiceManager->PlayVoice(*key, "", nullptr, MurrelVoiceManager::GameplayPriority);
}

engine::Vec3 BaseDragItem::GetOriginPos() const {
    // Home is the parent's origin in x and y, with z left alone: from local (3, 2, -1) the item
    // flies to (0, 0, -1) and stays lifted on the way.
    return {0, 0, GetTransform().LocalPosition().z};
}

// Called on arrival, once dragging is enabled again; undoes the lift from StartDrag.
void BaseDragItem::GoToOriginPosEnd() {
    engine::Transform& t = GetTransform();
    const engine::Vec3 at = t.Position();
    t.SetPosition({at.x, at.y, _dragStartDepth});
}

} // namespace gameplay
