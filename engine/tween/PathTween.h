#pragma once
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace engine {

struct PathOptions {
    bool closed = false; // runs on from the last point back to the start
    int resolution = CatmullRomPath::DefaultResolution;
};

// Follows a Catmull-Rom curve from the position where it starts through the waypoints (offsets from that
// start when relative), at a near-even speed along the curve.
class PathTween final : public TweenCore {
public:
    PathTween(std::weak_ptr<void> life, const void* key, double duration, std::function<Vec3()> getter,
              std::function<void(Vec3)> setter, std::vector<Vec3> waypoints, PathOptions options);

    const CatmullRomPath& Path() const { return _path; }

protected:
    void Startup() override;
    double Distance() const override { return _path.Length(); }
    void Apply(double eased, Landing landing, bool callbacks) override;

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    std::vector<Vec3> _waypoints;
    PathOptions _options;
    CatmullRomPath _path;
};

} // namespace engine
