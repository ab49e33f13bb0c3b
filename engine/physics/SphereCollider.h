#pragma once
#include "engine/physics/RoundCollider.h"

namespace engine {

// A ball around its object's position (plus the centre's offset). Under a scale that differs between the
// axes the radius takes the largest factor.
class SphereCollider : public RoundCollider {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<SphereCollider>(Radius(), Center());
    }
    using RoundCollider::RoundCollider;

protected:
    std::optional<float> EntryZ(const DepthSweep& sweep) const override;
};

} // namespace engine
