#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>

namespace engine {

// A volume along the depth axis that a query sweeps: a sphere of `radius` (0 for a ray) whose centre runs
// along +z through `axis` (x, y) from zStart to zEnd. Either end may be infinite.
struct DepthSweep {
    Vec2 axis;
    float radius = 0;
    float zStart = 0;
    float zEnd = 0;
};

// The shape a query can hit. Its layer is its object's layer; it takes part while it is active and
// enabled (SetEnabled switches it off and on). Shapes follow their object's world transform, scale included.
class Collider : public Component {
public:
    int Layer() const;
    // The shape's middle in its object's local space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

protected:
    friend class Physics;
    explicit Collider(Vec3 center = {}) : _center(center) {}
    // The z of the sweep's centre where the sphere first touches this shape, or nothing when it never does
    // between zStart and zEnd. Touching exactly counts.
    virtual std::optional<float> EntryZ(const DepthSweep& sweep) const = 0;

    // For shapes that are flat footprints extruded between zMin and zMax: `footprintDistance` is the plane
    // distance from the sweep's axis to the footprint (0 inside it).
    static std::optional<float> PrismEntryZ(const DepthSweep& sweep, float footprintDistance, float zMin,
                                            float zMax);
    // The larger of the object's world scale factors in the plane (the lengths of the world matrix columns).
    float PlaneScale() const;

private:
    Vec3 _center;
};

} // namespace engine
