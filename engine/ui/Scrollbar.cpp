/*
 * Turns presses on the track item into a value from 0 to 1 and puts the thumb where that value
 * says. While enabled, a press calls Follow at once and then on each input update until release.
 * Follow goes through SetValue, which moves the thumb before raising OnScroll.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::Setup(InputSystem& input, UIItem& track, Transform* thumb, float trackLength, Axis axis) {
    const bool wasOn = IsActiveAndEnabled();
    // Subscriptions to the old track are dropped before it is replaced, then made again on the new
    // one.
    if (wasOn) OnDisable();
    _input = &input;
    _track = track;
    _thumb = thumb ? Ref<GameObject>(thumb->Owner()) : Ref<GameObject>();
    _length = std::isfinite(trackLength) && trackLength > 0 ? trackLength : 1.0f;
    _axis = axis;
    PlaceThumb();
    if (wasOn) OnEnable();
}

float Scrollbar::Clamp(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void Scrollbar::SetValue(float value) {
    value = Clamp(value);
    // An unchanged value raises nothing, so a held finger that does not move stays silent.
    if (value == _value) return;
    _value = value;
    PlaceThumb();
    OnScroll.Raise(*this);
}

void Scrollbar::SetValueWithoutEvent(float value) {
    _value = Clamp(value);
    PlaceThumb();
}

void Scrollbar::SetStep(float step) {
    _step = std::isfinite(step) && step > 0 ? std::min(step, 1.0f) : DefaultStep;
}

bool Scrollbar::Shown() const {
    return Owner().ActiveSelf();
}

void Scrollbar::SetShown(bool shown) {
    if (Owner().ActiveSelf() != shown) Owner().SetActive(shown);
}

void Scrollbar::OnEnable() {
    UIItem* track = _track.Get();
    if (!track || !_input) return;
    _down = track->OnDown.Subscribe([this] {
        Follow();
        _follow = _input->InputUpdated.Subscribe([this] { Follow(); });
    });
    _release = track->OnRelease.Subscribe([this] { _follow.Reset(); });
}

void Scrollbar::OnDisable() {
    _down.Reset();
    _release.Reset();
    _follow.Reset();
}

void Scrollbar::Follow() {
    UIItem* track = _track.Get();
    if (!track || !track->IsPressed()) return;
    const Vec3 local = GetTransform().InverseTransformPoint(track->PointerWorldPosition());
    const float along = _axis == Axis::X ? local.x : local.y;
    // From the start end: the left for X, the top for Y.
    const float fromStart = _axis == Axis::X ? along + _length / 2 : _length / 2 - along;
    // On a vertical track 200 long, a finger at local y 50 is 50 from the top, giving 0.25; past
    // either end SetValue clamps. PlaceThumb inverts this: 0.25 puts the thumb at 100 - 50 = 50.
    SetValue(fromStart / _length);
}

void Scrollbar::PlaceThumb() {
    GameObject* thumb = _thumb.Get();
    if (!thumb) return;
    Vec3 p = thumb->GetTransform().LocalPosition();
    if (_axis == Axis::X)
        p.x = -_length / 2 + _value * _length;
    else
        p.y = _length / 2 - _value * _length;
    thumb->GetTransform().SetLocalPosition(p);
}

} // namespace engine
