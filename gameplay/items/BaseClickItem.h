#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <functional>
#include <string>
#include <vector>

namespace core {
class SoundManager;
}
namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

class IBackgroundTutorial;
class MurrelVoiceManager;

// An item the child taps: it appears when prepared, and a tap says its name (and an extra phrase), then
// reports it complete once. The sprites under the child "Visual" are the picture, those under "Contour"
// its soft shadow. Injected from the scene container before it wakes (Inject).
class BaseClickItem : public core::AbstractButton, public ITutorialItem {
public:
    using ItemAction = std::function<void(BaseClickItem&)>;
    static constexpr float SHADOW_ALPHA = 0.85f;
    static constexpr double FadeTime = 0.25;

    void Inject(engine::Container& container) override;
    void SetVoices(std::string voiceKey, std::string additionalVoiceKey);
    const std::string& VoiceKey() const { return _voiceKey; }
    const std::string& AdditionalVoiceKey() const { return _additionalVoiceKey; }
    void SetTutorialPivot(engine::Transform* pivot);

    // Hidden and untappable until prepared; rightAction runs at the first tap, onComplete once after the
    // phrases.
    virtual void Initialize(ItemAction rightAction, ItemAction onComplete);
    // Fades in and takes taps 0.25 s later.
    virtual void PrepeareItem();
    virtual void ItemComplete();
    // The background hint's first reaction: a big double pulse.
    void BigPulse();

    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override;
    bool IsComplete() const { return _itemComplete; }

    const std::vector<engine::Renderer*>& ItemSprites();
    const std::vector<engine::Renderer*>& ShadowSprites();

protected:
    void ButtonAction() override;
    // The name, then the extra phrase, then completion; a phrase without a clip, or already sounding, is
    // skipped.
    void PlayPhrases();
    void PlayAdditionalPhrase();
    void Fade(const std::vector<engine::Renderer*>& sprites, float alpha, double time, bool switchOffAtEnd);
    void ResetScale();

    core::SoundManager* _sound = nullptr;
    MurrelVoiceManager* _voice = nullptr;
    IBackgroundTutorial* _backgroundTutorial = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    ItemAction _rightAction;
    ItemAction _onComplete;

private:
    void Collect();
    bool Sounding(const std::string& key) const;
    bool CanSay(const std::string& key) const;
    void Say(const std::string& key, void (BaseClickItem::*then)());

    std::string _voiceKey;
    std::string _additionalVoiceKey;
    engine::Ref<engine::GameObject> _tutorialPivot;
    std::vector<engine::Renderer*> _itemSprites;
    std::vector<engine::Renderer*> _shadowSprites;
    bool _collected = false;
    bool _itemComplete = false;
};

} // namespace gameplay
