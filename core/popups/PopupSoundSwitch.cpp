/*
 * Draws the state of a sound group as a track colour and a knob position. Setup, OnEnable and
 * ButtonAction all end in Refresh, which asks the sound manager again instead of keeping a copy of
 * the state. Only a tap slides the knob; the other two set it in place.
 */
#include "core/popups/PopupSoundSwitch.h"

#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace core {

void PopupSoundSwitch::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _soundManager = container.TryResolve<SoundManager>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void PopupSoundSwitch::Setup(SoundGroup group, engine::Renderer& track, engine::GameObject& knob,
                             engine::Color onColor, engine::Color offColor) {
    _group = group;
    _track = &track;
    _knob = &knob;
    _onColor = onColor;
    _offColor = offColor;
    Refresh(false);
}

bool PopupSoundSwitch::IsOn() const {
    return !_soundManager || _soundManager->GetSoundGroupState(_group);
}

void PopupSoundSwitch::OnEnable() {
    AbstractButton::OnEnable();
    // The group may have been switched elsewhere while this object was disabled.
    Refresh(false);
}

void PopupSoundSwitch::ButtonAction() {
    if (!_soundManager) return;
    _soundManager->SwitchSoundGroupState(_group);
    Refresh(true);
}

void PopupSoundSwitch::Refresh(bool animate) {
    const bool on = IsOn();
    if (auto* track = _track.Get()) {
        // The popup fades the track with its alpha; only the colour is the switch's.
        const engine::Color c = on ? _onColor : _offColor;
        track->SetColor({c.r, c.g, c.b, track->Alpha()});
    }
    auto* knob = _knob.Get();
    if (!knob) return;
    engine::Transform& t = knob->GetTransform();
    const float x = on ? KnobTravel : -KnobTravel;
    if (animate && _tweens) {
        // A second tap within the 0.15 seconds would leave two tweens pulling the knob to opposite
        // ends, so running ones are ended first.
        _tweens->KillAll(engine::TweenTarget(t));
        _tweens->LocalMoveX(t, x, KnobTime)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(engine::TimeKind::Unscaled);
    } else {
        const engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({x, p.y, p.z});
    }
}

} // namespace core
