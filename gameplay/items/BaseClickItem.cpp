/*
 * Runs a tappable item from hidden to completed. Initialize hides it and stores the callbacks,
 * PrepeareItem fades it in and opens it for taps, and a tap goes through ButtonAction into a chain
 * of up to two phrases that ends in ItemComplete. Each link of the chain is started by the end of
 * the one before, and a phrase that cannot be spoken is passed over, so completion does not depend
 * on sound.
 */
#include "gameplay/items/BaseClickItem.h"

#include "core/sound/SoundManager.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"
#include "gameplay/voice/MurrelVoiceManager.h"

namespace gameplay {

// Each service is optional: without tweens the fades apply at once, and without a voice manager
// both phrases are skipped.
void BaseClickItem::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _sound = container.TryResolve<core::SoundManager>();
    _voice = container.TryResolve<MurrelVoiceManager>();
    _backgroundTutorial = container.TryResolve<IBackgroundTutorial>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void BaseClickItem::SetVoices(std::string voiceKey, std::string additionalVoiceKey) {
    _voiceKey = std::move(voiceKey);
    _additionalVoiceKey = std::move(additionalVoiceKey);
}

void BaseClickItem::SetTutorialPivot(engine::Transform* pivot) {
    _tutorialPivot =
        pivot ? engine::Ref<engine::GameObject>(&pivot->Owner()) : engine::Ref<engine::GameObject>();
}

// The search runs once and its raw pointers are kept, so renderers added later are not picked up,
// and those found must live as long as the item uses them. A missing child leaves its list empty.
void BaseClickItem::Collect() {
    if (_collected) return;
    _collected = true;
    if (auto* visual = Owner().FindChild("Visual"))
        _itemSprites = visual->Owner().GetComponentsInChildren<engine::Renderer>(true);
    if (auto* contour = Owner().FindChild("Contour"))
        _shadowSprites = contour->Owner().GetComponentsInChildren<engine::Renderer>(true);
}

const std::vector<engine::Renderer*>& BaseClickItem::ItemSprites() {
    Collect();
    return _itemSprites;
}

const std::vector<engine::Renderer*>& BaseClickItem::ShadowSprites() {
    Collect();
    return _shadowSprites;
}

// The completed flag is not reset here, so an item reports completion once in its life, even if
// initialized again.
void BaseClickItem::Initialize(ItemAction rightAction, ItemAction onComplete) {
    SetColliderState(false);
    _rightAction = std::move(rightAction);
    _onComplete = std::move(onComplete);
    for (auto* list : {&ItemSprites(), &ShadowSprites()})
        for (auto* sprite : *list) {
            sprite->SetAlpha(0);
            sprite->SetEnabled(false);
        }
}

void BaseClickItem::Fade(const std::vector<engine::Renderer*>& sprites, float alpha, double time,
                         bool switchOffAtEnd) {
    for (auto* sprite : sprites) {
        if (!_tweens) {
            sprite->SetAlpha(alpha);
            sprite->SetEnabled(!switchOffAtEnd);
            continue;
        }
        // Ends an earlier fade on this sprite; otherwise two tweens would write the same alpha.
        _tweens->KillAll(*sprite);
        // Switched on as the fade starts, off once it has ended.
        if (!switchOffAtEnd) sprite->SetEnabled(true);
        // The sprite may be destroyed before the fade ends, so the callback goes through a
        // reference it can test.
        engine::Ref<engine::Renderer> target(sprite);
        core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *sprite, alpha, static_cast<float>(time),
                                                         [target, switchOffAtEnd] {
                                                             if (target && switchOffAtEnd)
                                                                 target->SetEnabled(false);
                                                         });
    }
}

void BaseClickItem::PrepeareItem() {
    Fade(ItemSprites(), 1.0f, FadeTime, false);
    Fade(ShadowSprites(), SHADOW_ALPHA, FadeTime, false);
    // Taps open after the same 0.25 s the fade takes, so the child does not hit a half-visible
    // item.
    Invoke(FadeTime, [this] { SetColliderState(true); });
}

void BaseClickItem::ResetScale() {
    // A pulse still running would overwrite the scale set on the next line.
    if (_tweens) _tweens->KillAll(GetTransform());
    GetTransform().SetLocalScale({1, 1, 1});
}

void BaseClickItem::ButtonAction() {
    ResetScale();
    // The member is emptied before the action runs, so a later tap, or one caused by the action
    // itself, finds nothing to call. Such taps still reach PlayPhrases.
    if (auto action = std::exchange(_rightAction, nullptr)) action(*this);
    PlayPhrases();
    Fade(ShadowSprites(), 0.0f, FadeTime, true);
}

bool BaseClickItem::Sounding(const std::string& key) const {
    return _sound && _sound->IsPlayed(key);
}

bool BaseClickItem::CanSay(const std::string& key) const {
    return _voice && !key.empty() && _voice->IsClipExists(key) && !Sounding(key);
}

// Call only after CanSay returned true for the key: _voice is used here without a test. The item
// may be gone when the phrase ends, and then the next step is dropped.
void BaseClickItem::Say(const std::string& key, void (BaseClickItem::*then)()) {
    engine::Ref<BaseClickItem> self(this);
    _voice->PlayVoice(
        key, "",
        [self, then] {
            if (auto* item = self.Get()) (item->*then)();
        },
        MurrelVoiceManager::GameplayPriority);
}

void BaseClickItem::PlayPhrases() {
    if (!CanSay(_voiceKey)) {
        PlayAdditionalPhrase();
        return;
    }
    // The name cuts off whatever is being said; the additional phrase does not, it just takes its
    // turn.
    _voice->ResetQueue();
    _voice->ForceStopVoice();
    Say(_voiceKey, &BaseClickItem::PlayAdditionalPhrase);
}

void BaseClickItem::PlayAdditionalPhrase() {
    if (!CanSay(_additionalVoiceKey)) {
        Invoke(FadeTime, [this] { ItemComplete(); });
        return;
    }
    Say(_additionalVoiceKey, &BaseClickItem::ItemComplete);
}

void BaseClickItem::ItemComplete() {
    // Repeated taps can lead here more than once. The flag is set before the callback, so a
    // callback that comes back here does nothing, but it must not destroy the item, whose members
    // are read afterwards.
    if (_itemComplete) return;
    _itemComplete = true;
    if (_onComplete) _onComplete(*this);
    if (_backgroundTutorial) _backgroundTutorial->RightAction();
}

void BaseClickItem::BigPulse() {
    if (!_tweens) return;
    // Four legs of 0.25 s: from scale 1 to 1.1, back to 1, to 1.1 and back to 1, so after one
    // second the item has its starting size again.
    _tweens->Scale(GetTransform(), 1.1f, FadeTime).SetLoops(4, engine::LoopType::Yoyo);
}

bool BaseClickItem::IsAvailable() const {
    // The cast is there only to call Collider(); nothing is changed.
    auto* self = const_cast<BaseClickItem*>(this);
    auto* collider = self->Collider();
    return collider && collider->Enabled() && !_itemComplete;
}

engine::Transform* BaseClickItem::DragTutorialTarget() const {
    auto* pivot = _tutorialPivot.Get();
    return pivot ? &pivot->GetTransform() : nullptr;
}

} // namespace gameplay
