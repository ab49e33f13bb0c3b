/*
 * Press and release each start a linear blend from the current scale, which Update advances, so a
 * release halfway turns back without a jump.
 */
#include "engine/input/UIPressAnimation.h"

#include "engine/Transform.h"
#include "engine/input/UIItem.h"

#include <algorithm>

namespace engine {

void UIPressAnimation::ItemPressed(UIItem&) {
    // A press on the way back keeps the stored rest scale; taking a scale of 0.95 caught midway
    // would shrink the object with each quick tap.
    if (!_changed) _rest = GetTransform().LocalScale();
    _changed = true;
    AnimateTo(_rest * _pressedScale);
}

void UIPressAnimation::ItemReleased(UIItem&) {
    if (_changed) AnimateTo(_rest);
}

void UIPressAnimation::AnimateTo(Vec3 target) {
    _from = GetTransform().LocalScale();
    _to = target;
    _elapsed = 0;
    _animating = true;
    if (_duration <= 0) Update();
}

void UIPressAnimation::Update() {
    if (!_animating) return;
    if (_duration > 0) _elapsed += static_cast<float>(GetTime().unscaledDeltaTime);
    const float t = _duration > 0 ? std::min(1.0f, _elapsed / _duration) : 1.0f;
    GetTransform().SetLocalScale(_from + (_to - _from) * t);
    if (t < 1) return;
    _animating = false;
    // Back at rest with no press holding it down: the next press takes the rest scale afresh.
    if (_to == _rest && !(Item() && Item()->IsPressed())) _changed = false;
}

void UIPressAnimation::OnDisable() {
    if (_changed) GetTransform().SetLocalScale(_rest);
    // Cleared before the base call, whose ItemReleased would otherwise start a new animation.
    _changed = false;
    _animating = false;
    UIItemHelper::OnDisable();
}

} // namespace engine
