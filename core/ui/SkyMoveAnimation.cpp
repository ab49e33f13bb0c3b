/*
 * Slides the cloud's x from its starting value to Offset on a repeating clock, which runs only if
 * a cloud was set by Start.
 */
#include "core/ui/SkyMoveAnimation.h"

#include "core/ui/UiEase.h"

namespace core {

void SkyMoveAnimation::Start() {
    engine::GameObject* cloud = _cloud.Get();
    if (!cloud) return;
    _startX = cloud->GetTransform().LocalPosition().x;
    _elapsed = 0;
    _running = true;
}

void SkyMoveAnimation::Update() {
    engine::GameObject* cloud = _cloud.Get();
    if (!_running || !cloud) return;
    _elapsed += GetTime().deltaTime;
    engine::Transform& t = cloud->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    // From 10 to an Offset of -10 over 30 s, x is 0 at 15 s.
    p.x = _startX + (Offset - _startX) * LoopFraction(_elapsed, Movetime);
    t.SetLocalPosition(p);
}

} // namespace core
