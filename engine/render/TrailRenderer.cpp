/*
 * Records where an object has been and draws the path as a fading strip. LateUpdate drops old
 * points and then samples the position; Draw ages the remaining points against the same clock and
 * hands pixels, widths and colours to the context as parallel arrays.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Gradient.h"


namespace engine {

// Points are stored in time order, so the first one still alive ends the search.
void TrailRenderer::DropExpired(double now) {
    while (!_points.empty() && now - _points.front().time > _time) _points.pop_front();
}

void TrailRenderer::LateUpdate() {
    const double now = GetTime().Now(_timeKind);
    // Runs before the emitting test, so a trail that has stopped emitting still shrinks away.
    DropExpired(now);
    if (!_emitting) return;
    const Vec2 here = GetTransform().Position().XY();
    if (_points.empty() || (here - _points.back().position).Length() >= _minVertexDistance)
        _points.push_back({here, now});
}

Rect TrailRenderer::Bounds() const {
    BoundsBuilder bounds;
    // Samples are already world positions, so the object's transform is not applied.
    for (const Point& p : _points) bounds.Add(p.position);
    return bounds.Result();
}

void TrailRenderer::Draw(DrawContext& context) {
    if (_points.empty()) return;
    const double now = GetTime().Now(_timeKind);
    _pixels.clear();
    _widths.clear();
    _colors.clear();
    auto add = [&](Vec2 world, double time) {
        // Age runs from 0 (new) to 1 (about to expire); the test avoids dividing by a zero trail
        // time. With the default widths, age 0.5 gives 0.2 + (0 - 0.2) * 0.5 = 0.1.
        const float age = _time > 0 ? std::clamp(static_cast<float>((now - time) / _time), 0.0f, 1.0f) : 1.0f;
        _pixels.push_back(context.WorldToPixels().Apply(world));
        _widths.push_back((_startWidth + (_endWidth - _startWidth) * age) * context.PixelsPerUnit());
        _colors.push_back(ToSdlColor(Multiply(Lerp(_startColor, _endColor, age), GetColor())));
    };
    for (const Point& p : _points) add(p.position, p.time);
    // The head follows the object between samples.
    if (_emitting) {
        const Vec2 here = GetTransform().Position().XY();
        // Skipped when the object is still at the last sample, which would add a segment of no
        // length.
        if ((here - _points.back().position).Length() > 1e-5f) add(here, now);
    }
    context.AddStrip(_pixels, _widths, _colors);
}

} // namespace engine
