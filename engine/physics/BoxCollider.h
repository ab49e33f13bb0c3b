#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local space: `Center` and `Size` (x, y, depth). The depth is 0 by default, so a
// box is a flat rectangle at its object's z and is hit there; rotation about the depth axis applies.
class BoxCollider : public Collider {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<BoxCollider>(_size, Center());
    }
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider(center), _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }
    // Keeps the depth.
    void SetSize(Vec2 size) { _size = {size.x, size.y, _size.z}; }

protected:
    std::optional<float> EntryZ(const DepthSweep& sweep) const override;

private:
    Vec3 _size{1, 1, 0};
};

} // namespace engine
