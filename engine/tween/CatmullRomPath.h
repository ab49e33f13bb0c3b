#pragma once
#include "engine/Math.h"

#include <cstddef>
#include <vector>

namespace engine {

// A Catmull-Rom curve through every point, in 3-D. Each piece between two points is sampled `resolution`
// times to measure it, so Evaluate moves along the curve at a near-even speed rather than by piece.
// An open curve gets mirrored end points as its outer controls; a closed one runs back to its first point.
class CatmullRomPath {
public:
    static constexpr int DefaultResolution = 10;

    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec3> points, bool closed = false,
                            int resolution = DefaultResolution);

    // The point at a fraction 0..1 of the curve's length; the first and last points exactly at 0 and 1.
    Vec3 Evaluate(double fraction) const;
    // The point at parameter u 0..1 of piece `piece` (from point `piece` to the next).
    Vec3 PiecePoint(std::size_t piece, double u) const;
    // The fraction of the length at which the curve passes point `index`.
    double PointFraction(std::size_t index) const;

    double Length() const { return _lengths.empty() ? 0.0 : _lengths.back(); }
    std::size_t PieceCount() const;
    const std::vector<Vec3>& Points() const { return _points; }
    bool Closed() const { return _closed; }
    int Resolution() const { return _resolution; }

private:
    Vec3 Control(long long index) const;

    std::vector<Vec3> _points;
    bool _closed = false;
    int _resolution = DefaultResolution;
    std::vector<double> _lengths; // arc length at each sample, PieceCount() * _resolution + 1 of them
};

} // namespace engine
