/*
 * Moves a value along a curve that is built only when the tween starts. Startup reads the start
 * position and makes the path; Apply then passes points on it to the setter.
 */
#include "engine/tween/PathTween.h"

namespace engine {

PathTween::PathTween(std::weak_ptr<void> life, const void* key, double duration, std::function<Vec3()> getter,
                     std::function<void(Vec3)> setter, std::vector<Vec3> waypoints, PathOptions options)
    : TweenCore(std::move(life), key, duration), _getter(std::move(getter)), _setter(std::move(setter)),
      _waypoints(std::move(waypoints)), _options(options) {}

void PathTween::Startup() {
    // Read once and used as the first point, so relative waypoints are all offsets from it, not
    // from each other.
    const Vec3 start = _getter ? _getter() : Vec3{};
    std::vector<Vec3> points;
    points.reserve(_waypoints.size() + 1);
    points.push_back(start);
    for (const Vec3& w : _waypoints)
        points.push_back(Relative() ? start + w : w);
    _path = CatmullRomPath(std::move(points), _options.closed, _options.resolution);
}

void PathTween::Apply(double eased, Landing landing, bool) {
    if (!_setter) return;
    const auto& points = _path.Points();
    if (points.empty()) return;
    // Landings use the stored points, free of sampling error. A closed path ends where it began,
    // so its end is the first point.
    if (landing == Landing::End)
        _setter(_path.Closed() ? points.front() : points.back());
    else if (landing == Landing::Start)
        _setter(points.front());
    else
        _setter(_path.Evaluate(eased));
}

} // namespace engine
