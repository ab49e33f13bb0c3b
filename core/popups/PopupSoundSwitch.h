#pragma once
#include "core/sound/SoundGroup.h"
#include "core/ui/AbstractButton.h"
#include "engine/Math.h"

namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace core {

class SoundManager;

// A switch of the settings popup: shows whether a sound group is on and flips it when tapped. Without a
// sound service it shows the group on and does nothing.
class PopupSoundSwitch : public AbstractButton {
public:
    static constexpr float KnobTravel = 0.65f;
    static constexpr float KnobTime = 0.15f;

    void Inject(engine::Container& container) override;
    void Setup(SoundGroup group, engine::Renderer& track, engine::GameObject& knob, engine::Color onColor,
               engine::Color offColor);
    bool IsOn() const;

protected:
    void OnEnable() override;
    void ButtonAction() override;

private:
    void Refresh(bool animate);

    SoundManager* _soundManager = nullptr; // an application service
    SoundGroup _group = SoundGroup::Sfx;
    engine::Ref<engine::Renderer> _track;
    engine::Ref<engine::GameObject> _knob;
    engine::Color _onColor;
    engine::Color _offColor;
    engine::TweenEngine* _tweens = nullptr;
};

} // namespace core
