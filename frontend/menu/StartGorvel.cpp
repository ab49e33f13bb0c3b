/*
 * Moves the train along x with a single tween that every ride shares, so starting one ride cancels
 * the one before. Hide sends it to the hide point, and Show brings it back to the stored start x,
 * which Start or ForceHide takes from the scene. The static FirstLaunch is shared by all instances
 * and selects the long first ride, with the extra carriages visible until a departure ends. Setup
 * comes before any ride, since without a tween engine the callbacks run at once.
 */
#include "frontend/menu/StartGorvel.h"

#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/scroll/ScrollableArea.h"

#include <limits>

namespace frontend {

bool StartGorvel::FirstLaunch = true;

void StartGorvel::Setup(engine::TweenEngine& tweens, engine::Animator* animator, engine::Transform& hidePoint,
                        std::vector<engine::GameObject*> hideCarriages) {
    _tweens = &tweens;
    _animator = animator ? engine::Ref<engine::Animator>(*animator) : engine::Ref<engine::Animator>();
    _hidePoint = hidePoint.Owner();
    // Cleared first so a second Setup replaces the carriages instead of adding to them; null
    // entries are dropped.
    _hideCarriages.clear();
    for (engine::GameObject* carriage : hideCarriages)
        if (carriage) _hideCarriages.emplace_back(*carriage);
}

void StartGorvel::Start() {
    // The limit is the smallest positive normal float, so a start x of zero or below is replaced
    // by the current position, while a positive one set earlier is kept.
    if (_startXPos < std::numeric_limits<float>::min()) _startXPos = GetTransform().Position().x;
    SetHideCarriages(FirstLaunch);
}

void StartGorvel::ForceHide() {
    _move.Kill();
    // Read after the running tween is stopped and before the jump to the hide point, so Show later
    // returns the train to where it stood.
    _startXPos = GetTransform().Position().x;
    if (engine::GameObject* hide = _hidePoint.Get()) {
        engine::Vec3 p = GetTransform().Position();
        p.x = hide->GetTransform().Position().x;
        GetTransform().SetPosition(p);
    }
}

void StartGorvel::Hide(Action callback) {
    SetRide(true);
    engine::GameObject* hide = _hidePoint.Get();
    // Without a living hide point the target is the train's own x, so the ride still runs its time
    // and calls back.
    const float hideX = hide ? hide->GetTransform().Position().x : GetTransform().Position().x;
    // The completion handlers hold this tracked reference and test it, so the caller's callback
    // still runs if the train is gone by then.
    const engine::Ref<StartGorvel> self(*this);
    if (FirstLaunch) {
        // With the hide point at x 30 the first ride goes on to 80 and takes 5 seconds; later ones
        // stop at 30 after 2.
        MoveX(
            hideX + FirstHideExtra, FirstHideTime,
            [self, callback = std::move(callback)] {
                // Cleared on arrival rather than at departure, so a first ride broken off midway
                // leaves the next one a first ride too.
                FirstLaunch = false;
                if (StartGorvel* s = self.Get()) s->SetHideCarriages(false);
                if (callback) callback();
            },
            true);
        return;
    }
    MoveX(
        hideX, HideTime,
        [self, callback = std::move(callback)] {
            if (StartGorvel* s = self.Get()) s->SetHideCarriages(false);
            if (callback) callback();
        },
        false);
}

void StartGorvel::Show(Action callback) {
    engine::Vec3 p = GetTransform().Position();
    // With a start x of 4 the train is placed at -16 and rolls in from there over ShowTime.
    p.x = _startXPos - ShowDistance;
    GetTransform().SetPosition(p);
    const engine::Ref<StartGorvel> self(*this);
    SetRide(true);
    _move.Kill();
    if (!_tweens) {
        if (callback) callback();
        return;
    }
    _move = _tweens->MoveX(GetTransform(), _startXPos, ShowTime)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([self, callback = std::move(callback)] {
                    // The riding animation ends only on arrival here; Hide leaves it on.
                    if (StartGorvel* s = self.Get()) s->SetRide(false);
                    if (callback) callback();
                });
}

void StartGorvel::MoveX(float x, float time, Action onComplete, bool first) {
    // Only the newest ride calls back: a train sent away again never reports the ride it broke off.
    _move.Kill();
    if (!_tweens) {
        if (onComplete) onComplete();
        return;
    }
    _move = _tweens->MoveX(GetTransform(), x, time).OnComplete(std::move(onComplete));
    // The custom curve serves only the first ride, and only if it has keys; otherwise the first
    // ride eases gently at both ends, and later ones draw back a little before leaving.
    if (first && !_firstStartHideCurve.Keys().empty())
        _move.SetEase(_firstStartHideCurve);
    else
        _move.SetEase(first ? engine::Ease::InOutSine : engine::Ease::InBack);
}

void StartGorvel::SetRide(bool on) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Ride, on);
}

void StartGorvel::SetHideCarriages(bool active) {
    for (auto& carriage : _hideCarriages)
        if (engine::GameObject* c = carriage.Get()) c->SetActive(active);
}

} // namespace frontend
