/*
 * Gives a tap one of two outcomes. A wrong item reports the mistake, flashes its outline and stays
 * tappable, while a right one runs its one-shot action, stops taking touches, fades out and says
 * its phrases. The collider doubles as the availability state that IsAvailable reads.
 */
#include "gameplay/items/RightWrongClickItem.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/Container.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/progress/ItemsProgressBarItem.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"
#include "gameplay/voice/RightWrongVoiceController.h"

namespace gameplay {

void RightWrongClickItem::Inject(engine::Container& container) {
    BaseClickItem::Inject(container);
    _rightWrong = container.TryResolve<RightWrongVoiceController>();
}

void RightWrongClickItem::SetProgressBarObj(ItemsProgressBarItem* icon) {
    _progressBarObj = icon;
}

void RightWrongClickItem::SetOutline(engine::Renderer* outline) {
    _outline = outline;
}

void RightWrongClickItem::PrepeareItem() {
    Owner().SetActive(true);
    for (auto* sprite : ItemSprites())
        sprite->SetAlpha(0);
    Fade(ItemSprites(), 1.0f, FadeTime, false);
    // Touches are accepted from the start of the fade-in, not from its end.
    SetColliderState(true);
}

bool RightWrongClickItem::IsAvailable() const {
    auto* collider = const_cast<RightWrongClickItem*>(this)->Collider();
    return collider && collider->Enabled() && _isRightItem;
}

void RightWrongClickItem::ButtonAction() {
    if (!_isRightItem) {
        if (_backgroundTutorial) _backgroundTutorial->WrongAction();
        ShowOutline();
        if (_rightWrong) _rightWrong->PlayNegative();
        return;
    }
    ResetScale();
    // The stored action is emptied before it runs, so it cannot run twice, and one it installs for
    // later is not wiped afterwards.
    if (auto action = std::exchange(_rightAction, nullptr)) action(*this);
    if (_backgroundTutorial) _backgroundTutorial->RightAction();
    SetColliderState(false);
    Fade(ItemSprites(), 0.0f, FadeTime, true);
    PlayPhrases();
}

void RightWrongClickItem::ShowOutline() {
    auto* outline = _outline.Get();
    // A flash in progress is left alone; a second one would take a half-raised alpha as its
    // starting value and return to that.
    if (!outline || !_tweens || _outlineTween.IsActive()) return;
    outline->SetEnabled(true);
    _outlineTween = _tweens->To(
        engine::TweenTarget(*outline), [outline] { return outline->GetColor().a; },
        [outline](float a) { outline->SetAlpha(a); }, 1.0f, OutlineTime);
    // Two yoyo loops are one rise and one fall, 0.15 seconds each, so the flash lasts 0.3 seconds.
    _outlineTween.SetEase(engine::Ease::OutCubic).SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace gameplay
