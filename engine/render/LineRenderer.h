#pragma once
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <vector>

namespace engine {

// A band through points, in the object's local space unless it uses world space; two points by default.
// Widths are in world units; colours run from the first point to the last and are tinted by the colour.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(0, count))); }
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end) { _startWidth = start; _endWidth = end; }
    void SetWidth(float width) { SetWidth(width, width); }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end) { _startColor = start; _endColor = end; }

    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

private:
    std::vector<Vec3> _positions{Vec3{}, Vec3{}};
    bool _useWorldSpace = false;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor = Color::White(), _endColor = Color::White();
    // Reused each frame.
    std::vector<Vec2> _pixels;
    std::vector<float> _widths;
    std::vector<SDL_Color> _colors;
};

} // namespace engine
