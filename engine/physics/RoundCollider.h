#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// The shapes made by a radius around their centre (circle, sphere).
class RoundCollider : public Collider {
public:
    explicit RoundCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    float _radius;
};

} // namespace engine
