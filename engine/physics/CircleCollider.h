#pragma once
#include "engine/physics/RoundCollider.h"

namespace engine {

// A flat disc at its object's z (plus the centre's offset), facing the camera. Under a scale that differs
// between x and y the radius takes the larger factor.
class CircleCollider : public RoundCollider {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<CircleCollider>(Radius(), Center());
    }
    using RoundCollider::RoundCollider;

protected:
    std::optional<float> EntryZ(const DepthSweep& sweep) const override;
};

} // namespace engine
