/*
 * Turns a list of points into a coloured band. Draw maps each point to target pixels, fills three
 * parallel arrays with its position, width and tinted colour, and hands them to the context as one
 * strip; Bounds maps the same points to world space instead.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Gradient.h"


namespace engine {

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < PositionCount()) _positions[static_cast<std::size_t>(index)] = position;
}

Rect LineRenderer::Bounds() const {
    const Affine2D m = _useWorldSpace ? Affine2D{} : GetTransform().WorldMatrix();
    BoundsBuilder bounds;
    for (const Vec3& p : _positions) bounds.Add(m.Apply(p.XY()));
    return bounds.Result();
}

void LineRenderer::Draw(DrawContext& context) {
    const std::size_t n = _positions.size();
    // Also keeps the divisor n - 1 below from being zero.
    if (n < 2) return;
    const Affine2D m = _useWorldSpace ? context.WorldToPixels() : context.LocalToPixels(GetTransform());
    _pixels.clear();
    _widths.clear();
    _colors.clear();
    for (std::size_t i = 0; i < n; ++i) {
        // Runs by index, not by distance: three points get 0, 0.5 and 1 however they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        _pixels.push_back(m.Apply(_positions[i].XY()));
        _widths.push_back((_startWidth + (_endWidth - _startWidth) * t) * context.PixelsPerUnit());
        _colors.push_back(ToSdlColor(Multiply(Lerp(_startColor, _endColor, t), GetColor())));
    }
    context.AddStrip(_pixels, _widths, _colors);
}

} // namespace engine
