/*
 * Moves along a smooth curve through the given points at an even pace. The constructor samples
 * each piece at equal parameter steps and stores the running length. Evaluate searches that table
 * to turn a fraction of the length back into a piece and a parameter, and PointFraction reads it
 * at the points themselves.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

// _closed reads _points, not the moved-from parameter, so _points must be declared before it in
// the class. A single point never counts as closed.
CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, bool closed, int resolution)
    : _points(std::move(points)), _closed(closed && _points.size() > 1),
      _resolution(std::max(1, resolution)) {
    const std::size_t pieces = PieceCount();
    _lengths.reserve(pieces * static_cast<std::size_t>(_resolution) + 1);
    // With this leading 0, entry i is the length after i steps; three pieces at resolution 10 make
    // 31 entries.
    _lengths.push_back(0);
    Vec3 previous = _points.empty() ? Vec3{} : _points.front();
    for (std::size_t p = 0; p < pieces; ++p) {
        for (int s = 1; s <= _resolution; ++s) {
            const Vec3 point = PiecePoint(p, static_cast<double>(s) / _resolution);
            _lengths.push_back(_lengths.back() + (point - previous).Length());
            previous = point;
        }
    }
}

std::size_t CatmullRomPath::PieceCount() const {
    if (_points.size() < 2) return 0;
    // A closed path has one more piece, from the last point back to the first: four points make
    // four pieces, or three when open.
    return _closed ? _points.size() : _points.size() - 1;
}

Vec3 CatmullRomPath::Control(long long index) const {
    const auto n = static_cast<long long>(_points.size());
    // In C++ the remainder of a negative number is not positive, hence the second step: with n =
    // 4, index -1 becomes 3.
    if (_closed) return _points[static_cast<std::size_t>(((index % n) + n) % n)];
    // Mirrored outer controls keep the end tangents pointing along the first and last pieces.
    if (index < 0) return _points[0] * 2 - _points[1];
    if (index >= n) return _points[n - 1] * 2 - _points[n - 2];
    return _points[static_cast<std::size_t>(index)];
}

Vec3 CatmullRomPath::PiecePoint(std::size_t piece, double u) const {
    const auto i = static_cast<long long>(piece);
    const Vec3 p1 = Control(i);
    const Vec3 p2 = Control(i + 1);
    // The ends of a piece are its points exactly, whatever rounding the polynomial would add.
    if (u <= 0) return p1;
    if (u >= 1) return p2;
    const Vec3 p0 = Control(i - 1);
    const Vec3 p3 = Control(i + 2);
    const double u2 = u * u;
    const double u3 = u2 * u;
    auto axis = [&](float a, float b, float c, float d) {
        return static_cast<float>(0.5 * (2.0 * b + (-a + c) * u + (2.0 * a - 5.0 * b + 4.0 * c - d) * u2 +
                                         (-a + 3.0 * b - 3.0 * c + d) * u3));
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

Vec3 CatmullRomPath::Evaluate(double fraction) const {
    if (_points.empty()) return {};
    const Vec3 last = _closed ? _points.front() : _points.back();
    if (fraction <= 0) return _points.front();
    // When all the points coincide there is no length to divide up, so the path stays at its first
    // point until the end.
    if (fraction >= 1 || Length() <= 0) return fraction >= 1 ? last : _points.front();
    const double target = fraction * Length();
    // Finds the last sample at or before the target, clamped so that sample + 1 exists. With
    // lengths 0, 1, 3 and target 2, sample is 1 and `within` is 0.5; at resolution 2 that is piece
    // 0 at u = 0.75.
    const auto it = std::upper_bound(_lengths.begin(), _lengths.end(), target);
    const auto sample = static_cast<std::size_t>(
        std::clamp<long>(it - _lengths.begin() - 1, 0, static_cast<long>(_lengths.size()) - 2));
    const double span = _lengths[sample + 1] - _lengths[sample];
    // Repeated points can give a step of zero length, which must not be divided by.
    const double within = span > 0 ? (target - _lengths[sample]) / span : 0.0;
    const std::size_t piece = sample / static_cast<std::size_t>(_resolution);
    const double u =
        (static_cast<double>(sample % static_cast<std::size_t>(_resolution)) + within) / _resolution;
    return PiecePoint(piece, u);
}

double CatmullRomPath::PointFraction(std::size_t index) const {
    if (Length() <= 0) return index == 0 ? 0.0 : 1.0;
    // Point k lies at entry k times the resolution. On a closed path the index equal to the number
    // of points gives 1, the return to the start; larger ones are held at the end.
    const std::size_t sample = std::min(index * static_cast<std::size_t>(_resolution), _lengths.size() - 1);
    return _lengths[sample] / Length();
}

} // namespace engine
